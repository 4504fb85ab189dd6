/*
 * Sorts the command line into switches and schematic names. `parse_options` goes through the
 * arguments once, so of two settings of one switch the later counts. The switches form one set,
 * kept apart from the names wherever they stand between them. The first wrong option ends the
 * parse without a result.
 */
#include "schematic/scvipf/options.h"

#include "foundation/support/text/ascii.h"
#include "foundation/support/video/standard_output.h"

#include <string_view>

namespace quastell::scvipf {
namespace {

using schematic::PlotOption;

constexpr struct {
    char letter;
    PlotOption option;
} switches[] = {{'B', PlotOption::symbol_box}, {'I', PlotOption::invisible_attributes}};

constexpr std::string_view usage[] = {
    "\n\rUnknown options, usage :",
    "\n\r\tSCVIPF <options> <filename> [<filename>]",
    "\n\n\r\tOptions :",
    "\n\r\t\t/B<+/->\tSwitch for symbolbox ( on/off )",
    "\n\r\t\t/I<+/->\tSwitch for invisible attributes ( on/off )",
    "\n\n\r\tFilename can be used with wild characters.\n\n\r",
};

void show_usage() {
    for (const std::string_view line : usage)
        VDSPSSTD(line);
}

bool is_option(std::string_view argument) {
    return argument.starts_with('-') || argument.starts_with('/');
}

// For `/b+` the letter becomes B and `symbol_box` is switched on; `/b-` switches it off. The
// length is tested first so that `argument[2]` exists, and what follows that character is not
// looked at.
bool apply_switch(std::string_view argument, schematic::plot_options& plotted) {
    if (argument.size() < 3 || (argument[2] != '+' && argument[2] != '-'))
        return false;
    for (const auto& [letter, option] : switches) {
        if (to_upper(argument[1]) == letter) {
            plotted.set(option, argument[2] == '+');
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<std::string> NameStack::next_sch_name() {
    if (names_.empty())
        return std::nullopt;
    // Moved out before `pop_back` destroys the element.
    std::string name = std::move(names_.back());
    names_.pop_back();
    return name;
}

std::optional<Options> parse_options(const platform::Arguments& arguments) {
    if (arguments.empty()) {
        show_usage();
        return std::nullopt;
    }
    Options options;
    for (const std::string& argument : arguments) {
        // A lone `-` counts as an option too and is refused, being too short for a switch.
        if (is_option(argument) && !apply_switch(argument, options.plotted)) {
            VDSPSSTD("\n\rUnknown commandline option '%s'.\r\n", argument);
            return std::nullopt;
        }
        if (!is_option(argument) && !argument.empty())
            options.names.queue_sch_name(argument);
    }
    return options;
}

} // namespace quastell::scvipf

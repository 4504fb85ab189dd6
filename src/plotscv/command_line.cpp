/*
 * Sorts the words of the command line into plot names, options of this program and options for the
 * workbench. One pass goes from left to right: a word that is no option is queued as a name,
 * except that one right behind a T option is taken as that device's driver. Answers for the run
 * collect in the CommandLine, while files and drivers go straight into the workbench's settings. A
 * faulty option ends the program on the spot, but a missing value of A, C or D is only reported
 * after the last word.
 */
#include "plotscv/command_line.h"

#include "foundation/app/driver/driver_header.h"
#include "foundation/app/file_names.h"
#include "foundation/support/core/errors.h"
#include "foundation/support/files/paths.h"
#include "foundation/support/text/convert.h"
#include "foundation/support/video/display.h"
#include "messages/plotscv.h"

#include <algorithm>
#include <span>

namespace quastell::plotscv {
namespace {

using plotout::DriverSettings;
using plotout::Option;
using plotout::Workbench;

// Ties a device letter to the flag it sets, the driver setting it uses and the type that driver
// must have. The pointers to members let the same code serve all the devices.
struct BatchDevice {
    char letter;
    bool CommandLine::* chosen;
    ListedDriver DriverSettings::* driver;
    char driver_type;
};

constexpr BatchDevice batch_devices[] = {
    {'D', &CommandLine::batch_print, &DriverSettings::printer, driver_type::printer},
    {'G', &CommandLine::batch_photo, &DriverSettings::gerber, driver_type::photoplotter},
    {'P', &CommandLine::batch_pen, &DriverSettings::plotter, driver_type::pen_plotter},
};

/// A number beyond 16 bits must not wrap into the range of the scales.
int percentage(std::string_view text) {
    // In 16 bits 65636 would turn into 100, a plausible scale. It becomes 0 instead, which still
    // counts as a given scale because the optional holds a value.
    const auto number = CVTATOI(text);
    return number.wrapped ? 0 : number.value;
}

class CommandLineReader {
public:
    CommandLineReader(Workbench& bench, std::span<const std::string> words) : bench_(bench), words_(words) {}

    CommandLine read() {
        while (!words_.empty()) {
            const std::string& word = take_word();
            if (const std::optional<Option> option = plotout::as_option(word))
                take_option(*option, word);
            else
                result_.queue_ipf_name(STRUPPER(word), bench_.setup.design_directory);
        }
        if (empty_option_)
            refuse("\n\r%s", msg::option_needs_value);
        return result_;
    }

private:
    // Needs a word to be left. The reference stays good after the step forward, since the span
    // only looks at the caller's arguments.
    const std::string& take_word() {
        const std::string& word = words_.front();
        words_ = words_.subspan(1);
        return word;
    }

    void take_option(const Option& option, std::string_view word) {
        // These letters cannot do without a value, and the C case reads its first character
        // unchecked. T is not among them because batch_device refuses an empty value itself.
        if (option.value.empty() && std::string_view("ACD").find(option.letter) != std::string_view::npos) {
            empty_option_ = true;
            return;
        }
        switch (option.letter) {
        case 'A':
            bench_.aperture_editor.file_name = readable_file(option.value, msg::cannot_open_apertures);
            break;
        case 'C':
            // Anything but Y means no, and that too counts as an answer given.
            result_.orient_rotate = to_upper(option.value.front()) == 'Y';
            break;
        case 'D':
            result_.definition_name = readable_file(option.value, msg::cannot_open_definition);
            break;
        case 'R':
            break;
        case 'T':
            batch_device(option.value, word);
            break;
        case 'Z':
            result_.batch_scale = percentage(option.value);
            break;
        default:
            if (!bench_.take_option(option))
                refuse("\n\r%s  %s.", msg::unknown_option, word);
        }
    }

    std::string_view readable_file(std::string_view name, int complaint) {
        // The file is opened only to see that it can be read; the name is what gets kept.
        if (!InputFile::open(name, FileMode::binary))
            refuse("\n\r%s%s.", complaint, name);
        return name;
    }

    void batch_device(std::string_view value, std::string_view word) {
        // This also turns away an empty value, so front() below has a character to read.
        if (value.size() != 1)
            refuse("\n\r%s %s.", msg::one_device_letter, word);
        const auto device = std::ranges::find(batch_devices, to_upper(value.front()), &BatchDevice::letter);
        if (device == std::end(batch_devices))
            refuse("\n\r%s %s.", msg::unknown_option, word);
        result_.*device->chosen = true;
        bench_.batch_mode = true;
        take_driver(*device);
    }

    /// The next word, if it is no option; else the driver of the setup file serves.
    void take_driver(const BatchDevice& device) {
        DriverSettings& drivers = bench_.setup.drivers;
        // A reference into the setup, so a driver named here replaces the one from the setup file
        // for the rest of the program.
        std::string& setting = (drivers.*device.driver).file_name;
        std::string named = setting;
        if (!words_.empty() && !plotout::as_option(words_.front())) {
            named = take_word();
            setting = make_path(set_extension(named, ".drv"), drivers.directory);
        }
        // An empty setting passes whatever the header says. Any other driver must have a readable
        // header of the device's own type, so a pen plotter's driver is refused for the printer.
        // The message quotes the name, not the path made from it.
        const std::optional<DriverHeader> header = drv_read_header(drivers.directory, setting);
        if (!setting.empty() && (!header || header->type != device.driver_type))
            refuse("\n\r%s '%s'", msg::unreadable_driver, named);
    }

    [[noreturn]] void refuse(std::string_view format, int message, std::string_view word = {}) {
        VDSPSTR(format, bench_.msg_get(message), word);
        SYEXIT(1);
    }

    Workbench& bench_;
    std::span<const std::string> words_;
    CommandLine result_;
    bool empty_option_ = false;
};

} // namespace

void CommandLine::queue_ipf_name(std::string_view name, std::string_view directory) {
    // With the directory C:\WORK, whose file part is WORK, a backslash is put in between and SHEET
    // becomes C:\WORK\SHEET. A directory that already ends in a backslash gets no second one, and
    // a rooted name is kept as it is.
    const bool rooted = name.starts_with('\\') || has_drive(name);
    std::string path(rooted ? "" : directory);
    if (!file_part(path).empty())
        path += '\\';
    names_.push_back(path.append(name));
}

std::optional<std::string> CommandLine::next_ipf_name() {
    if (names_.empty())
        return std::nullopt;
    // Copied out before pop_back destroys the element. After A and B were queued, the calls give
    // B.IPF, then A.IPF, then nothing.
    std::string name = add_extension(names_.back(), ".IPF");
    names_.pop_back();
    return name;
}

void require_a_name(Workbench& bench, const platform::Arguments& arguments) {
    if (!arguments.empty() && !plotout::as_option(arguments.front()))
        return;
    // The usage is a run of consecutive message numbers, so its lines must stay together and in
    // order in the message list.
    for (int line = msg::usage_purpose; line <= msg::usage_example; ++line)
        VDSPSTR("\n\r%s", bench.msg_get(line));
    SYEXIT(1);
}

CommandLine read_command_line(Workbench& bench, const platform::Arguments& arguments) {
    // The reader only looks at the arguments during this call, and the result owns its strings.
    return CommandLineReader(bench, arguments).read();
}

} // namespace quastell::plotscv

/*
 * Prints the files named on the command line through a parallel port. MAIN lets take_option remove
 * one option from the words and takes what is left as file names, which print_files sends one
 * after the other with PRNT_FILE. The exit code tells of an unknown option, a missing file or a
 * stopped print.
 */
#include "utils/kesto/kesto.h"

#include "foundation/support/core/program.h"
#include "foundation/support/text/ascii.h"
#include "foundation/support/video/standard_output.h"
#include "utils/kesto/printing.h"

#include <algorithm>
#include <cstdlib>

namespace quastell::kesto {
namespace {

// Each letter selects a complete set of settings, with defaults for what it does not name: '2'
// keeps the not-busy test, and 'N' keeps port 0. As a single option is taken, sets are never
// combined.
constexpr struct {
    char letter;
    PrinterSettings settings;
} options[] = {
    {'1', {.port = 0}},
    {'2', {.port = 1}},
    {'3', {.port = 2}},
    {'A', {.ready_mask = ReadyMask::acknowledge}},
    {'I', {.ready_mask = ReadyMask::io_error}},
    {'N', {.network = true}},
};

void NO_ARGUMENTS() {
    VDSPSSTD("\r\nArguments:\r\n"
             "\r\n\t\tkesto <filename> [<filename>] [/<n>] [/B] [/I] [/N]\r\n"
             "\r\n\tFilenames don't have default extensions."
             "\r\n\tThe file is printed via LPT<n>, with n = 1..3."
             "\r\n\tThe option /N is used to network printers."
             "\r\n\tTo set the printer ready test on ACKNOWLEDGE use /A or"
             "\r\n\t/I to set the printer ready test on NOT I/O ERROR."
             "\r\n\tThis tool works with IBM PC's and compatibles only.\r\n\n");
}

/// Takes the first word that begins with '/' out of the list; later ones are names of files.
/// Nothing when it is no option.
std::optional<PrinterSettings> take_option(platform::Arguments& words) {
    const auto option = std::ranges::find_if(words, [](const std::string& word) { return word.starts_with('/'); });
    if (option == words.end())
        return PrinterSettings{};
    // Read before the erase, which invalidates the iterator. A lone '/' gives the null character,
    // matches no letter and ends as an unknown option.
    const char given = to_upper((*option)[1]);
    words.erase(option);
    for (const auto& [letter, settings] : options)
        if (letter == given)
            return settings;
    return std::nullopt;
}

/// Goes on after a missing file, but not after a fault of the printer.
bool print_files(const platform::Arguments& names, const PrinterSettings& settings) {
    // Stays true when there are no names at all.
    bool all_found = true;
    for (const std::string& name : names) {
        // The port is initialised anew for each name, even one that then proves to be missing. The
        // status it gives is the one PRNT_FILE starts from.
        const int status = _PRNBIOS(settings.port, PrinterFunction::initialise, 0);
        // Binary mode, because printer data must arrive with its control bytes and line ends
        // unaltered.
        std::optional<InputFile> file = InputFile::open(name, FileMode::binary);
        if (!file) {
            VDSPSSTD("\r\nFile not found: '%s'", name);
            all_found = false;
        } else if (PRNT_FILE(*file, settings, status) == PrintResult::stopped) {
            return false;
        }
    }
    return all_found;
}

// The words are taken by value because take_option erases from them, while run has only a constant
// reference.
int MAIN(platform::Arguments words) {
    VDSPSSTD("KESTO  PCB print tool\r\n");
    if (words.empty()) {
        NO_ARGUMENTS();
        return EXIT_SUCCESS;
    }
    const std::optional<PrinterSettings> settings = take_option(words);
    if (!settings) {
        VDSPSSTD("Unknown option.");
        return EXIT_FAILURE;
    }
    return print_files(words, *settings) ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int run(const platform::Arguments& arguments) {
    return run_guarded({}, [&] { return MAIN(arguments); });
}

} // namespace quastell::kesto

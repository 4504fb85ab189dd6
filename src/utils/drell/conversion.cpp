/*
 * Runs a conversion from the command line to the exit code. convert_run reads the options, derives
 * both file names from the first argument and calls convert_file, which opens the source, creates
 * a replacement for the target, lets the caller's work fill it and commits it. Source and target
 * may have the same name, so the output stays in a temporary file until the commit.
 */
#include "utils/drell/conversion.h"

#include "foundation/app/file_names.h"
#include "foundation/support/text/ascii.h"
#include "foundation/support/video/standard_output.h"
#include "platform/console.h"
#include "utils/common/commit.h"

#include <cstdlib>

namespace quastell::drell {
namespace {

constexpr std::string_view temporary_extension = ".$x$";

struct Options {
    std::string output_path;
    bool quiet = false;
};

void show_usage(const ConversionTexts& texts) {
    VDSPSSTD("\n\rUsage : %s <filename[.ext]> [/<option>]\n\r", texts.program);
    VDSPSSTD(" Options:  /O<Output path>\n\n\r");
    VDSPSSTD(" %s", texts.note);
}

Options read_options(std::span<const std::string> words) {
    Options options;
    for (std::size_t index = 0; index < words.size(); ++index) {
        const std::string& word = words[index];
        if (!word.starts_with('/') && !word.starts_with('-'))
            continue;
        // For a lone '/' this reads the string's terminating null, which matches no case and is
        // reported as illegal.
        switch (to_upper(word[1])) {
        case 'O':
            options.output_path = word.substr(2);
            // Both "/Oout\" and "/O out\" are accepted. The increment keeps the path from being
            // read as a word of its own.
            if (options.output_path.empty() && index + 1 < words.size())
                options.output_path = words[++index];
            break;
        case 'Q':
            options.quiet = true;
            break;
        case 'V':
            break;
        default:
            VDSPSSTD("\n\rIllegal option %s.", word);
        }
    }
    return options;
}

/// The output path is a plain prefix: it names a directory only when it ends with a separator.
std::string target_for(const std::string& name, const std::string& output_path, std::string_view extension) {
    // With the prefix "out\" the source "lib\a.plc" gives "out\a.plc"; with "out" it gives
    // "outa.plc".
    return set_extension(output_path.empty() ? name : output_path + std::string(file_part(name)), extension);
}

bool convert_file(const std::string& source, const std::string& target, ConversionWork work) {
    std::optional<InputFile> input = InputFile::open(source, FileMode::text);
    std::optional<ReplacementFile> replacement =
        input ? ReplacementFile::create(target, FileMode::text, set_extension(target, temporary_extension))
              : std::nullopt;
    if (!replacement) {
        platform::end_transcript_line();
        VDSPSSTD("File '%s' not found or '%s' has no room.\n\r", source, target);
        return false;
    }
    const WorkResult result = work(*input, replacement->output());
    // An abandoned run must leave before the commit, the step that replaces the target.
    if (result == WorkResult::abandoned)
        return false;
    replacement->output().put(end_of_text_mark);
    if (!commit_or_report(*replacement, target))
        return false;
    VDSPSSTD("\n\r");
    // An incomplete result has been committed by now, but still makes the exit code a failure.
    return result == WorkResult::complete;
}

} // namespace

int convert_run(const platform::Arguments& arguments, const ConversionTexts& texts, ConversionWork work) {
    if (arguments.empty()) {
        show_usage(texts);
        return EXIT_SUCCESS;
    }
    // The empty case has returned above, so there is a first word to pass over. That word is taken
    // as the file name even if it begins with '/'.
    const Options options = read_options(std::span(arguments).subspan(1));
    if (!options.quiet)
        VDSPSSTD("\n\r    Pelorin conversion Utility:\n\r    %s%30s", texts.title, texts.version);

    const std::string source = add_extension(arguments.front(), texts.input_extension);
    const std::string target = target_for(source, options.output_path, texts.output_extension);
    return convert_file(source, target, work) ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace quastell::drell

/*
 * Turns a menu command into batch file text and writes it out. batch_text takes the command apart
 * from the front: '^' becomes a line end, and '@' with a file name becomes the contents of that
 * file. The helpers shorten the same view, so each goes on where the one before stopped.
 */
#include "utils/torvish/batch_file.h"

#include "foundation/support/files/file_system.h"
#include "foundation/support/files/input_file.h"
#include "foundation/support/files/replacement_file.h"
#include "platform/process.h"

#include <algorithm>

namespace quastell::torvish {
namespace {

constexpr char line_end_mark = '^';
constexpr char insertion_mark = '@';
constexpr char variable_mark = '%';
constexpr std::string_view name_ends = "\n\r^ ";
constexpr std::string_view unset_variable = "???";

char take_character(std::string_view& command) {
    const char character = command.front();
    command.remove_prefix(1);
    return character;
}

/// Takes a variable's name and its closing mark. The first character belongs to the name whatever it is.
std::string take_variable(std::string_view& command) {
    const std::string_view name = command.substr(0, command.find(variable_mark, 1));
    // Without a closing mark the name runs to the end, and the limit keeps the removal inside the
    // text: "DIR" would need 4 characters and has 3.
    command.remove_prefix(std::min(name.size() + 1, command.size()));
    return platform::environment(name).value_or(std::string(unset_variable));
}

std::string take_file_name(std::string_view& command) {
    std::string name;
    while (!command.empty() && name_ends.find(command.front()) == name_ends.npos) {
        const char character = take_character(command);
        // A variable's value is added whole, so a blank or '^' in it does not end the file name.
        name += character == variable_mark ? take_variable(command) : std::string(1, character);
    }
    return name;
}

std::string inserted_text(const std::string& file_name) {
    // A missing file does not stop the work; the batch file shows the message itself. Inserted
    // text is not searched for marks.
    return read_file(file_name, FileMode::text)
        .value_or(format_data("echo *** TORVISH ERROR: File %s not found.\npause", file_name));
}

} // namespace

std::string batch_text(std::string_view command, std::string_view directory) {
    std::string text;
    if (command.starts_with(line_end_mark))
        return text;
    while (!command.empty()) {
        const char character = take_character(command);
        if (character == insertion_mark)
            text += inserted_text(take_file_name(command));
        else
            text += character == line_end_mark ? '\n' : character;
    }
    // Takes off the last character, so "\WORK\" becomes "\WORK", while a lone "\" stays.
    if (directory.size() > 1)
        directory.remove_suffix(1);
    append_data(text, "\nCD %s\nRUN\n", directory);
    return text;
}

bool write_batch_file(std::string_view command) {
    std::optional<ReplacementFile> file = ReplacementFile::create(shell_batch_file, FileMode::text);
    if (!file)
        return false;
    file->output().write(batch_text(command, DOSGETCWD()));
    return file->commit() == ReplaceResult::replaced;
}

} // namespace quastell::torvish

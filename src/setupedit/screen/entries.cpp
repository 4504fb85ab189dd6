/*
 * Asks for one value at a time on the message line and stores it through the editor. Text and
 * directory edits hand a storing callback to enter_until_taken, which asks again until the
 * callback returns no message or Esc is pressed. Plain numbers are a stepped number with default
 * settings, so both kinds run through cfg_edit_stepped. Toggles are answered once in a yes/no box.
 * The value offered is read from the table, and nothing is stored on Esc.
 */
#include "setupedit/screen/entries.h"

#include "foundation/support/core/function_ref.h"
#include "foundation/support/core/integers.h"
#include "foundation/support/files/file_system.h"
#include "foundation/support/text/format.h"
#include "foundation/support/text/strings.h"
#include "foundation/support/time/timer.h"
#include "foundation/ui/dialogs/message_line.h"
#include "foundation/ui/widgets/choosers.h"
#include "foundation/ui/widgets/field_input.h"
#include "messages/setup_editor.h"

#include <algorithm>

namespace quastell::setupedit {
namespace {

constexpr int number_width = 8;

/// No range reaches this number, and entering it is like Esc.
constexpr int no_number = INT32_MAX;

/// Stores a text, or tells why not.
using TextTaker = FunctionRef<std::optional<std::string>(const std::string& text)>;

std::optional<std::string> cfg_enter_text(const Editor& editor, const TextEntry& entry, std::string_view note) {
    const Prompt prompt(STRFMT("%s? ", editor.Fnddescrip(entry.name)), note);
    // Measured after the prompt is up, because it starts from the cursor's column. With 80
    // columns, the cursor at 20 and a note of 15 characters, 80 - 20 - 15 - 1 leaves 44.
    const int room = VIDNCOLS() - VIDGETLOC().column - to_int(note.size()) - 1;

    // A path that is too long must be refused, which it could not be if the field had dropped its end.
    const bool is_path = (editor.table.row(entry.name).traits & path) != 0;
    // Capacity is separate from the width shown: a narrow line shortens the field to room but
    // leaves the number of characters allowed as it is.
    const TextInput manner{.capacity = is_path ? path_capacity : entry.limit};
    std::string text = editor.table.Fndvalue(entry.name);
    // Esc gives no text at all, which differs from an empty text: that one is a value and goes on
    // to be stored.
    if (FLDINPUTS(text, std::min(entry.limit, room), manner) == DialogResult::escape)
        return std::nullopt;
    return std::string(STRTRIM(text));
}

void enter_until_taken(const Editor& editor, const TextEntry& entry, TextTaker take) {
    // The note starts as an empty text rather than as nothing, so the question is put at least
    // once. Each round starts from the value in the table, not from the text just refused.
    for (std::optional<std::string> note = ""; note;) {
        const std::optional<std::string> text = cfg_enter_text(editor, entry, *note);
        note = text ? take(*text) : std::nullopt;
    }
}

std::optional<int> cfg_enter_number(std::string_view question, int offered, std::string_view note) {
    const Prompt prompt(STRFMT("%s? ", question), note);
    int number = 0;
    if (FLDINPUTL(number, offered, number_width) == DialogResult::escape || number == no_number)
        return std::nullopt;
    return number;
}

/// The number must be in the range both as it was entered and as it is stored. Any other sounds the beep.
bool cfg_store_number(Editor& editor, std::string_view name, const CustomNumber& custom, int number) {
    // Tested before the conversion, so a number outside the range is never turned into stored
    // units.
    if (custom.range.holds(number))
        return editor.cfg_set_number(name, custom.unit.to_stored(number), custom.range);
    SYBEEP();
    return false;
}

std::string with_separator(const std::string& directory) {
    return !directory.empty() && is_path_separator(directory.back()) ? directory : directory + '\\';
}

/// The drivers that come with the suite count for the driver directory; designs and libraries are the user's own.
bool cfg_dir_exists(std::string_view name, std::string_view directory) {
    return directory_exists(directory, name == driver_directory ? Lookup::with_shipped : Lookup::local_only);
}

} // namespace

void cfg_toggle(Editor& editor, const Toggle& toggle) {
    // Only the on word counts as on; any other stored value is offered as off.
    const bool is_on = STREQUAL(editor.table.Fndvalue(toggle.name), toggle.on);
    const Prompt prompt(STRFMT("%s?", editor.Fnddescrip(toggle.name)));
    yes_no_words(STRFMT(" %s (on)", toggle.on), STRFMT(" %s (off)", toggle.off));
    if (const YesNo answer = yes_no_box(is_on); answer.result != DialogResult::escape)
        editor.store(toggle.name, answer.yes ? toggle.on : toggle.off);
}

void cfg_edit_text(Editor& editor, const TextEntry& entry) {
    enter_until_taken(editor, entry, [&](const std::string& text) { return editor.store_if_fit(entry.name, text); });
}

void cfg_edit_path(Editor& editor, const DirectoryEntry& entry) {
    enter_until_taken(editor, {entry.name}, [&](const std::string& text) -> std::optional<std::string> {
        // The separator is added before the check, so the directory tested is exactly the text
        // that is stored.
        const std::string directory = with_separator(text);
        if (cfg_dir_exists(entry.name, directory))
            return editor.store_if_fit(entry.name, directory);
        SYBEEP();
        return editor.cfg_message_text(msg::no_such_directory);
    });
}

void cfg_edit_number(Editor& editor, const NumberEntry& entry) {
    cfg_edit_stepped(editor, entry.name, {.range = entry.range, .asks_again = true});
}

void cfg_edit_stepped(Editor& editor, std::string_view name, const CustomNumber& custom) {
    const std::string question = custom.prompt ? editor.cfg_message_text(*custom.prompt) : editor.Fnddescrip(name);
    const int offered = clamp32(custom.unit.from_stored(editor.table.cfg_get_number(name)));
    std::string note;
    // Tests whether there is a number, not its value, so an entered 0 is stored like any other.
    // After a refusal the stored value is offered again.
    while (const std::optional<int> number = cfg_enter_number(question, offered, note)) {
        if (cfg_store_number(editor, name, custom, *number))
            return;
        note = editor.cfg_message_text(msg::out_of_range);
        // Without asks_again, one refused number ends the edit and the reason is shown as a
        // message instead of beside a new question.
        if (!custom.asks_again)
            return show_text(note);
    }
}

} // namespace quastell::setupedit

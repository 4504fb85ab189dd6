/*
 * Takes new values for the parameter table, beeps at those it refuses, and redraws the page after
 * each one stored. All accepted values pass through store; the routes to it differ in how a
 * refusal is told: as a returned text, on the message line, or as false.
 */
#include "setupedit/editor.h"

#include "foundation/support/text/strings.h"
#include "foundation/support/time/timer.h"
#include "foundation/ui/dialogs/message_line.h"
#include "messages/setup_editor.h"
#include "setupedit/screen/pages.h"

namespace quastell::setupedit {
namespace {

int message_for(ValueFault fault) {
    switch (fault) {
    case ValueFault::too_long:
        return msg::path_too_long;
    case ValueFault::has_blank:
        return msg::path_has_blank;
    case ValueFault::has_separator:
        return msg::value_has_separator;
    case ValueFault::empty:
        break;
    }
    return msg::value_needed;
}

} // namespace

void Editor::cfg_message(int number) const {
    show_text(cfg_message_text(number));
}

void Editor::store(std::string_view name, std::string_view text) {
    table.cfg_set_value(name, text);
    cfg_show_page(*this);
}

std::optional<std::string> Editor::store_if_fit(std::string_view name, std::string_view text) {
    // What was written into the file by hand, such as a very long path, may always stay.
    const std::optional<ValueFault> fault = value_fault(table.row(name), text);
    if (fault && STRTRIM(text) != table.Fndvalue(name)) {
        SYBEEP();
        return cfg_message_text(message_for(*fault));
    }
    store(name, text);
    return std::nullopt;
}

void Editor::store_chosen(std::string_view name, std::string_view text) {
    // Storing trims the text, so a chosen name with outer blanks would turn into another name.
    // value_fault trims as well and would not notice, hence the test here.
    const bool survives_trimming = STRTRIM(text) == text;
    if (!survives_trimming) {
        SYBEEP();
        cfg_message(msg::path_has_blank);
    } else if (const std::optional<std::string> refusal = store_if_fit(name, text)) {
        show_text(*refusal);
    }
}

bool Editor::cfg_set_number(std::string_view name, std::int64_t number, NumberRange range) {
    // The test is made on the 64-bit number, so one too large for 32 bits is refused before it
    // becomes text.
    if (!range.holds(number)) {
        SYBEEP();
        return false;
    }
    store(name, std::to_string(number));
    return true;
}

} // namespace quastell::setupedit

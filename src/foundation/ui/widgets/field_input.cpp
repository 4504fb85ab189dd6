/*
 * Builds a temporary field at the cursor, runs the field editor on it and hands the outcome back
 * to the caller. The number functions differ only in the filter, reader, writer and base they pass
 * to one common routine, whose check turns the text into the field's value. The filters work on
 * single characters while the user types; whether the whole text is a number is decided when the
 * edit is about to end.
 */
#include "foundation/ui/widgets/field_input.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/text/ascii.h"
#include "foundation/support/text/convert.h"
#include "foundation/ui/input/digitizer.h"
#include "foundation/ui/widgets/field.h"

#include <algorithm>

namespace quastell {
namespace {

// Returns 0 for a character that is not accepted, which the editor answers with a beep. The
// comparison with low_byte keeps out key codes above a byte, which could look like an accepted
// character once narrowed.
int only(std::string_view accepted, int character) {
    return character == low_byte(character) && accepted.find(char_of(character)) != accepted.npos ? character : 0;
}

FLD field_at_cursor(std::string_view text, int width, int capacity, int flags) {
    FLD field = FLDIST(VIDGETLOC(), std::max(width, 1), text, flags);
    // The capacity is raised to the length of the text, so that a long text scrolls and is not
    // cut.
    FLDSETSCROLL(field, std::max(capacity, to_int(text.size())));
    return field;
}

/// A cursor key typed by a nudge of the pointer would make the next character edit the value and not replace it.
DialogResult edit(FLD& field, int cursor) {
    const ScrollPause pointer_at_rest;
    const DialogResult result = FLDEDT(field, cursor);
    FLDDONE(field);
    return result;
}

struct NumberKind {
    int (*filter)(int character);
    Converted<int> (*read)(std::string_view text);
    std::string (*write)(int value, int base);
    int base = 10;
};

DialogResult input_number(const NumberKind& kind, int& value, std::optional<int> initial, int width) {
    // Done before the edit, so that Esc without an initial value leaves 0 and not the caller's old
    // number.
    if (!initial)
        value = 0;
    FLD field = field_at_cursor(initial ? kind.write(*initial, kind.base) : "", width, width, field_typing_replaces);
    // Runs each time the edit is about to end. It stores the number even when it refuses the text,
    // but FLDVALUE is read only after a result other than Esc, which needs an accepted text.
    FLDSETCHK(field, kind.filter, [&](std::string_view text, std::int32_t& number) {
        const Converted<int> converted = kind.read(text);
        number = converted.value;
        return converted.is_number() && !converted.wrapped;
    });
    const DialogResult result = edit(field, 0);
    if (result != DialogResult::escape)
        value = FLDVALUE(field);
    return result;
}

} // namespace

int FLDFDIGIT(int character) {
    return only(" 0123456789", character);
}

int FLDFSIGNED(int character) {
    return only(" 0123456789-+", character);
}

int FLDFFLOAT(int character) {
    return only(" 0123456789-+.Ee", character);
}

int FLDFOCTAL(int character) {
    return only(" 01234567", character);
}

int FLDFHEX(int character) {
    return only(" 0123456789ABCDEFabcdefXx", character);
}

int FLDFPCT(int character) {
    return only(" 0123456789-+.Ee%", character);
}

DialogResult FLDINPUTI(int& value, std::optional<int> initial, int width) {
    return input_number({FLDFSIGNED, CVTATOI, CVTITOA}, value, initial, width);
}

DialogResult FLDINPUTU(int& value, std::optional<int> initial, int width) {
    return input_number({FLDFDIGIT, CVTATOU, CVTUTOA}, value, initial, width);
}

DialogResult FLDINPUTH(int& value, std::optional<int> initial, int width) {
    return input_number({FLDFHEX, CVTATOH, CVTUTOA, 16}, value, initial, width);
}

DialogResult FLDINPUTL(int& value, std::optional<int> initial, int width) {
    return input_number({FLDFSIGNED, CVTATOL, CVTLTOA}, value, initial, width);
}

DialogResult FLDINPUTS(std::string& text, int width, TextInput manner) {
    FLD field = field_at_cursor(text, width, manner.capacity, manner.append ? 0 : field_typing_replaces);
    // To append, the cursor starts behind the text and the first character typed does not clear
    // it.
    const DialogResult result = edit(field, manner.append ? to_int(text.size()) : 0);
    text = FLDTEXT(field);
    return result;
}

} // namespace quastell

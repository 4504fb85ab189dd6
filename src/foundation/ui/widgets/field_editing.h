// What the fields and their editor share, for the files of this folder only.
#pragma once

#include "foundation/support/video/styles.h"
#include "foundation/ui/widgets/field.h"

namespace quastell {

struct FieldSettings {
    int inactive_style = highlight_style;
    int active_style = reverse_style;
    char fill = ' ';
    KBCODE clear_key = field_clear_code;
    KBCODE restore_key = field_restore_code;
    FieldKeyHook key_hook;
    bool vertical_keys_leave = false;
    bool cursor_only_while_editing = false;
    CursorType editing_cursor = CursorType::normal;
    FLD* being_edited = nullptr;
};

FieldSettings& field_settings();

void verify_field(const FLD& field, int line = __builtin_LINE());

constexpr bool has_flag(const FLD& field, FieldFlags flag) {
    return (field.flags & flag) != 0;
}

/// Finds the field's place in the active window, and how much room there is.
void position_field(FLD& field);

/// Writes the field in the current style.
void paint_field(const FLD& field);

/// Makes the default text the text.
void load_default_text(FLD& field);

} // namespace quastell

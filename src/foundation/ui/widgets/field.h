// One line of text that the user edits in the active window.
#pragma once

#include "foundation/support/core/type_word.h"
#include "foundation/support/keyboard/key_codes.h"
#include "foundation/support/video/bios_video.h"
#include "foundation/ui/dialog_result.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quastell {

enum FieldFlags : int {
    field_leave_when_full = 0x001, ///< typing into the last place ends the edit as Enter does
    field_keep_on_screen = 0x002,  ///< FLDDONE leaves the field as it looks
    field_hidden = 0x004,          ///< the text is not shown
    field_leave_at_start = 0x008,  ///< Backspace or Left at the start ends the edit
    field_leave_at_end = 0x010,    ///< Right at the end ends the edit
    field_typing_replaces = 0x020, ///< a character typed as the very first key clears the field
    field_changed = 0x100,
    field_variable_length = 0x200, ///< the field grows with its text
    field_scrolls = 0x400,         ///< the text may be longer than the field is wide; see FLDSETSCROLL
};

/// Gives the character to store in place of the one typed, 0 to reject it, or a negative number to end the edit.
using FieldFilter = std::function<int(int character)>;

/// Tells whether a text is acceptable, and stores what it means.
using FieldCheck = std::function<bool(std::string_view text, std::int32_t& value)>;

struct FLD {
    TypeWord type_word{ObjectType::input_field};
    ScreenPosition asked_position;
    ScreenPosition position;
    int asked_width = 0;
    int shown_width = 0;
    int last_column = 0;
    int capacity = 0;
    int first_shown = 0; ///< index of the character in the leftmost cell
    int cursor = 0;
    int flags = 0;
    KBCODE last_key = no_key;
    std::string text;
    std::optional<std::string> default_text;
    FieldFilter filter;
    FieldCheck check;
    std::int32_t value = 0;
};

/// In place of a width: the field grows with its text, up to 80 characters.
constexpr int variable_length = -1;

/// A field whose default text, if any, is also its text at first. Row and column may be `at_cursor`.
FLD FLDIST(ScreenPosition position, int width, std::optional<std::string_view> default_text, int flags);
void FLDRLS(FLD& field);

/// Either may be empty. The check runs once at once, so that the field has a value.
void FLDSETCHK(FLD& field, FieldFilter filter, FieldCheck check);

/// Replaces the default text and resets the field to it.
void FLDSETDEF(FLD& field, std::optional<std::string_view> default_text);
void FLDCLRDEF(FLD& field);

/// Brings the default text back. Returns the verdict of the check, or true without one.
bool FLDRESET(FLD& field);

/// Sets both width and capacity, or makes the field `variable_length`.
void FLDSETLEN(FLD& field, int size);

/// Lets the field hold more characters than it shows, by scrolling sideways, and resets it.
void FLDSETSCROLL(FLD& field, int capacity);

const std::string& FLDTEXT(const FLD& field);
std::int32_t FLDVALUE(const FLD& field);
KBCODE FLDLASTKEY(const FLD& field);
bool FLDCHANGED(const FLD& field);
int FLDCURSOR(const FLD& field);
int FLDWIDTH(const FLD& field);

/// Show the field in the inactive and in the active style.
void FLDSHOW(FLD& field);
void FLDSHOWACT(FLD& field);
void FLDDONE(FLD& field);

/// Lets the user edit, from a cursor position or from where the cursor last was, until the text passes the check or
/// Esc is pressed. A negative answer of the key hook comes back as the result.
DialogResult FLDEDT(FLD& field, std::optional<int> cursor = {});

/// The field being edited, or null.
FLD* FLDGETCUR();

// Settings that hold for all fields.

/// Sees every key first and may change it. It answers no_key to have the key ignored, one of the two codes below,
/// another negative code to end the edit, or anything positive to go on.
using FieldKeyHook = std::function<int(KBCODE& key)>;
constexpr int field_clear_code = -6;
constexpr int field_restore_code = -7;

void FLDSETSTYLES(int inactive_style, int active_style);
void FLDSETFILL(char fill);
void FLDSETKEYS(KBCODE clear_key, KBCODE restore_key);
FieldKeyHook FLDSETKEYHOOK(FieldKeyHook hook);

/// Whether Up and Down end an edit. Returns the previous setting.
bool FLDSETVEXIT(bool on);

/// Whether the cursor shows only during an edit. Returns the previous setting.
bool FLDSETCSR(bool on);

} // namespace quastell

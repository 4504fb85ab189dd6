// Asking for a number or a text in a field at the cursor. What the user types first replaces the value offered;
// after a cursor key it is edited instead.
#pragma once

#include "foundation/ui/dialog_result.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quastell {

// Filters for FLDSETCHK. All of them take the blank.
int FLDFDIGIT(int character);
int FLDFSIGNED(int character);
int FLDFFLOAT(int character);
int FLDFOCTAL(int character);
int FLDFHEX(int character);
int FLDFPCT(int character);

/// Signed 16 bits, unsigned 16 bits, 16 bits in hexadecimal, signed 32 bits. A number that does not fit is refused.
/// The value is stored unless the result is Esc. Without an initial value the field is empty and 0 is stored first.
DialogResult FLDINPUTI(int& value, std::optional<int> initial, int width);
DialogResult FLDINPUTU(int& value, std::optional<int> initial, int width);
DialogResult FLDINPUTH(int& value, std::optional<int> initial, int width);
DialogResult FLDINPUTL(int& value, std::optional<int> initial, int width);

/// Room enough for any path.
constexpr int path_capacity = 4096;

struct TextInput {
    int capacity = 0;    ///< when this is more than the width, the field scrolls sideways
    bool append = false; ///< typing goes on behind the text offered
};

/// Edits a text, which is stored whatever the result. The text offered is never cut, even if it is too wide.
DialogResult FLDINPUTS(std::string& text, int width, TextInput manner = {});

} // namespace quastell

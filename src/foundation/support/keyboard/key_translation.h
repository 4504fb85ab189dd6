// The table that turns the words of the BIOS keyboard into key codes.
#pragma once

#include "foundation/support/keyboard/key_codes.h"

#include <cstdint>

namespace quastell {

/// The word has the scan code in its high byte and the character in its low byte. no_key for a key without a code.
KBCODE key_of_bios_word(std::uint16_t bios_word);

} // namespace quastell

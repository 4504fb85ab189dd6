// What the characters of code page 437 look like, for output in another character set.
#pragma once

#include <cstdint>

namespace quastell::platform {

/// The Unicode number of the character's glyph, which is never a control character.
char32_t glyph_of(std::uint8_t character);

} // namespace quastell::platform

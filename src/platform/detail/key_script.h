// Characters and key scripts as BIOS keys.
#pragma once

#include "platform/keyboard.h"

#include <cstdint>
#include <optional>

namespace quastell::platform::detail {

/// The key of a US keyboard that types the character.
BiosKey key_for(std::uint8_t character);

/// Alt with a letter, a digit, '-' or '='.
std::optional<BiosKey> alt_key_for(std::uint8_t character);

/// A byte is a key; CR, LF or CR LF is one Enter; a NUL and a scan code is an extended key.
class KeyScript {
public:
    /// The key that this byte completes, if any.
    std::optional<BiosKey> take(char byte);

private:
    bool after_return_ = false;
    bool after_nul_ = false;
};

} // namespace quastell::platform::detail

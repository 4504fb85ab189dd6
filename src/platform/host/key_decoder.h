// Turns the bytes that a terminal sends into BIOS keys and mouse reports. It knows the sequences of xterm, tmux, rxvt
// and the Linux console, and takes them split at any byte.
#pragma once

#include "platform/machine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quastell::platform::host {

class KeyDecoder {
public:
    void feed(std::string_view bytes, Input& input);

    /// How many milliseconds to wait for the rest of an unfinished sequence; nothing when there is none.
    std::optional<std::int64_t> patience() const;

    /// The rest did not come: a lone Esc is the Esc key, and any other fragment is dropped.
    void give_up(Input& input);

private:
    struct Place {
        int column;
        int row;
    };

    // Each of these takes the bytes in front and gives their number, or 0 when the sequence is unfinished.
    std::size_t take(std::string_view bytes, Input& input);
    std::size_t take_escape(std::string_view bytes, Input& input);
    std::size_t take_control_sequence(std::string_view bytes, Input& input);
    std::size_t take_short_mouse_report(std::string_view bytes, Input& input);

    void report_mouse(const std::vector<int>& numbers, bool pressed, Input& input);

    std::string pending_;
    bool after_return_ = false;
    std::uint8_t buttons_ = 0;
    std::optional<Place> pointer_;
};

} // namespace quastell::platform::host

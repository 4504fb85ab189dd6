// Works out the bytes that bring a terminal up to date with the screen.
#pragma once

#include "platform/screen.h"

#include <bitset>
#include <optional>
#include <string>
#include <vector>

namespace quastell::platform::host {

struct TerminalSize {
    int rows = screen_rows;
    int columns = screen_columns;
};

class ScreenPainter {
public:
    /// Starts from a terminal whose contents are unknown. One with too few rows gets those that say the most.
    explicit ScreenPainter(TerminalSize size = {}) : size_(size) {}

    /// Only what changed since the last call; nothing if nothing did.
    std::string paint(const Screen& screen);

private:
    void choose_omitted_rows(const Screen& screen);
    void paint_row(const Screen& screen, int row, int line, std::string& bytes);
    std::string cursor_bytes(const Screen& screen) const;

    TerminalSize size_;
    std::bitset<screen_rows> omitted_;
    std::vector<std::optional<Screen::Row>> lines_; ///< what the terminal shows; empty before the first paint
    bool bright_backgrounds_ = false;
    std::optional<std::uint8_t> attribute_;
    std::string cursor_;
};

} // namespace quastell::platform::host

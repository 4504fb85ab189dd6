/*
 * Builds the escape sequences that turn what a terminal shows into the current screen. The painter
 * remembers the cells, colours and cursor that its earlier output produced and sends only
 * differences, so its output must reach the terminal complete and in order. On each paint it first
 * chooses which rows to leave out of a terminal that is too low, then paints the others on
 * consecutive lines, and places the cursor last.
 */
#include "platform/host/screen_painter.h"

#include "platform/detail/code_page.h"

#include <algorithm>
#include <numeric>
#include <tuple>
#include <utility>

namespace quastell::platform::host {
namespace {

// Colours are reset first, because many terminals erase with the current background.
constexpr std::string_view clear_terminal = "\x1b[0m\x1b[2J";
constexpr std::string_view hide_cursor = "\x1b[?25l";
constexpr std::string_view show_cursor = "\x1b[?25h";

std::string move_to(int line, int column) {
    return "\x1b[" + std::to_string(line + 1) + ';' + std::to_string(column + 1) + 'H';
}

std::string colours_of(std::uint8_t attribute, bool bright_backgrounds) {
    // The PC has blue in the low bit, where terminals have red.
    constexpr int terminal_colour[] = {0, 4, 2, 6, 1, 5, 3, 7};
    // For example, 0x1F is bright white on blue and gives ESC [ 0 ; 97 ; 44 m.
    const bool bright = (attribute & 0x08) != 0;
    const bool top_bit = (attribute & 0x80) != 0;
    const int foreground = (bright ? 90 : 30) + terminal_colour[attribute & 7];
    const int background = (top_bit && bright_backgrounds ? 100 : 40) + terminal_colour[attribute >> 4 & 7];
    const char* blink = top_bit && !bright_backgrounds ? ";5m" : "m";
    return "\x1b[0;" + std::to_string(foreground) + ';' + std::to_string(background) + blink;
}

bool is_text(const Cell& cell) {
    return cell.character > ' ' && cell.character <= '~';
}

// In rising order of value: choose_omitted_rows drops the lowest first.
enum class Worth { repeats_row_above, only_frames, text, cursor };

Worth worth_of(const Screen& screen, int row) {
    if (screen.cursor_visible() && row == screen.cursor_row)
        return Worth::cursor;
    if (std::ranges::any_of(screen.rows[row], is_text))
        return Worth::text;
    return row > 0 && screen.rows[row] == screen.rows[row - 1] ? Worth::repeats_row_above : Worth::only_frames;
}

} // namespace

std::string ScreenPainter::paint(const Screen& screen) {
    std::string bytes;
    // The top attribute bit changes its meaning with this setting, so cells that compare equal may
    // still look different and all must be painted again.
    if (lines_.empty() || bright_backgrounds_ != screen.bright_backgrounds) {
        bytes = clear_terminal;
        lines_.assign(screen_rows, std::nullopt);
        attribute_.reset();
        bright_backgrounds_ = screen.bright_backgrounds;
    }
    choose_omitted_rows(screen);
    for (int row = 0, line = 0; row < screen_rows; ++row)
        if (!omitted_[row])
            paint_row(screen, row, line++, bytes);

    const std::string previous_cursor = std::exchange(cursor_, cursor_bytes(screen));
    if (bytes.empty() && cursor_ == previous_cursor)
        return {};
    return std::string(hide_cursor) + bytes + cursor_;
}

void ScreenPainter::choose_omitted_rows(const Screen& screen) {
    const int surplus = std::clamp(screen_rows - size_.rows, 0, screen_rows);
    if (surplus == 0)
        return;
    // Of rows worth the same, one that is left out stays out, so that the picture does not jump. Then filler goes
    // from the bottom, and text from the top, where the title is.
    const auto rank = [&](int row) {
        const Worth worth = worth_of(screen, row);
        // Tuples compare from left to right, and false sorts before true, so a row already left
        // out comes first among its equals.
        return std::tuple(worth, !omitted_[row], worth == Worth::text ? row : -row);
    };
    std::array<int, screen_rows> rows{};
    std::iota(rows.begin(), rows.end(), 0);
    std::ranges::partial_sort(rows, rows.begin() + surplus, {}, rank);
    // The ranking reads the old choice, so it is cleared only after the sort.
    omitted_.reset();
    for (int index = 0; index < surplus; ++index)
        omitted_.set(rows[index]);
}

void ScreenPainter::paint_row(const Screen& screen, int row, int line, std::string& bytes) {
    std::optional<Screen::Row>& shown = lines_[line];
    // No column equals -1, so the first changed cell always gets a cursor move; neighbours that
    // follow it need none.
    int terminal_column = -1;
    for (int column = 0; column < std::min(size_.columns, screen_columns); ++column) {
        const Cell cell = screen.rows[row][column];
        if (shown && (*shown)[column] == cell)
            continue;
        if (column != terminal_column)
            bytes += move_to(line, column);
        if (std::exchange(attribute_, cell.attribute) != cell.attribute)
            bytes += colours_of(cell.attribute, bright_backgrounds_);
        detail::append_glyph(bytes, cell.character);
        terminal_column = column + 1;
    }
    shown = screen.rows[row];
}

std::string ScreenPainter::cursor_bytes(const Screen& screen) const {
    if (!screen.cursor_visible())
        return {};
    const auto omitted_above = static_cast<int>((omitted_ << (screen_rows - screen.cursor_row)).count());
    return move_to(screen.cursor_row - omitted_above, screen.cursor_column) + std::string(show_cursor);
}

} // namespace quastell::platform::host

/*
 * Breaks a help topic into screen lines and lets the user page through them. help_show reads the
 * topic, cleans its text and gives it to a Pager, which wraps it once, to the width of the window
 * active at that moment. That window must therefore be active beforehand and keep its size until
 * Esc. help_lines does the wrapping by calling help_put_page until no text is left.
 */
#include "setupedit/screen/help.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/keyboard/keyboard.h"
#include "foundation/support/time/timer.h"
#include "foundation/support/video/display.h"
#include "foundation/ui/window/display_scopes.h"

#include <algorithm>

namespace quastell::setupedit {
namespace {

constexpr std::size_t tab_width = 8;

constexpr std::string_view status_text = "^r \x18 \x19 -> <- PgUp PgDn Home ^r";
constexpr int half_status_width = 12;

/// The word that the text begins with, or as much of it as a line can ever hold.
std::string_view help_read_word(std::string_view text, std::size_t columns) {
    // The cut splits a word longer than a line and so lets every piece fit an empty line. At 10
    // columns, a word of 25 letters becomes pieces of 10, 10 and 5.
    text = text.substr(0, columns);
    return text.substr(0, text.find_first_of(" \t\n"));
}

/// Takes one line off the front of the text.
std::string help_put_page(std::string_view& text, std::size_t columns) {
    std::string line;
    std::size_t column = 0;
    while (!text.empty()) {
        if (const std::string_view word = help_read_word(text, columns); !word.empty()) {
            // The word stays in the text for the next line. The gap before it is already used up,
            // so the next line does not begin with it.
            if (column + word.size() > columns)
                break;
            // Gaps only move the column; their blanks are written here, once a word follows. Lines
            // thus have no blanks at their end.
            line.append(column - line.size(), ' ').append(word);
            column = line.size();
            text.remove_prefix(word.size());
            continue;
        }
        const char gap = text.front();
        text.remove_prefix(1);
        // A single newline is a mere gap, so paragraphs are filled anew. Two newlines start a new
        // line, three leave an empty line between, and a tab after a newline stays to indent the
        // next line.
        if (gap == '\n' && (text.starts_with('\n') || text.starts_with('\t')))
            break;
        // A tab goes to the next multiple of 8: column 3 becomes 8, and 8 becomes 16. A newline at
        // column 0 adds nothing, while a space there indents.
        if (gap == '\t')
            column = (column / tab_width + 1) * tab_width;
        else if (gap == ' ' || column > 0)
            ++column;
    }
    return line;
}

class Pager {
public:
    explicit Pager(std::string_view text) : lines_(help_lines(text, to_size(VIDNCOLS()))) {}

    void help_pager() {
        const ScopedCursor no_cursor(CursorType::hidden);
        for (;;) {
            draw();
            const KBCODE key = KBNEC();
            if (key == key_escape)
                return;
            if (!move(key))
                SYBEEP();
        }
    }

private:
    void draw() const {
        VIDCLS();
        for (int row = 0; row < page_rows_ && top_ + row < to_int(lines_.size()); ++row)
            display_literal({.row = row, .column = 0}, lines_[to_size(top_ + row)]);
        const ScopedStyleBits codes_act(0);
        VDSPSRC(page_rows_, VIDNCOLS() / 2 - half_status_width, status_text);
    }

    /// False when the key deserves the beep. One page follows another with one line in common.
    bool move(KBCODE key) {
        switch (key) {
        case key_home:
            top_ = 0;
            return true;
        case key_down:
            return go_down(1);
        case key_page_down:
            return go_down(page_rows_ - 1);
        case key_up:
            return go_up(1);
        case key_page_up:
            return go_up(page_rows_ - 1);
        case key_tab:
        case key_shift_tab:
        case key_left:
        case key_right:
        case key_ctrl_left:
        case key_ctrl_right:
            return true; // Every line fits the window, so there is nothing to either side.
        default:
            return false;
        }
    }

    bool go_down(int lines) {
        if (top_ + page_rows_ >= to_int(lines_.size()))
            return false;
        top_ += lines;
        return true;
    }

    bool go_up(int lines) {
        top_ = std::max(top_ - lines, 0);
        return top_ > 0;
    }

    std::vector<std::string> lines_;
    // The last row of the window is kept for the status line.
    int page_rows_ = VIDNROWS() - 1;
    int top_ = 0;
};

} // namespace

HelpFile help_open(std::string_view file_name) {
    return library::lb_open(file_name);
}

void help_show(library::liblb_handle& help, int number, std::string_view name) {
    const std::optional<int> topic = number == topic_by_name ? help.lb_find(name) : number;
    std::string text = topic ? help.read_member(*topic).value_or("") : "";
    // A carriage return would count as part of a word and stand between two newlines, hiding the
    // paragraph break from help_put_page.
    std::erase(text, '\r');
    Pager(until_nul(text)).help_pager();
}

std::vector<std::string> help_lines(std::string_view text, std::size_t columns) {
    std::vector<std::string> lines;
    while (!text.empty())
        lines.push_back(help_put_page(text, columns));
    return lines;
}

} // namespace quastell::setupedit

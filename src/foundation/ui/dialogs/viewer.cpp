#include "foundation/ui/dialogs/viewer.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/files/input_file.h"
#include "foundation/support/keyboard/keyboard.h"
#include "foundation/support/text/ascii.h"
#include "foundation/support/time/timer.h"
#include "foundation/support/video/display.h"
#include "foundation/ui/input/input_layer.h"
#include "foundation/ui/window/display_scopes.h"
#include "foundation/ui/window/window.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quastell {
namespace {

constexpr int longest_line = 140;
constexpr std::size_t tab_width = 8;

/// Reads the lines of a file in any order. It remembers where each line starts, so going back costs nothing.
class LineReader {
public:
    explicit LineReader(InputFile& file) : file_(file) {}

    /// With its tabs expanded; empty past the end of the file.
    std::string line(int number) {
        std::string text;
        if (!seek_line(to_size(number)))
            return text;
        while (to_int(text.size()) < longest_line) {
            const int byte = file_.get();
            if (byte == '\n' || byte == InputFile::end_of_file)
                break;
            if (byte == '\t')
                text.append(tab_width - text.size() % tab_width, ' ');
            else
                text += char_of(byte);
        }
        return text.substr(0, longest_line);
    }

private:
    bool seek_line(std::size_t number) {
        if (number >= starts_.size() && !all_lines_known_) {
            file_.seek(starts_.back());
            while (number >= starts_.size() && view_skip_line())
                starts_.push_back(file_.tell());
            all_lines_known_ = number >= starts_.size();
        }
        return number < starts_.size() && file_.seek(starts_[number]);
    }

    /// False when the file ends before the line does.
    bool view_skip_line() {
        for (int byte = file_.get(); byte != InputFile::end_of_file; byte = file_.get())
            if (byte == '\n')
                return true;
        return false;
    }

    InputFile& file_;
    std::vector<std::int64_t> starts_{0};
    bool all_lines_known_ = false;
};

/// The part of the file that is shown: `row` is its top line.
using View = ScreenArea;

void view_lines(LineReader& reader, const View& view) {
    for (int row = 0; row < view.height; ++row) {
        const std::string line = reader.line(view.row + row);
        display_literal({row, 0, view.width}, line.substr(std::min(to_size(view.column), line.size())));
    }
}

View moved(View view, KBCODE key) {
    const bool more_to_the_right = view.column < longest_line - view.width;
    switch (key) {
    case key_down:
        ++view.row;
        break;
    case key_up:
        --view.row;
        break;
    case key_page_down:
        view.row += view.height / 2;
        break;
    case key_page_up:
        view.row -= view.height / 2;
        break;
    case key_home:
        view.row = view.column = 0;
        break;
    case key_right:
        view.column += more_to_the_right ? 1 : 0;
        break;
    case key_left:
        --view.column;
        break;
    case key_tab:
    case key_ctrl_right:
        view.column += more_to_the_right ? view.width / 2 : 0;
        break;
    case key_shift_tab:
    case key_ctrl_left:
        view.column = 0;
        break;
    default:
        SYBEEP();
    }
    view.row = std::max(view.row, 0);
    view.column = std::max(view.column, 0);
    return view;
}

} // namespace

bool view_file(std::string_view file_name, int rows, int width) {
    std::optional<InputFile> file = InputFile::open(file_name, FileMode::text);
    if (!file)
        return false;
    const ScopedStyleBits bits(0);
    const ScopedCursor cursor(CursorType::hidden);
    LineReader reader(*file);
    for (View view{.height = rows, .width = width};;) {
        view_lines(reader, view);
        input_flush_keys(); // A key that is held down must not scroll on after it is let go.
        const KBCODE key = KBNEC();
        if (key == key_escape)
            return true;
        view = moved(view, key);
    }
}

bool view_text(std::string_view file_name, int rows, int width) {
    return view_file(file_name, rows, width);
}

} // namespace quastell

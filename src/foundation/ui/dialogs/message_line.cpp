#include "foundation/ui/dialogs/message_line.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/video/display.h"
#include "platform/console.h"

#include <algorithm>

namespace quastell {
namespace {

constexpr int message_row = 0;

/// On the desktop, which must be active.
void write_on_line(int column, std::string_view text) {
    VSTSETATTR(0);
    display_literal({message_row, column}, text);
}

} // namespace

void msg_line_clear() {
    const ActiveWindow desktop(nullptr);
    VSTSETATTR(0);
    const ScopedStyle style(normal_style);
    VIDCLRLINE(message_row);
    VIDSETLOC(message_row, 0);
}

void show_text(std::string_view text) {
    const ActiveWindow desktop(nullptr);
    msg_line_clear();
    write_on_line(0, text);
    platform::transcribe_message(text);
}

Prompt::Prompt(std::string_view question, std::string_view note) {
    msg_line_clear();
    if (!note.empty()) {
        write_on_line(std::max(VIDNCOLS() - to_int(note.size()), 0), note);
        platform::transcribe_message(note);
    }
    write_on_line(0, question);
    platform::transcribe_message(question);
}

Prompt::~Prompt() {
    msg_line_clear();
}

} // namespace quastell

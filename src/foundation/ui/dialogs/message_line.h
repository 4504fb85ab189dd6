// The message line: the top row of the desktop, where a menu program speaks and asks.
#pragma once

#include "foundation/ui/window/display_scopes.h"
#include "foundation/ui/window/window.h"

#include <string_view>

namespace quastell {

void msg_line_clear();

/// Replaces what the line says. When standard output is not a terminal, the text also goes there as a line.
void show_text(std::string_view text);

/// A question on the line, for as long as it lives. The desktop is active and the cursor stands behind the
/// question, ready for a field.
class Prompt {
public:
    /// A note stands at the right end of the line.
    explicit Prompt(std::string_view question, std::string_view note = {});
    Prompt(const Prompt&) = delete;
    Prompt& operator=(const Prompt&) = delete;
    ~Prompt();

private:
    ActiveWindow desktop_{nullptr};
    ScopedCursor cursor_{CursorType::normal};
};

} // namespace quastell

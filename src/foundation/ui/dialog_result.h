// How a field, a list, a menu or a question came to its end.
#pragma once

namespace quastell {

enum class DialogResult {
    nothing_to_choose = -1, ///< the list was empty and nothing was asked
    escape = 1,
    enter = 2,
    other_key = 3, ///< a function, Alt or control key that the dialog has no use for
    close_all = 5, ///< '.' in a menu
};

} // namespace quastell

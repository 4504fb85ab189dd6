// All that makes the one setup editor into pnconfig or svconfig.
#pragma once

#include "foundation/support/core/type_word.h"
#include "foundation/ui/window/window.h"
#include "setupedit/actions.h"
#include "setupedit/file/setup_file.h"

namespace quastell::setupedit {

/// A page that is not a plain list of descriptions and values.
struct PageLayout {
    enum class Kind { columns, sheets };

    int group = 0;
    Kind kind = Kind::columns;
    int rows_per_column = 0;
    int value_width = 0;
    int column_gap = 0;
    int first_sheet_name = 0; ///< a message number; the other sheets' names follow it
};

struct Profile {
    SetupFile setup_file;
    std::string_view message_file;
    std::string_view help_file;
    std::string_view menu_file;

    std::span<const setup_param> parameters;
    std::span<const PageLayout> layouts;
    std::span<const Action> actions;

    // The messages that each program numbers or words for itself.
    int title = 0;
    int list_title = 0;
    int mouse_in_use = 0;

    ScreenArea page_area{3, 25, 15, 53};
    int logo_column = 0;
    std::string_view colour_prompt; ///< a format that takes the description
    bool driver_lists_keep_position = false;
    bool quit_saves_unasked = false;
    BadObjectWording wording = BadObjectWording::decimal;
};

} // namespace quastell::setupedit

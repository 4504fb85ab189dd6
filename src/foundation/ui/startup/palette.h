// The colours of the menu programs, and what each style slot is for.
#pragma once

#include "foundation/support/video/bios_video.h"
#include "foundation/support/video/styles.h"

namespace quastell {

constexpr int banner_style = 2;
constexpr int report_style = 3;
constexpr int menu_style = 4;
constexpr int list_style = 6; ///< lists, and the borders of menus
constexpr int backdrop_style = 7;
constexpr int plain_style = 8; ///< grey on black in every palette

/// Where menus and lists open.
constexpr ScreenPosition menu_position{3, 3};

enum class Palette {
    standard,
    setup_editor, ///< the desktop's text is yellow
};

/// Whether colours are in use: the user has not asked for monochrome, and the adapter has them.
bool shows_colour(bool monochrome);

/// Defines the style slots 0 to 8.
void define_palette(Palette palette, bool monochrome);

} // namespace quastell

#include "foundation/ui/startup/backdrop.h"

#include "foundation/support/video/display.h"
#include "foundation/ui/startup/palette.h"
#include "foundation/ui/window/display_scopes.h"

#include <span>
#include <string>

namespace quastell {
namespace {

constexpr char light_shade = '\xB0';
constexpr char full_block = '\xDB';
constexpr char upper_half_block = '\xDF';

constexpr int logo_row = 18;

// In these pictures # is a full block and " its upper half.

/// Three pads and the tracks between them.
constexpr std::string_view emblem[] = {
    R"(#""#              #""#)", R"(#  #""""""""""""""#  #)", R"(""""     #""#     """")",
    R"("""""""""#  #""""""""")", R"(         """"         )",
};

constexpr std::string_view suite_name[] = {
    R"(#"# # # #"# #"" "#" #"" #   #  )", R"(# # # # # # #    #  #   #   #  )", R"(# # # # #"# ""#  #  #"  #   #  )",
    R"(# # # # # #   #  #  #   #   #  )", R"("#" """ " " """  "  """ """ """)",
};

void draw_picture(std::span<const std::string_view> picture, int column) {
    int row = logo_row;
    for (const std::string_view line : picture) {
        std::string cells;
        for (const char mark : line)
            cells += mark == '#' ? full_block : mark == '"' ? upper_half_block : light_shade;
        display_literal({.row = row++, .column = column, .style = backdrop_style}, cells);
    }
}

} // namespace

void fill_backdrop() {
    const ScopedStyle style(backdrop_style);
    const ScopedStyleBits bits(style_raw);
    for (int row = 1; row < VIDNROWS(); ++row)
        VDSPCRCN(row, 0, VIDNCOLS(), light_shade);
}

void draw_logo_screen(LogoColumns columns) {
    VIDCLS();
    fill_backdrop();
    draw_picture(emblem, columns.emblem);
    draw_picture(suite_name, columns.name);
    VIDSETLOC(0, 0);
}

} // namespace quastell

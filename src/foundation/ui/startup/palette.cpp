#include "foundation/ui/startup/palette.h"

namespace quastell {
namespace {

enum Colour { black = 0, blue = 1, red = 4, brown = 6, grey = 7 };

constexpr VSTSTYLE plain{grey, black, blue};
constexpr VSTSTYLE bright{grey, black, blue, style_bright};
constexpr VSTSTYLE yellow_on_black{brown, black, black, style_bright};
constexpr VSTSTYLE yellow_on_blue{brown, blue, black, style_bright};

constexpr VSTSTYLE colour_styles[] = {
    plain,
    {black, brown, black},
    {brown, red, black, style_bright},
    {grey, blue, black, style_bright},
    yellow_on_blue,
    {red, black, black},
    yellow_on_blue,
    {blue, black, black},
    plain,
};

constexpr VSTSTYLE monochrome_styles[] = {plain, bright, plain, plain, plain, plain, bright, plain, plain};

} // namespace

bool shows_colour(bool monochrome) {
    return !monochrome && VIDGETMODE() != monochrome_video_mode;
}

void define_palette(Palette palette, bool monochrome) {
    if (!shows_colour(monochrome))
        return VSTTBL(monochrome_styles);
    VIDSETINTENS(true);
    VSTTBL(colour_styles);
    if (palette == Palette::setup_editor)
        VSTTBL({&yellow_on_black, 1});
}

} // namespace quastell

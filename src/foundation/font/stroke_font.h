// Stroke fonts: reading a font file, and turning a text into pen moves and draws (docs/formats/stroke-font.md).
// A '^' in a text is not drawn; it switches an overline on or off.
#pragma once

#include "foundation/geom/point.h"
#include "foundation/support/core/function_ref.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace quastell {

/// The two editors lay the same glyphs out differently, and a plot must look as it did on their screens.
enum class FontRules {
    /// The cell is 9 by 14 whatever the file says, and its last column touches the next character.
    pcb,
    /// The cell is what the file's last three bytes say, and characters stand a column apart.
    schematic,
};

enum class Digits { plain, alternative };

enum class FontLoad { loaded, missing, bad };

/// Which point of a text its position names. Any other number counts as `bottom_left`.
enum class Justification : std::uint8_t {
    bottom_left = 0,
    bottom_centre = 1,
    bottom_right = 2,
    middle_left = 3,
    middle_centre = 4,
    middle_right = 5,
    top_left = 6,
    top_centre = 7,
    top_right = 8,
};

struct glyph_cell {
    int columns = 9;
    int rows = 14;
    int gap = 0;
};

/// How a text is set. Sizes are at most 65535.
struct Lettering {
    int advance = 0; ///< from one character to the next
    int height = 0;  ///< of a capital above the baseline
    Angle angle;     ///< a negative angle also mirrors, as in `rotate_point`
    Justification justification = Justification::bottom_left;
};

enum class Stroke { draw, move };

using StrokeCallback = FunctionRef<void(Point to, Stroke)>;

inline constexpr char overline_mark = '^';

/// The number of characters that take up room.
int text_length(std::string_view text);

/// Until a font is loaded every character is a box.
class stroke_font {
public:
    static constexpr int usual_height_factor = 1300;

    /// The height of the whole cell in thousandths of a capital's.
    int text_height_factor = usual_height_factor;

    explicit stroke_font(FontRules rules, Digits digits = Digits::plain) : rules_(rules), digits_(digits) {}

    /// Looks for the file as named, then along PATH. After a failure the font is as it was.
    FontLoad load_font(std::string_view file_name);

    /// Takes the contents of a font file. False, and no change, when they are not a sound font.
    bool font_read(std::span<const std::uint8_t> file);

    void unload_font();

    bool loaded() const { return !glyphs_.empty(); }
    const glyph_cell& cell() const { return cell_; }

    /// Where the baseline of a text of `length` characters starts when it is justified at `position`.
    Point text_justify(Point position, const Lettering& lettering, int length) const;

    /// Nothing is drawn when the advance or the height is 0.
    void stroke_text(std::string_view text, Point position, const Lettering& lettering, StrokeCallback stroke) const;

    /// Only the overlines, for a device that writes the characters itself.
    void stroke_overlines(std::string_view text, Point position, const Lettering& lettering,
                          StrokeCallback stroke) const;

    /// Draws one character with its baseline starting at `origin`, and gives the origin of the next.
    Point draw_glyph(char character, Point origin, const Lettering& lettering, StrokeCallback stroke) const;

    /// The line over `count` characters from `origin` on.
    void text_overline(Point origin, const Lettering& lettering, int count, StrokeCallback stroke) const;

    /// The box that the strokes cover when drawn with that pen; just `position` when there are none.
    Box text_bounds(std::string_view text, Point position, const Lettering& lettering, int pen_width) const;

private:
    enum class Glyphs { drawn, skipped };

    void font_free() { glyphs_ = std::vector<std::uint8_t>(); }
    void set_text(std::string_view text, Point position, const Lettering& lettering, Glyphs glyphs,
                  StrokeCallback stroke) const;
    std::span<const std::uint8_t> strokes_of(char character) const;
    Point grid_offset(int grid_point, const Lettering& lettering) const;
    int cell_height(const Lettering& lettering) const;

    FontRules rules_;
    Digits digits_;
    glyph_cell cell_;
    std::vector<std::uint8_t> glyphs_; ///< the file without its cell bytes
};

} // namespace quastell

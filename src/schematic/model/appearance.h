// What decides how much room the texts of a sheet take: the font's cell, narrow lettering, and which texts are plotted.
#pragma once

#include "foundation/font/stroke_font.h"
#include "foundation/geom/point.h"
#include "schematic/model/anchor.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

namespace quastell::schematic {

struct AttributeView;
enum class Visibility : std::uint8_t;

/// The font of the sheets, with its alternative digits; nothing when the file is missing or is no font.
std::optional<stroke_font> font_init(std::string_view file_name);

/// The values are bit numbers, in the order of the switches in SCAVO.SET.
enum class PlotOption {
    refdes,
    device,
    pin_numbers,
    component_attributes,
    symbol_box,
    comments,
    attributes,
    invisible_attributes,
    grid,
};

/// At first everything is plotted but symbol boxes, invisible attributes and the grid.
class plot_options {
public:
    constexpr bool has(PlotOption option) const { return (bits_ & bit(option)) != 0; }
    constexpr void set(PlotOption option, bool on) { bits_ = on ? bits_ | bit(option) : bits_ & ~bit(option); }

private:
    static constexpr int bit(PlotOption option) { return 1 << static_cast<int>(option); }

    int bits_ = bit(PlotOption::refdes) | bit(PlotOption::device) | bit(PlotOption::pin_numbers) |
                bit(PlotOption::component_attributes) | bit(PlotOption::comments) | bit(PlotOption::attributes);
};

using AttributeBoxFunction = std::function<Box(const AttributeView&, Visibility)>;

struct Appearance {
    glyph_cell cell;
    bool narrow = false;
    plot_options options;
    AttributeBoxFunction attr_box_fn;

    /// Makes `attr_box` ask this function; null brings back `attr_text_box`.
    void attr_set_box_fn(AttributeBoxFunction measure) { attr_box_fn = std::move(measure); }

    /// How a text of that size is set.
    Lettering lettering(int size, Angle angle, Anchor anchor) const {
        return {.advance = narrow ? size * 9 / 14 : size, .height = size, .angle = angle, .justification = anchor};
    }
};

/// The box of an attribute or a text item keeps this far from its text.
inline constexpr int text_clearance = 3;

enum class TextMargin { tight, framed };

/// The room for a text in whole character cells, descenders included. `framed` adds a border for a box around it.
Box text_extent_box(std::string_view text, Point position, const Lettering& lettering, const glyph_cell& cell,
                    TextMargin margin);

inline Box text_extent_tight(std::string_view text, Point position, const Lettering& lettering,
                             const glyph_cell& cell) {
    return text_extent_box(text, position, lettering, cell, TextMargin::tight);
}

inline Box text_extent_framed(std::string_view text, Point position, const Lettering& lettering,
                              const glyph_cell& cell) {
    return text_extent_box(text, position, lettering, cell, TextMargin::framed);
}

} // namespace quastell::schematic

// How a pin is drawn: its line, and the dots, wedges, arrows and triangles that tell its kind.
#pragma once

#include "foundation/geom/figures.h"
#include "schematic/model/settings.h"
#include "schematic/model/symbol_geometry.h"

#include <array>
#include <cstddef>
#include <optional>
#include <variant>

namespace quastell::schematic {

using PinPiece = std::variant<gline, Circle>;

class PinShape {
public:
    PinShape(const PlacedPin& pin, const PinSizes& sizes);

    /// The pieces in the order in which they are drawn, and nothing after the last.
    std::optional<PinPiece> pin_shape_next() { return next_ < count_ ? std::optional(pieces_[next_++]) : std::nullopt; }

private:
    void add_pieces();
    void add_pin_line();
    void add_dot_and_line();
    void add_clock_wedge();
    void add_inward_arrow();
    void add_arrow(int distance, Angle turn);
    void add_negated_input();
    void add_negated_output();
    void add_line(Point from, Point to, Angle frame);
    Angle negation_frame() const;

    PlacedPin pin_;
    PinSizes sizes_;
    /// From the body end to the connection end. The pieces are laid out as for a pin that points to the right.
    Angle direction_;
    std::array<PinPiece, 5> pieces_;
    std::size_t count_ = 0;
    std::size_t next_ = 0;
};

inline PinShape pin_shape_begin(const PlacedPin& pin, const PinSizes& sizes) {
    return {pin, sizes};
}

} // namespace quastell::schematic

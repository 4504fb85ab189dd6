// A symbol as a component places it: its rectangle, segments, arcs and pins, turned and moved onto the sheet.
#pragma once

#include "schematic/model/rotation.h"
#include "schematic/model/symbol.h"

#include <cstddef>
#include <optional>

namespace quastell::schematic {

/// Where the symbol's origin lies on the sheet, and how the symbol is turned about it.
struct Placement {
    Point position;
    Rotation rotation = Rotation::none;

    Point to_sheet(Point p) const { return position + rotated(p, rotation); }
    Point to_symbol(Point p) const { return unrotate_point(p - position, rot_angle(rotation)); }

    bool operator==(const Placement&) const = default;
};

struct PlacedSegment {
    Point from;
    Point to;
    Ink ink;
};

struct PlacedPin {
    PinKind kind = PinKind::normal;
    Side side = Side::right;
    Point body;
    /// Where wires attach.
    Point connection;
};

/// The end of a pin on the edge of its symbol's rectangle, in the symbol's frame.
Point pin_connection(const SymbolPin& pin, Size symbol_size);

/// The placed rectangle.
Box sym_extent(const sch_symbol& symbol, const Placement& placement);

/// Nothing when the symbol has no pin of that index.
std::optional<PlacedPin> sym_pin(const sch_symbol& symbol, int index, const Placement& placement);

/// Gives the placed items one by one, and nothing after the last of each kind.
class SymbolWalk {
public:
    SymbolWalk(const sch_symbol& symbol, const Placement& placement, Ink& ink)
        : symbol_(symbol), placement_(placement), ink_(ink) {}

    std::optional<PlacedSegment> sym_next_segment();
    /// The sweep of a mirrored arc is negative.
    std::optional<SymbolArc> sym_next_arc();
    std::optional<PlacedPin> sym_next_pin() { return sym_pin(symbol_, next_pin_++, placement_); }

private:
    const sch_symbol& symbol_;
    Placement placement_;
    Ink& ink_;
    std::size_t next_item_ = 0;
    std::size_t next_arc_ = 0;
    int next_pin_ = 0;
};

/// `ink` is the ink in force. An outline that does not begin with a marker is drawn with the one that the walk
/// before left there; a sheet keeps it as `Sheet::outline_ink`.
inline SymbolWalk sym_draw_begin(const sch_symbol& symbol, const Placement& placement, Ink& ink) {
    return {symbol, placement, ink};
}

} // namespace quastell::schematic

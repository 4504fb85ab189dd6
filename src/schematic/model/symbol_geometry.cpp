/*
 * Carries the parts of a symbol from its own frame onto the sheet, through the placement's
 * to_sheet. A SymbolWalk keeps one position each for segments, arcs and pins, so the three kinds
 * can be read independently, and nothing sets a position back. The ink is the caller's own object:
 * what the last marker set stays in force after the walk ends.
 */
#include "schematic/model/symbol_geometry.h"

#include "foundation/support/core/integers.h"

namespace quastell::schematic {

Point pin_connection(const SymbolPin& pin, Size symbol_size) {
    switch (pin.side) {
    case Side::right:
        return {symbol_size.width, pin.body.y};
    case Side::top:
        return {pin.body.x, symbol_size.height};
    case Side::left:
        return {0, pin.body.y};
    case Side::bottom:
        break;
    }
    return {pin.body.x, 0};
}

Box sym_extent(const sch_symbol& symbol, const Placement& placement) {
    return Box::spanning(placement.position, placement.to_sheet({symbol.size().width, symbol.size().height}));
}

std::optional<PlacedPin> sym_pin(const sch_symbol& symbol, int index, const Placement& placement) {
    if (index < 0 || index >= to_int(symbol.pins().size()))
        return std::nullopt;
    const SymbolPin& pin = symbol.pins()[to_size(index)];
    // The side turns with the pin and wraps round: bottom is 3, and with a rotation code of 1 it
    // gives (3 + 1) % 4 = 0, which is right.
    return PlacedPin{
        .kind = pin.kind,
        .side = static_cast<Side>((static_cast<int>(pin.side) + rotation_code(placement.rotation)) % sides),
        .body = placement.to_sheet(pin.body),
        .connection = placement.to_sheet(pin_connection(pin, symbol.size())),
    };
}

std::optional<PlacedSegment> SymbolWalk::sym_next_segment() {
    const std::span<const OutlineItem> outline = symbol_.outline();
    while (next_item_ < outline.size()) {
        // Only the start of a segment is consumed, as its end also starts the next one: points A,
        // B and C give AB and BC. A point before a marker or at the end of the outline starts
        // nothing.
        const OutlineItem item = outline[next_item_++];
        if (item.is_marker())
            ink_ = item.ink();
        else if (next_item_ < outline.size() && !outline[next_item_].is_marker())
            return PlacedSegment{placement_.to_sheet(item.point()), placement_.to_sheet(outline[next_item_].point()),
                                 ink_};
    }
    return std::nullopt;
}

std::optional<SymbolArc> SymbolWalk::sym_next_arc() {
    if (next_arc_ == symbol_.arcs().size())
        return std::nullopt;
    SymbolArc arc = symbol_.arcs()[next_arc_++];
    arc.centre = placement_.to_sheet(arc.centre);
    arc.start = rotate_angle(arc.start, rot_angle(placement_.rotation));
    if (mirrors(placement_.rotation))
        arc.sweep = -arc.sweep;
    return arc;
}

} // namespace quastell::schematic

/*
 * Plots the components in the one colour of the pass: for each its outline, its pins, its box and
 * its attributes. The pieces of an outline are first put in chains, so that where possible each
 * begins where the one before it ended. A symbol's segments are walked to the end even if none has
 * the colour, because its markers change the sheet's ink, which the next symbol may start with.
 * The first write that fails ends the pass with false.
 */
#include "schematic/model/attribute_search.h"
#include "schematic/model/pin_shape.h"
#include "schematic/plot/passes.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace quastell::schematic {
namespace {

/// A segment or an arc of an outline, in the direction in which it is to be drawn.
struct Piece {
    Point from;
    Point to;
    Ink ink;
    std::optional<SymbolArc> arc;

    // An arc that starts at 30 degrees and sweeps 60 becomes one that starts at 90 and sweeps -60.
    // Ends and angles change together, so from remains the point at the start angle.
    void reverse() {
        std::swap(from, to);
        if (arc) {
            arc->start = (arc->start + arc->sweep) % full_turn;
            arc->sweep = -arc->sweep;
        }
    }
};

using Pieces = std::vector<Piece>;

Piece piece_of(const SymbolArc& arc) {
    // The ends are worked out here so that an arc can be joined to lines and other arcs alike.
    return {polar_to_xy(arc.centre, arc.radius, arc.start),
            polar_to_xy(arc.centre, arc.radius, (arc.start + arc.sweep) % full_turn), arc.ink, arc};
}

/// The last piece comes first.
Pieces pieces_in_colour(SymbolWalk& walk, int colour) {
    Pieces pieces;
    while (const std::optional<PlacedSegment> segment = walk.sym_next_segment())
        if (segment->ink.colour == colour)
            pieces.push_back({segment->from, segment->to, segment->ink});
    while (const std::optional<SymbolArc> arc = walk.sym_next_arc())
        if (arc->ink.colour == colour)
            pieces.push_back(piece_of(*arc));
    std::ranges::reverse(pieces);
    return pieces;
}

/// Moves the first later piece that joins the end of `current` right behind it. False when there is none.
bool continue_chain(Pieces::iterator current, Pieces::iterator end) {
    const Point joint = current->to;
    // The search begins behind the current piece, since those before it have their final place.
    const auto found = std::find_if(current + 1, end, [&](const Piece& piece) {
        return pen_joins(piece.from, joint) || pen_joins(piece.to, joint);
    });
    if (found == end)
        return false;
    // The piece touches the joint only with its far end, so it is turned to start there.
    if (!pen_joins(found->from, joint))
        found->reverse();
    // The pieces in between move back by one and keep their order: A, B, C, D with D found behind
    // A becomes A, D, B, C. The vector does not change its size, so the caller's iterators stay
    // valid.
    std::rotate(current + 1, found, found + 1);
    return true;
}

void order_in_chains(Pieces& pieces) {
    bool begins_chain = true;
    for (auto current = pieces.begin(); current != pieces.end(); ++current) {
        bool continued = continue_chain(current, pieces.end());
        // Only the first piece of a chain may be turned, as a later one is already tied to the
        // piece before it. If the first runs from P to Q and nothing joins Q, it is reversed and
        // the search is repeated at P.
        if (!continued && begins_chain) {
            current->reverse();
            continued = continue_chain(current, pieces.end());
        }
        // A piece without a successor ends its chain, which leaves the next one free to be turned.
        begins_chain = !continued;
    }
}

bool plot_piece(const ColourPass& pass, const Piece& piece) {
    const Pen pen = pass.pen(piece.ink.width_flag != 0, piece.ink.style);
    if (const std::optional<SymbolArc>& arc = piece.arc)
        return pass.writer.ipf_arc({arc->centre, arc->radius, arc->start, arc->sweep}, pen);
    return pass.writer.ipf_put_line(piece.from, piece.to, pen);
}

bool plot_pin(const ColourPass& pass, const PlacedPin& pin) {
    const Pen pen = pass.pen(pin.kind == PinKind::bus);
    PinShape shape = pin_shape_begin(pin, pass.sheet.settings.pin_sizes);
    while (const std::optional<PinPiece> piece = shape.pin_shape_next()) {
        // A null here means that the piece is not a line, and it is then taken as a circle.
        const gline* const line = std::get_if<gline>(&*piece);
        const bool written = line ? pass.writer.ipf_put_line(line->first(), line->second(), pen)
                                  : pass.writer.ipf_arc(std::get<Circle>(*piece), pen);
        if (!written)
            return false;
    }
    return true;
}

bool plot_pins(const ColourPass& pass, SymbolWalk& walk) {
    while (const std::optional<PlacedPin> pin = walk.sym_next_pin())
        if (!plot_pin(pass, *pin))
            return false;
    return true;
}

bool plot_symbol(const ColourPass& pass, const sch_symbol& symbol, const Placement& placement) {
    SymbolWalk walk = sym_draw_begin(symbol, placement, pass.sheet.outline_ink);
    Pieces pieces = pieces_in_colour(walk, pass.colour);
    order_in_chains(pieces);
    // Pins carry no ink of their own and are drawn only in the pass of the pin colour. They have
    // their own position in the walk, so reading the outline first has not used them up.
    return std::ranges::all_of(pieces, [&](const Piece& piece) { return plot_piece(pass, piece); }) &&
           (pass.colour != pass.sheet.settings.pin_colour || plot_pins(pass, walk));
}

bool plot_symbol_box(const ColourPass& pass, const sch_comp& component) {
    const Sheet& sheet = pass.sheet;
    // A box that is not wanted in this pass counts as success; false would stop the whole plot.
    if (pass.colour != sheet.settings.symbol_box_colour || !sheet.appearance.options.has(PlotOption::symbol_box))
        return true;
    return pass.writer.ipf_rect(comp_box(component), pass.pen(false, LineStyle::dashed));
}

bool plot_attributes(const ColourPass& pass, const sch_comp& component) {
    const auto in_colour = [&](const sch_attr& attribute) { return attribute.colour == pass.colour; };
    const auto plot = [&](const sch_attr& attribute) { return ipf_attr(pass, attr_to_sheet(component, attribute)); };
    // Null means that no attribute ended the walk by failing to be written.
    return comp_attr_if(component, in_colour, plot) == nullptr;
}

} // namespace

bool plot_components(const ColourPass& pass) {
    return std::ranges::all_of(pass.sheet.components, [&](const sch_comp& component) {
        return plot_symbol(pass, *component.symbol, component.placement) && plot_symbol_box(pass, component) &&
               plot_attributes(pass, component);
    });
}

} // namespace quastell::schematic

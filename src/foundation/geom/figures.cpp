/*
 * Arcs are brought to one form on construction, with the start below the end and the bounding box
 * stored, and garc_set and garc_copy go through that constructor again.
 */
#include "foundation/geom/figures.h"

#include <utility>

namespace quastell {

garc::garc(Point centre, int radius, Angle start, Angle sweep)
    : circle_{centre, radius},
      start_(magnitude(start) > full_turn ? start % full_turn : start),
      end_((start_ + sweep) % full_turn) {
    if (sweep < no_turn)
        std::swap(start_, end_);
    // An arc across the x axis gets a negative start: 350 degrees with a sweep of 20 ends at 10,
    // so the start becomes -10.
    while (start_ >= end_)
        start_ -= full_turn;
    box_ = garc_box(*this);
}

void garc_set(garc& arc, Point centre, int radius, Angle start, Angle sweep) {
    arc = {centre, radius, start, sweep};
}

void garc_copy(garc& destination, const garc& source) {
    garc_set(destination, source.centre(), source.radius(), source.start(), source.sweep());
}

ArcEnds garc_ends(const garc& arc) {
    return {arc.point_at(arc.start()), arc.point_at(arc.end())};
}

Box garc_box(const garc& arc) {
    const ArcEnds ends = garc_ends(arc);
    Box box = Box::spanning(ends.start, ends.end);
    for (const Angle extreme : {no_turn, quarter_turn, half_turn, three_quarter_turn})
        if (arc.covers(extreme))
            box = box.including(arc.point_at(extreme));
    return box;
}

} // namespace quastell

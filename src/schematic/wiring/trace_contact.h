// What connectivity asks of traces: how near they come to a point, to a box and to each other, and whether they join.
#pragma once

#include "foundation/geom/nearest.h"
#include "schematic/model/settings.h"
#include "schematic/wiring/trace.h"

#include <cstdint>
#include <optional>

namespace quastell::schematic {

bool trc_is_end(const trace& subject, Point point);
Point trc_nearest_point(Point point, const trace& subject);
std::int64_t trc_point_dist_sq(Point point, const trace& subject);
bool trc_in_box(const trace& subject, const Box& box);

/// The same trace, or two with the same ends.
bool trc_same_geometry(const trace& a, const trace& b);

/// How near two traces come, `on_first` lying on `a`; nothing when they are the same trace.
std::optional<Approach> trc_closest_points(const trace& a, const trace& b);

/// `nothing_near` for the same trace.
std::int64_t trc_distance_sq(const trace& a, const trace& b);

/// The one or two points where they meet, else one where they come nearest; none for the same trace.
Meeting trc_intersections(const trace& a, const trace& b);

enum class Touch { none = 0, other_net = 1, same_net = 2 };

/// Two traces touch when they are no further apart than the thinner one is wide, and never beyond 12 units.
Touch trc_touch(const trace& a, const trace& b, const Settings& settings);

enum class Contact {
    end_on_middle = 0,
    /// Also for traces with the same ends, for the end of a bus on the middle of a wire, and for two nets that cross.
    none = 1,
    end_to_end = 2,
    /// The middles of two traces of one net. It takes a junction dot to join them.
    crossing = 3,
};

Contact trc_contact(const trace& a, const trace& b, const Settings& settings);

} // namespace quastell::schematic

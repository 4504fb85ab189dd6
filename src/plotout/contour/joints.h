// Where the outlines of two links of a chain meet.
#pragma once

#include "plotout/contour/contour.h"

namespace quastell::plotout {

/// On the outer side of a turn of this size or more the outline goes round the vertex, for a mitre would stick out.
inline constexpr Angle big_turn = eighth_turn;

/// A straight cut across the outer side of a smaller turn leaves no notch to speak of.
inline constexpr Angle notching_turn = degrees(8);

/// The turn at the end of a link, counted positive when that side is its outer one.
constexpr Angle outward_turn(const chain_link& link, Side hand) {
    return hand == Side::right ? link.turn : -link.turn;
}

/// Two links with the vertex between them.
struct Joint {
    Point start; ///< of the incoming link
    const chain_link& incoming;
    const chain_link& outgoing;
};

enum class Meeting {
    mitred,  ///< in one point that both outlines reach
    rounded, ///< nowhere near the vertex, or not within the links: the outline must go round the vertex
    missed,  ///< the same, because an offset line passes an offset circle by
};

struct JointOffset {
    Meeting meeting = Meeting::rounded;
    Point offset; ///< of a mitre, as `chain_link::offset` has it
};

/// Where the two right-hand outlines at that distance meet. At least one of the links is straight.
/// Between two straight links the answer holds for both sides.
JointOffset vertex_offset(const Joint& joint, int distance);

/// The same for the left-hand outlines of a line and an arc.
JointOffset vertex_offset_left(const Joint& joint, int distance);

} // namespace quastell::plotout

/*
 * Measures how two traces lie to each other and decides whether that makes a contact. The geometry
 * routine is chosen by which of the two are arcs; its closest approach is then held against the
 * trace widths, and `trc_contact` sorts what remains by ends, buses and data words.
 */
#include "schematic/wiring/trace_contact.h"

#include <algorithm>
#include <utility>

namespace quastell::schematic {
namespace {

constexpr int widest_touch = 12;

/// How two different traces come together, provided that they touch.
std::optional<Approach> touching(const trace& a, const trace& b, const Settings& settings) {
    // The narrower trace sets the limit, up to the cap: widths of 4 and 20 touch at a squared
    // distance of up to 16, two widths of 20 at up to 144.
    const std::int64_t reach =
        std::min({settings.trace_width(a.is_bus()), settings.trace_width(b.is_bus()), widest_touch});
    const std::optional<Approach> approach = trc_closest_points(a, b);
    return approach && approach->distance_sq <= reach * reach ? approach : std::nullopt;
}

/// A wire may branch off a bus, but a bus that stops on a wire is not part of it.
Contact end_resting_on(const trace& ending, const trace& passing) {
    return ending.is_bus() && !passing.is_bus() ? Contact::none : Contact::end_on_middle;
}

} // namespace

bool trc_is_end(const trace& subject, Point point) {
    const gline ends = subject.trc_ends();
    return point == ends.first() || point == ends.second();
}

Point trc_nearest_point(Point point, const trace& subject) {
    return subject.is_arc() ? gpnttoar(point, subject.arc()) : gpnttoln(point, subject.trc_ends());
}

std::int64_t trc_point_dist_sq(Point point, const trace& subject) {
    return subject.is_arc() ? gsqpntar(point, subject.arc()) : gsqpntln(point, subject.trc_ends());
}

bool trc_in_box(const trace& subject, const Box& box) {
    return subject.is_arc() ? garcibox(subject.arc(), box) : glninbox(subject.trc_ends(), box);
}

// Separate traces with equal ends count as well, such as one wire laid over another.
bool trc_same_geometry(const trace& a, const trace& b) {
    return trc_same(a, b) || a.trc_ends() == b.trc_ends();
}

std::optional<Approach> trc_closest_points(const trace& a, const trace& b) {
    if (trc_same(a, b))
        return std::nullopt;
    if (!a.is_arc())
        return b.is_arc() ? gsqlnarc_points(a.trc_ends(), b.arc()) : gsqlnln_points(a.trc_ends(), b.trc_ends());
    if (b.is_arc())
        return gsqarcar_points(a.arc(), b.arc());
    // The routine takes the line first, so the arguments are turned round and the points swapped
    // back. `trc_contact` relies on `on_first` lying on `a`.
    Approach approach = gsqlnarc_points(b.trc_ends(), a.arc());
    std::swap(approach.on_first, approach.on_second);
    return approach;
}

std::int64_t trc_distance_sq(const trace& a, const trace& b) {
    const std::optional<Approach> approach = trc_closest_points(a, b);
    return approach ? approach->distance_sq : nothing_near;
}

Meeting trc_intersections(const trace& a, const trace& b) {
    const std::optional<Approach> approach = trc_closest_points(a, b);
    return approach ? approach->contacts : Meeting();
}

// Goes by distance alone, so unlike `trc_contact` it also reports two separate traces that have
// the same ends.
Touch trc_touch(const trace& a, const trace& b, const Settings& settings) {
    if (!touching(a, b, settings))
        return Touch::none;
    return a.data_word() == b.data_word() ? Touch::same_net : Touch::other_net;
}

Contact trc_contact(const trace& a, const trace& b, const Settings& settings) {
    const std::optional<Approach> approach = trc_same_geometry(a, b) ? std::nullopt : touching(a, b, settings);
    if (!approach)
        return Contact::none;
    // The closest point has to coincide exactly with an end; a point one unit beside it counts as
    // the middle.
    const bool a_ends = trc_is_end(a, approach->on_first);
    const bool b_ends = trc_is_end(b, approach->on_second);
    if (a_ends && b_ends)
        return Contact::end_to_end;
    // Ends are judged before the nets, so a wire that stops on another is a contact even when
    // their data words differ.
    if (a_ends || b_ends)
        return a_ends ? end_resting_on(a, b) : end_resting_on(b, a);
    // Middle on middle counts only within one net; wires of different nets may cross without
    // contact.
    return a.data_word() == b.data_word() ? Contact::crossing : Contact::none;
}

} // namespace quastell::schematic

/*
 * Turns a placed pin into the lines and circles that draw it. The constructor finds the pin's
 * direction and fills `pieces_` at once, in drawing order, and `pin_shape_next` then only hands
 * them out. Pieces are laid out relative to the body end as if the pin pointed to the right, and
 * are rotated into place as they are added.
 */
#include "schematic/model/pin_shape.h"

namespace quastell::schematic {
namespace {

constexpr int gap_before_dot = 3;
constexpr int arrow_distance = 50;
constexpr int second_arrow_distance = 75;

// Any difference in y makes the pin count as upright, whatever its x values are. A pin whose two
// ends coincide gets `half_turn`.
Angle direction_of(const PlacedPin& pin) {
    if (pin.body.y == pin.connection.y)
        return pin.body.x < pin.connection.x ? no_turn : half_turn;
    return pin.body.y < pin.connection.y ? quarter_turn : three_quarter_turn;
}

} // namespace

PinShape::PinShape(const PlacedPin& pin, const PinSizes& sizes)
    : pin_(pin), sizes_(sizes), direction_(direction_of(pin)) {
    add_pieces();
}

void PinShape::add_pieces() {
    // Signals run to the right and downwards unless an arrow says otherwise.
    const bool on_input_side = direction_ == half_turn || direction_ == quarter_turn;
    switch (pin_.kind) {
    case PinKind::normal:
    case PinKind::bus:
        add_pin_line();
        break;
    case PinKind::dot:
        add_dot_and_line();
        break;
    case PinKind::clock:
        add_pin_line();
        add_clock_wedge();
        break;
    case PinKind::dot_clock:
        add_dot_and_line();
        add_clock_wedge();
        break;
    case PinKind::iec_in:
        add_pin_line();
        if (!on_input_side)
            add_inward_arrow();
        break;
    case PinKind::iec_out:
        add_pin_line();
        if (on_input_side)
            add_arrow(arrow_distance, no_turn);
        break;
    // One pin line and two arrows of two lines each make five pieces, which is all that `pieces_`
    // holds. A further piece needs a larger array.
    case PinKind::iec_bidirectional:
        add_pin_line();
        add_inward_arrow();
        add_arrow(second_arrow_distance, no_turn);
        break;
    case PinKind::iec_inv_in:
        add_negated_input();
        break;
    case PinKind::iec_inv_out:
        add_negated_output();
        break;
    case PinKind::iec_inv_clock:
        add_clock_wedge();
        add_negated_input();
        break;
    }
}

void PinShape::add_pin_line() {
    pieces_[count_++] = gline(pin_.body, pin_.connection);
}

void PinShape::add_dot_and_line() {
    const auto along = [&](int distance) {
        return pin_.body + rotate_point({gap_before_dot + distance, 0}, direction_);
    };
    // With a dot size of 17 the centre lies 20 from the body end, so the circle spans 3 to 37, and
    // the line starts at 37 where the circle ends.
    pieces_[count_++] = Circle{along(sizes_.dot), sizes_.dot};
    pieces_[count_++] = gline(along(2 * sizes_.dot), pin_.connection);
}

void PinShape::add_clock_wedge() {
    const int size = sizes_.clock;
    // The negative x puts the apex on the body's side of the pin's end, so the wedge lies inside
    // the symbol.
    add_line({0, -size}, {-size, 0}, direction_);
    add_line({0, size}, {-size, 0}, direction_);
}

void PinShape::add_inward_arrow() {
    // The half turn undoes the negative distance: the arrow still sits 50 out along the pin, but
    // its tip now faces the body.
    add_arrow(-arrow_distance, half_turn);
}

void PinShape::add_arrow(int distance, Angle turn) {
    const int size = sizes_.clock;
    // For a size of 17 and a distance of 50 the tip is at 58 and the tails are at 42. The second
    // arrow of a bidirectional pin, at 75, spans 67 to 83 and so stays clear of the inward one.
    const Point tip{distance + (size >> 1), 0};
    const Angle frame = (direction_ + turn) % full_turn;
    add_line({distance - (size >> 1), -size}, tip, frame);
    add_line({distance - (size >> 1), size}, tip, frame);
}

void PinShape::add_negated_input() {
    if (sizes_.iec_dots != 0)
        return add_dot_and_line();
    const Point apex{sizes_.inverter, sizes_.inverter >> 1};
    add_pin_line();
    // Only two sides are added, since the pin line itself serves as the base of the triangle.
    add_line({0, 0}, apex, negation_frame());
    add_line({apex.x, 0}, apex, negation_frame());
}

void PinShape::add_negated_output() {
    if (sizes_.iec_dots != 0)
        return add_dot_and_line();
    add_pin_line();
    add_line({0, sizes_.inverter >> 1}, {sizes_.inverter, 0}, negation_frame());
}

void PinShape::add_line(Point from, Point to, Angle frame) {
    pieces_[count_++] = gline(pin_.body + rotate_point(from, frame), pin_.body + rotate_point(to, frame));
}

/// Mirrored where that keeps the triangle above a level pin and to the left of an upright one.
Angle PinShape::negation_frame() const {
    if (direction_ <= quarter_turn)
        return direction_;
    // Mirroring takes the default apex {35, 17} of a pin that points left to {-35, 17}. A plain
    // half turn would give {-35, -17}, on the other side of the line.
    return rot_angle(direction_ == half_turn ? Rotation::mirrored : Rotation::mirrored_270);
}

} // namespace quastell::schematic

/*
 * Translates a symbol record to and from the packed bytes of a library member: four counts, the
 * size, then outline, pins, arcs and attributes without separators. The functions that append an
 * item and those that take one are pairs and must agree on the order and width of the fields, or
 * whatever follows is misread. While decoding, `Fields` keeps count of the bytes taken, and
 * `decode_symbol_record` asks at the end whether there were enough.
 */
#include "schematic/lookup/symbol_record.h"

#include "foundation/support/core/integers.h"

#include <algorithm>

namespace quastell::schematic {
namespace {

void append_point(std::string& bytes, Point point) {
    append_u16(bytes, point.x);
    append_u16(bytes, point.y);
}

void append_item(std::string& bytes, const OutlineItem& item) {
    append_point(bytes, item.point());
}

// 6 bytes: the point takes 4, kind and side one each.
void append_item(std::string& bytes, const SymbolPin& pin) {
    append_point(bytes, pin.body);
    append_u8(bytes, static_cast<int>(pin.kind));
    append_u8(bytes, static_cast<int>(pin.side));
}

// 13 bytes: 4 for the centre, 2 each for radius, start and sweep, and 3 for the ink.
void append_item(std::string& bytes, const SymbolArc& arc) {
    append_point(bytes, arc.centre);
    append_u16(bytes, arc.radius);
    append_u16(bytes, arc.start.units);
    append_u16(bytes, arc.sweep.units);
    append_u8(bytes, arc.ink.colour);
    append_u8(bytes, arc.ink.width_flag);
    append_u8(bytes, static_cast<int>(arc.ink.style));
}

// 16 bytes. The pool offsets have 16 bits, so a text must begin at 65535 or below in its pool.
void append_item(std::string& bytes, const AttributeItem& attribute) {
    append_point(bytes, attribute.layout.position);
    append_point(bytes, attribute.layout.reference);
    append_u16(bytes, attribute.layout.size);
    append_u8(bytes, attribute.layout.colour);
    append_u8(bytes, attribute.layout.flags());
    append_u16(bytes, to_int(attribute.name_offset));
    append_u16(bytes, to_int(attribute.value_offset));
}

template <class Item>
void append_items(std::string& bytes, const std::vector<Item>& items) {
    for (const Item& item : items)
        append_item(bytes, item);
}

/// Takes the fields of a record one after the other.
class Fields {
public:
    explicit Fields(ConstBytes bytes) : bytes_(bytes) {}

    std::uint8_t byte() { return read_u8(bytes_, advance(1)); }
    std::uint16_t word() { return read_u16(bytes_, advance(2)); }
    std::int16_t number() { return read_i16(bytes_, advance(2)); }
    // Braces evaluate from left to right, so x is taken before y. Parentheses would not promise
    // that order; the other initialisers here rely on it too.
    Point point() { return {number(), number()}; }

    // Having taken exactly the last byte is fine. The count never goes back, so one question at
    // the end covers the earlier reads.
    bool ran_out() const { return taken_ > bytes_.size(); }

private:
    // Gives the offset before the step: at 4, a word is read from 4 and the next field from 6.
    std::size_t advance(std::size_t width) { return std::exchange(taken_, taken_ + width); }

    ConstBytes bytes_;
    std::size_t taken_ = 0;
};

OutlineItem take_outline_item(Fields& fields) {
    return {.x = fields.number(), .y = fields.number()};
}

SymbolPin take_pin(Fields& fields) {
    // The point comes first in the bytes but last in the initialiser, which must follow the order
    // of the members, so it is taken beforehand.
    const Point body = fields.point();
    return {.kind = PinKind{fields.byte()}, .side = Side{fields.byte()}, .body = body};
}

// The start is taken as signed and the sweep as unsigned, so a sweep of 0x8000 or more does not
// turn negative.
SymbolArc take_arc(Fields& fields) {
    return {.centre = fields.point(),
            .radius = fields.word(),
            .start = Angle{fields.number()},
            .sweep = Angle{fields.word()},
            .ink = {.colour = fields.byte(), .width_flag = fields.byte(), .style = LineStyle{fields.byte()}}};
}

AttributeItem take_attribute(Fields& fields) {
    AttributeLayout layout{
        .position = fields.point(), .reference = fields.point(), .size = fields.word(), .colour = fields.byte()};
    layout.set_flags(fields.byte());
    return {.layout = layout, .name_offset = fields.word(), .value_offset = fields.word()};
}

template <class Item>
std::vector<Item> take_items(Fields& fields, int count, Item (*take)(Fields&)) {
    std::vector<Item> items;
    // Stops once the bytes have run out, so a false count of 65535 in a short member does not
    // build that many items.
    while (to_int(items.size()) < count && !fields.ran_out())
        items.push_back(take(fields));
    return items;
}

// The enums are made from raw bytes, which cannot be negative, so the upper bound is enough.
bool is_drawable(const SymbolPin& pin) {
    return static_cast<int>(pin.kind) < pin_kinds && static_cast<int>(pin.side) < sides;
}

} // namespace

std::string encode_symbol_record(const lb_symbol_record& record) {
    std::string bytes;
    // Counts and size make 12 bytes. Two outline items and one pin bring the record to 12 + 8 + 6
    // = 26.
    for (const auto count : {record.outline.size(), record.pins.size(), record.arcs.size(), record.attributes.size()})
        append_u16(bytes, to_int(count));
    append_u16(bytes, record.size.width);
    append_u16(bytes, record.size.height);
    append_items(bytes, record.outline);
    append_items(bytes, record.pins);
    append_items(bytes, record.arcs);
    append_items(bytes, record.attributes);
    return bytes;
}

std::optional<lb_symbol_record> decode_symbol_record(ConstBytes member) {
    Fields fields(member);
    const int outline_count = fields.word();
    const int pin_count = fields.word();
    const int arc_count = fields.word();
    const int attribute_count = fields.word();
    // The initialisers run in the order written, which has to be that of the bytes: size first,
    // attributes last.
    lb_symbol_record record{.size = {fields.number(), fields.number()},
                            .outline = take_items(fields, outline_count, take_outline_item),
                            .pins = take_items(fields, pin_count, take_pin),
                            .arcs = take_items(fields, arc_count, take_arc),
                            .attributes = take_items(fields, attribute_count, take_attribute)};
    // Bytes left over behind the last item are accepted.
    if (fields.ran_out() || !std::all_of(record.pins.begin(), record.pins.end(), is_drawable))
        return std::nullopt;
    return record;
}

} // namespace quastell::schematic

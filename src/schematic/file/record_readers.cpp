/*
 * Reads the records for components, texts, junction dots and traces, and puts each finished item
 * into its list or store. Fields are consumed strictly in file order, so the order of the reads is
 * part of the format. Traces of all three layouts end in the same tail and pass through `enter`. A
 * bad field throws out of the reader, and whatever was entered before it stays.
 */
#include "schematic/file/record_readers.h"

#include "foundation/support/core/integers.h"
#include "schematic/file/symbol_reader.h"
#include "schematic/model/attribute_search.h"

namespace quastell::schematic {
namespace {

Point read_point(scanner& source) {
    // Braces guarantee that x is read before y; as arguments of an ordinary function call, the two
    // reads could happen in either order.
    return {read_signed(source, blank), read_signed(source, blank)};
}

Rotation read_rotation(scanner& source) {
    const int code = read_signed(source, blank);
    require_field(code >= 0 && code < rotation_codes);
    return static_cast<Rotation>(code);
}

TraceClass read_class(scanner& source) {
    const auto trace_class = static_cast<TraceClass>(read_signed(source, blank));
    require_field(trace_class == TraceClass::connection || trace_class == TraceClass::drawing);
    return trace_class;
}

/// The three fields that every trace ends with.
struct TraceTail {
    TraceValues values;
    int kind_code = 0;
};

// The last field packs the kind into its low four bits and two flags above them, of which at most
// one may be set. For 0x24 the kind is 4, horizontal, and the flag 0x20 moves up two places to
// 0x80. The caller names the separators, since a group item may end differently from a line.
TraceTail read_tail(scanner& source, const Separators& end) {
    constexpr int kind_bits = 0x0F;
    constexpr int editor_flags = 0x30;
    const std::uint16_t data_word = read_unsigned(source, blank);
    const std::uint8_t flags = low_byte(read_unsigned(source, blank));
    const int code = read_unsigned(source, end);
    require_field((code & editor_flags) != editor_flags);
    return {{data_word, flags, low_byte((code & editor_flags) << 2)}, code & kind_bits};
}

/// The direction of an item of an `*LT` group. The two upright ones may also be given as the kinds themselves.
TraceKind direction_of(int code) {
    constexpr struct {
        KindCode code;
        TraceKind kind;
    } directions[] = {
        {KindCode::horizontal, TraceKind::horizontal},
        {KindCode::vertical, TraceKind::vertical},
        {KindCode::rising, TraceKind::rising},
        {KindCode::falling, TraceKind::falling},
    };
    for (const auto& direction : directions)
        if (code == static_cast<int>(direction.code))
            return direction.kind;
    // The table has been searched first, so a code found there never gets this far. What is left
    // counts as a kind itself, and kinds other than the two upright ones are refused.
    const auto kind = static_cast<TraceKind>(code);
    require_field(kind == TraceKind::horizontal || kind == TraceKind::vertical);
    return kind;
}

void enter(TraceStore& traces, trace made) {
    if (made.is_indexed_kind()) {
        const Span span = made.span();
        // Each field fits 16 bits alone, but the sum with the origin may not: 32000 + 1000 is
        // refused. Traces of kinds that are not indexed skip this test.
        require_field(fits16(span.line) && fits16(span.start) && fits16(span.end));
    }
    traces.trc_enter(made);
}

void read_segment(scanner& source, TraceStore& traces, Point origin) {
    const TraceClass trace_class = read_class(source);
    const gline ends{origin + read_point(source), origin + read_point(source)};
    // Just the values of the tail are used; `trc_make` gets the ends and no kind, so the kind bits
    // of the last field have no effect.
    enter(traces, traces.trc_make({ends, trace_class, read_tail(source, blank_or_line_end).values}));
}

void read_arc(scanner& source, TraceStore& traces, Point origin) {
    const TraceClass trace_class = read_class(source);
    // The arc is finished in a statement of its own because its fields precede the tail, and the
    // arguments of one call have no fixed order.
    const garc arc{origin + read_point(source), read_unsigned(source, blank), Angle{read_signed(source, blank)},
                   Angle{read_signed(source, blank)}};
    enter(traces, traces.trc_make_arc(arc, trace_class, read_tail(source, blank_or_line_end).values));
}

void read_group(scanner& source, TraceStore& traces, Point origin) {
    const TraceClass trace_class = read_class(source);
    const int line = read_signed(source, blank_or_line_end);
    // The class and the line hold for the whole group, while each item brings its own span and
    // direction. A group has at least one item, and the separator behind an item tells whether
    // another follows.
    do {
        const Span span{line, read_signed(source, blank), read_signed(source, blank)};
        const TraceTail tail = read_tail(source, item_end);
        const gline ends = ends_of(direction_of(tail.kind_code), span);
        enter(traces, traces.trc_make({{origin + ends.first(), origin + ends.second()}, trace_class, tail.values}));
    } while (source.scan_separator() != ';');
}

} // namespace

void comp_read(Sheet& sheet, scanner& source, FileVersion version) {
    // The component is built up locally and appended last, so a failure in its attributes adds
    // nothing to `sheet.components`. Its symbol must already be loaded, or the record is a bad
    // field; symbol records therefore have to come before the components that use them.
    const Placement placement{read_point(source), read_rotation(source)};
    std::optional<sch_comp> component =
        comp_new(sheet, sch_read_field(source, line_end, longest_symbol_name), placement);
    require_field(component.has_value());
    attr_list_read(source, read_rules(sheet, version), component->attributes);
    attr_mark_outside(component->attributes, component->symbol->rectangle(), sheet.appearance);
    comp_attr_box(*component, sheet.appearance);
    comp_append(sheet.components, std::move(*component));
}

void text_read(scanner& source, TextList& list) {
    // Designated initialisers run in the order written, which is the order of the fields in the
    // record. Regrouping them would assign the wrong fields.
    TextItem item{
        .position = read_point(source),
        .size = read_unsigned(source, blank),
        .colour = low_byte(read_signed(source, blank)),
        .angle = Angle{read_signed(source, blank)},
        .anchor = anchor_from(read_signed(source, blank)),
        .content = TextBlock(read_token(source, line_end, longest_text)),
    };
    text_add(list, std::move(item));
}

void pad_read_v(scanner& source, PadStore& pads, Point origin) {
    const int x = read_signed(source, blank_or_line_end);
    do {
        const Point position = origin + Point{x, read_signed(source, blank)};
        // The range is tested after the origin is added: x 100 with an origin at 32700 gives
        // 32800, a bad field. The dots before it in the group are already entered.
        require_field(fits16(position.x) && fits16(position.y));
        pad_data data{read_unsigned(source, blank), low_byte(read_signed(source, blank))};
        if (read_signed(source, item_end) != 0)
            data.flags |= pad_data::second_flag;
        pad dot = pads.pad_make(position, data);
        pads.pad_enter(dot);
    } while (source.scan_separator() != ';');
}

void lines_read(scanner& source, TraceStore& traces, Point origin) {
    // The second letter is consumed here. Anything but V or A, such as the T of `*LT`, is read as
    // a group.
    switch (to_upper(char_of(source.scan_getc()))) {
    case 'V':
        return read_segment(source, traces, origin);
    case 'A':
        return read_arc(source, traces, origin);
    default:
        return read_group(source, traces, origin);
    }
}

} // namespace quastell::schematic

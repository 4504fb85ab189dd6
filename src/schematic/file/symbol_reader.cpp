#include "schematic/file/symbol_reader.h"

#include "foundation/app/tokens.h"
#include "foundation/support/core/integers.h"
#include "schematic/model/sheet.h"

namespace quastell::schematic {
namespace {

constexpr Separators comma_or_line_end = ",\n";
constexpr Separators comma_or_list_end = ",;";

/// Calls `read_item` with the first value of each item. The list ends with the ';' behind the last value of an item,
/// or with one that stands where an item would begin.
void read_list(scanner& source, FunctionRef<void(int first_value)> read_item) {
    do {
        const std::string_view token = sch_read_field(source, comma_or_line_end);
        if (token.starts_with(';'))
            return;
        require_field(source.scan_separator() == ',');
        read_item(signed_field(token));
    } while (source.scan_separator() != ';');
}

template <class Code>
Code one_of(int count, int value) {
    require_field(value >= 0 && value < count);
    return static_cast<Code>(value);
}

SymbolArc counter_clockwise(SymbolArc arc) {
    if (arc.sweep < no_turn) {
        arc.start = (arc.start + arc.sweep) % full_turn;
        arc.sweep = -arc.sweep;
    }
    return arc;
}

} // namespace

std::string sym_read_name(scanner& source) {
    return normalize_token(sch_read_field(source, blank_or_line_end, longest_symbol_name));
}

Size sym_read_size(scanner& source) {
    return {read_signed(source, blank), read_signed(source, line_end)};
}

void sym_read_outline(scanner& source, FunctionRef<void(const OutlineItem&)> take) {
    read_list(source, [&](int x) {
        OutlineItem item{.x = wrap16(x)};
        // The y of a marker is a set of bits, which may be written without a sign.
        item.y = wrap16(item.is_marker() ? read_unsigned(source, comma_or_list_end)
                                         : read_signed(source, comma_or_list_end));
        take(item);
    });
}

void sym_read_pins(scanner& source, FunctionRef<void(const SymbolPin&)> take) {
    read_list(source, [&](int kind) {
        take({.kind = one_of<PinKind>(pin_kinds, kind),
              .side = one_of<Side>(sides, read_unsigned(source, comma)),
              .body = {read_signed(source, comma), read_signed(source, comma_or_list_end)}});
    });
}

void sym_read_arcs(scanner& source, FunctionRef<void(const SymbolArc&)> take) {
    read_list(source, [&](int centre_x) {
        take(counter_clockwise({
            .centre = {centre_x, read_signed(source, comma)},
            .radius = read_unsigned(source, comma),
            .start = Angle{read_signed(source, comma)},
            .sweep = Angle{wrap16(read_unsigned(source, comma))},
            .ink = {.colour = low_byte(read_signed(source, comma)),
                    .width_flag = low_byte(read_signed(source, comma)),
                    .style = static_cast<LineStyle>(low_byte(read_signed(source, comma_or_list_end)))},
        }));
    });
}

SymbolDraft sym_read_body(scanner& source, const ReadRules& rules) {
    SymbolDraft draft{.size = sym_read_size(source)};
    const auto add = [&](const auto& item) { draft.add(item); };
    sym_read_outline(source, add);
    sym_read_pins(source, add);
    sym_read_arcs(source, add);
    AttributeLines lines(source, rules);
    while (std::optional<sch_attr> attribute = lines.attr_read_line())
        draft.attributes.push_back(std::move(*attribute));
    return draft;
}

ReadRules read_rules(const Sheet& sheet, FileVersion version) {
    return {.version = version, .old_attr_as_is = sheet.old_attr_as_is, .cell_rows = sheet.appearance.cell.rows};
}

void sym_parse_body(Sheet& sheet, scanner& source, std::string_view name, FileVersion version) {
    if (const SymbolDraft draft = sym_read_body(source, read_rules(sheet, version)); !draft.empty())
        sym_define(sheet, name, draft);
}

void sym_read_record(Sheet& sheet, scanner& source, FileVersion version) {
    const std::string name = sym_read_name(source);
    sym_parse_body(sheet, source, name, version);
}

OwnedSymbol sym_read_anon(Sheet& sheet, scanner& source, FileVersion version) {
    const std::string name = sym_read_name(source);
    return sym_build(sheet, name, sym_read_body(source, read_rules(sheet, version)));
}

} // namespace quastell::schematic

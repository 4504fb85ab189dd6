/*
 * Parses attribute lines and finds the end of an attribute list. `attr_read_fields` does the
 * parsing for both ways in: `AttributeLines`, which goes on until the list ends, and
 * `attr_record_read`, which insists on one line. A bad field throws, and attributes already pushed
 * stay in the list.
 */
#include "schematic/file/attribute_reader.h"

#include "foundation/support/core/integers.h"

#include <string>

namespace quastell::schematic {
namespace {

constexpr Separators blank_or_list_end = " ;*";
constexpr Separators equals_or_line_end = "=\n";

std::string read_name(scanner& source) {
    std::string name(read_token(source, equals_or_line_end, longest_text));
    // Reading on for an '=' would swallow the records that follow.
    require_field(source.scan_separator() == '=');
    return name;
}

/// Turns the size of a whole character cell into that of a capital.
void convert_cell_size(AttributeLayout& layout, int cell_rows) {
    // Must come before the size is converted, as the shift uses the old one: a size of 26 with 14
    // rows moves x by 52 / 13 = 4. `cell_rows` must not be 1.
    layout.position.x += static_cast<int>(truncated_div(wrap_u16(2 * layout.size), cell_rows - 1));
    layout.size = wrap_u16(layout.size * 1000 / stroke_font::usual_height_factor);
}

} // namespace

std::optional<sch_attr> attr_read_fields(scanner& source, const ReadRules& rules) {
    const std::string_view first = read_token(source, blank_or_list_end);
    if (source.scan_separator() != ' ')
        return std::nullopt;
    AttributeLayout layout;
    // Braces are evaluated from left to right, which keeps the fields in file order. It also turns
    // `first` into a number before the next read ends its view.
    layout.position = {signed_field(first), read_signed(source, blank)};
    layout.reference = {read_signed(source, blank), read_signed(source, blank)};
    layout.size = read_unsigned(source, blank);
    layout.colour = low_byte(read_signed(source, blank));
    layout.set_flags(read_signed(source, blank));
    if (!rules.old_attr_as_is && rules.version.has_cell_sized_attributes())
        convert_cell_size(layout, rules.cell_rows);
    const std::string name = read_name(source);
    return sch_attr(layout, name, read_token(source, line_end, longest_text));
}

std::optional<sch_attr> AttributeLines::attr_read_line() {
    std::optional<sch_attr> attribute = ended_ ? std::nullopt : attr_read_fields(source_, rules_);
    ended_ = !attribute;
    // In an early file the ';' may close the list from behind the last value: `10k;` gives `10k`.
    // That attribute is still returned, and `ended_` makes the next call give nothing without
    // touching the scanner.
    if (attribute && rules_.version.has_early_layout() && attribute->value().ends_with(';')) {
        attribute->attr_set_text(attribute->name(), attribute->value().substr(0, attribute->value().size() - 1));
        ended_ = true;
    }
    return attribute;
}

void attr_list_read(scanner& source, const ReadRules& rules, AttributeList& list) {
    AttributeLines lines(source, rules);
    while (std::optional<sch_attr> attribute = lines.attr_read_line())
        list.list_push(std::move(*attribute));
}

void attr_record_read(scanner& source, const ReadRules& rules, AttributeList& list) {
    std::optional<sch_attr> attribute = attr_read_fields(source, rules);
    if (!attribute)
        throw ReadError{ReadStatus::end_of_list};
    list.list_push(std::move(*attribute));
}

} // namespace quastell::schematic

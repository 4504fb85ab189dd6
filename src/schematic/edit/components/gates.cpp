#include "schematic/edit/components/gates.h"

#include "foundation/support/text/ascii.h"
#include "foundation/support/text/convert.h"
#include "schematic/edit/components/own_attributes.h"
#include "schematic/model/attribute_search.h"

#include <algorithm>

namespace quastell::schematic {
namespace {

constexpr std::string_view gate_count_name = "PARTS";
constexpr std::string_view first_gate_name = "GATE1";

const sch_attr* symbol_attribute(const sch_comp& component, std::string_view name) {
    return attr_find_name(component.symbol->attributes(), name);
}

/// How many letters the gates of this component are ahead of A, B, C.
int letter_shift(const sch_comp& component) {
    return code_of(comp_gate1(component).value_or('A')) - 'A';
}

std::string with_gate_letter(std::string package, const sch_comp& component, int gate) {
    if (gate != 0)
        gate_suffix_add(package, gate + letter_shift(component));
    return package;
}

} // namespace

void gate_suffix_add(std::string& text, int letter_number) {
    if (letter_number != 0)
        text += char_of('A' + letter_number - 1);
}

int gate_suffix_take(std::string& text) {
    if (text.empty() || !is_upper(text.back()))
        return 0;
    const int letter_number = text.back() - 'A' + 1;
    text.pop_back();
    return letter_number;
}

const sch_attr* comp_attr_lookup(const sch_comp& component, std::string_view name) {
    const sch_attr* own = attr_find_name(component.attributes, name);
    return own ? own : symbol_attribute(component, name);
}

std::optional<char> comp_gate1(const sch_comp& component) {
    const sch_attr* first_gate = comp_attr_lookup(component, first_gate_name);
    return first_gate && !first_gate->value().empty() ? std::optional(first_gate->value().front()) : std::nullopt;
}

int sym_parts(const sch_comp& component) {
    const sch_attr* gate_count = symbol_attribute(component, gate_count_name);
    return gate_count ? CVTATOI(gate_count->value()).value : 1;
}

int comp_next_gate(const Sheet& sheet, const sch_comp& component) {
    const int gates = sym_parts(component);
    if (gates < 2)
        return 0;
    const auto placed = std::count_if(sheet.components.begin(), sheet.components.end(),
                                      [&](const sch_comp& other) { return other.symbol == component.symbol; });
    return static_cast<int>(placed % gates) + 1;
}

int comp_gate(const sch_comp& component) {
    const sch_attr* reference = attr_find_name(component.attributes, refdes_name);
    if (!reference || sym_parts(component) < 2)
        return 0;
    std::string text(reference->value());
    const int letter_number = gate_suffix_take(text);
    return letter_number != 0 ? letter_number - letter_shift(component) : 0;
}

bool comp_set_gate(sch_comp& component, int gate) {
    sch_attr* reference = attr_find_name(component.attributes, refdes_name);
    const bool inherited = reference == nullptr;
    if (inherited) {
        const sch_attr* of_symbol = symbol_attribute(component, refdes_name);
        if (!of_symbol)
            return false;
        reference = &comp_own_attr(component, *of_symbol);
    }

    std::string package(reference->value());
    gate_suffix_take(package);
    const bool has_fixed_pins = symbol_attribute(component, pin_number_name) != nullptr;
    const bool gets_letter = inherited && !has_fixed_pins;
    reference->attr_set_text(refdes_name, gets_letter ? with_gate_letter(package, component, gate) : package);
    return !has_fixed_pins;
}

void comp_renumber_gate(const Sheet& sheet, sch_comp& component) {
    sch_attr* reference = attr_find_name(component.attributes, refdes_name);
    const sch_attr* of_symbol = symbol_attribute(component, refdes_name);
    if (!reference || !of_symbol)
        return;
    const int gate = comp_next_gate(sheet, component);
    reference->attr_set_text(refdes_name, with_gate_letter(std::string(of_symbol->value()), component, gate));
}

} // namespace quastell::schematic

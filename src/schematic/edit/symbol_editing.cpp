#include "schematic/edit/symbol_editing.h"

#include "foundation/app/tokens.h"
#include "schematic/edit/attribute_editing.h"

namespace quastell::schematic {
namespace {

std::optional<std::string> ask_for_name(Host& host) {
    switch (host.choose_symbol_name()) {
    case SymbolChoice::typed:
        return host.input_symbol_name();
    case SymbolChoice::from_list:
        return host.sel_symbol_name();
    case SymbolChoice::under_pointer:
        return host.pick_symbol();
    case SymbolChoice::cancelled:
        break;
    }
    return std::nullopt;
}

} // namespace

SymbolDraft sym_to_working(const sch_symbol& symbol) {
    return {.size = symbol.size(),
            .outline = {symbol.outline().begin(), symbol.outline().end()},
            .pins = {symbol.pins().begin(), symbol.pins().end()},
            .arcs = {symbol.arcs().begin(), symbol.arcs().end()},
            .attributes = {symbol.attributes().begin(), symbol.attributes().end()}};
}

std::optional<std::string> sym_choose_name(Host& host) {
    const std::string name = normalize_token(ask_for_name(host).value_or("")).substr(0, longest_symbol_name);
    return name.empty() ? std::nullopt : std::optional(name);
}

sch_comp* comp_add(Sheet& sheet, std::string_view symbol_name, const Placement& placement) {
    std::optional<sch_comp> component = comp_new(sheet, symbol_name, placement);
    if (!component)
        return nullptr;
    comp_attr_box(*component, sheet.appearance);
    return &comp_append(sheet.components, std::move(*component));
}

sch_comp comp_copy(const sch_comp& source) {
    sch_comp copy{source.symbol, source.placement, AttributeList(source.attributes.pool()), source.attribute_box};
    attr_list_copy(copy.attributes, source.attributes);
    return copy;
}

} // namespace quastell::schematic

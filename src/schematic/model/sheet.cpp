/*
 * Sets up a sheet, empties it, and puts symbol definitions and new components together from its
 * pools. A definition goes from a `SymbolDraft` through `sym_build` into the sheet's symbol list,
 * where `comp_new` looks it up by name. Components point to the listed symbol, which dictates the
 * order of steps when symbols are replaced or cleared.
 */
#include "schematic/model/sheet.h"

#include "schematic/model/attribute_geometry.h"

#include <algorithm>

namespace quastell::schematic {

// `appearance` reads the member `settings`, as `setup` has been moved from by then. This relies on
// `settings` being declared first in `Sheet`.
Sheet::Sheet(Settings setup, const glyph_cell& font_cell, Host& program)
    : host(program), settings(std::move(setup)), appearance{.cell = font_cell, .narrow = settings.narrow_text != 0} {
    // Must precede `default_sheet`, which snaps its corner to this grid. A negative step becomes
    // 1.
    if (settings.grid != 0)
        grid.grid_set(std::max(settings.grid, 1));
    default_sheet(*this);
}

void sch_clear(Sheet& sheet) {
    // Components go before the symbols that they point to.
    sheet.components.clear();
    sheet.symbols.sym_free_all();
    sheet.attributes.clear();
    sheet.texts.clear();
    sheet.traces.trc_clear_all();
    sheet.pads.pad_clear();
    sheet.next_net_number = 0;
}

void sheet_set(Sheet& sheet, Paper paper, Orientation orientation, Point lower_left) {
    const Size size = sheet_size(sheet.settings.paper_sizes, paper, orientation);
    sheet.corners = {lower_left, lower_left + Point{size.width, size.height}};
}

void default_sheet(Sheet& sheet) {
    const Size size = sheet_size(sheet.settings.paper_sizes, Paper::custom);
    // For 5846 by 4133 the lower left corner is {-2923, -2066} before the host snaps it.
    const auto centred = [&](int length) { return sheet.host.snap_hook(-(length >> 1), sheet.grid.grid_get()); };
    sheet_set(sheet, Paper::custom, Orientation::landscape, {centred(size.width), centred(size.height)});
}

OwnedSymbol sym_build(Sheet& sheet, std::string_view name, const SymbolDraft& draft) {
    AttributeList attributes(sheet.pools.attributes);
    for (const sch_attr& attribute : draft.attributes)
        attributes.list_append(attribute);
    attr_mark_outside(attributes, Box::spanning({}, {draft.size.width, draft.size.height}), sheet.appearance);
    return sheet.pools.symbols.make(name, draft, std::move(attributes));
}

const sch_symbol& sym_define(Sheet& sheet, std::string_view name, const SymbolDraft& draft) {
    // Built before anything is changed, so that running out of memory here leaves the old
    // definition in use.
    OwnedSymbol symbol = sym_build(sheet, name, draft);
    if (const sch_symbol* replaced = sheet.symbols.sym_find(name)) {
        sheet.host.note_symbol_load();
        // The components must be moved to the new symbol while the old one still exists. The next
        // statement drops the owner that `sym_list_remove` returns, and the old symbol with it.
        sym_replace(sheet.components, *replaced, symbol.get(), sheet.host);
        sheet.symbols.sym_list_remove(*replaced);
    }
    return sheet.symbols.sym_list_insert(std::move(symbol));
}

std::optional<sch_comp> comp_new(Sheet& sheet, std::string_view symbol_name, const Placement& placement) {
    const sch_symbol* const symbol = sheet.symbols.sym_find(symbol_name);
    if (!symbol)
        return std::nullopt;
    return sch_comp{.symbol = symbol, .placement = placement, .attributes = AttributeList(sheet.pools.attributes)};
}

} // namespace quastell::schematic

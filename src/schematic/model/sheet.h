// One schematic sheet, with everything on it and the pools that its records come from.
//
//     Sheet sheet(setup_read(host), font.cell(), host);
//     if (sch_load(sheet, path) == ReadStatus::ok) ...
//
// Lengths are in 1/500 inch. A sheet that is full raises `error_out_of_memory`.
#pragma once

#include "schematic/index/cnode.h"
#include "schematic/model/appearance.h"
#include "schematic/model/component.h"
#include "schematic/model/host.h"
#include "schematic/model/settings.h"
#include "schematic/model/snap_grid.h"
#include "schematic/model/text_item.h"
#include "schematic/model/version.h"
#include "schematic/wiring/pad_store.h"
#include "schematic/wiring/trace_store.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quastell::schematic {

struct SheetPools {
    AttributeList::RecordPool attributes{48};
    SymbolPool symbols{16};
    ComponentList::RecordPool components{40};
    TextList::RecordPool texts{56};
};

/// Can be loaded again and again. Handles, and records that were taken out of it, must not outlive it.
struct Sheet {
    /// An empty sheet of the custom size, centred on the origin.
    Sheet(Settings setup, const glyph_cell& font_cell, Host& program);
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    Host& host;
    Settings settings;
    Appearance appearance;

    /// The header. A file without one leaves the corners and the grid as they were.
    FileVersion version = first_version;
    std::int32_t model_stamp = 0;
    Box corners;
    SnapGrid grid{host};
    /// The hierarchy that the sheet is part of; empty for none.
    std::string hierarchy_file;

    /// Whether the host is spared the question about the texts of an old file, and its last answer.
    bool old_version_no_ask = false;
    bool old_attr_as_is = true;

    SheetPools pools;
    CnodePool cnodes{host};

    SymbolList symbols;
    ComponentList components{pools.components};
    /// Labels and other attributes of the sheet itself, those of a file last to first.
    AttributeList attributes{pools.attributes};
    TextList texts{pools.texts};
    TraceStore traces{cnodes, host};
    PadStore pads{cnodes, host, settings};

    /// The number that the next new net gets.
    int next_net_number = 0;

    /// The ink that the outline drawn last ended with.
    Ink outline_ink;
};

/// Takes everything off the sheet and restarts the net numbers. The header stays.
void sch_clear(Sheet& sheet);

void sheet_set(Sheet& sheet, Paper paper, Orientation orientation, Point lower_left);
void default_sheet(Sheet& sheet);

/// A definition that is in no list.
OwnedSymbol sym_build(Sheet& sheet, std::string_view name, const SymbolDraft& draft);

/// Loads a definition under the name, which is normalised already. One of the same name gives way to it, and hands
/// its components over.
const sch_symbol& sym_define(Sheet& sheet, std::string_view name, const SymbolDraft& draft);

/// A component without attributes that is not on the sheet yet; nothing when no symbol of exactly that name is loaded.
std::optional<sch_comp> comp_new(Sheet& sheet, std::string_view symbol_name, const Placement& placement);

} // namespace quastell::schematic

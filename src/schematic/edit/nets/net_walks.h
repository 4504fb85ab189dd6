// Visiting the traces, neighbours, pins and labels of a net.
// A walk goes on while its visitor answers true, and gives false when the visitor ended it. Walks may nest.
#pragma once

#include "schematic/edit/nets/net_set.h"
#include "schematic/model/sheet.h"

#include <optional>
#include <string_view>

namespace quastell::schematic {

/// Visits all wires and buses in the order in which a search meets them.
bool sweep_connections(Sheet& sheet, TraceVisitor visit);

/// The trace of the net that `sweep_connections` meets first.
std::optional<trace> net_find_trace(Sheet& sheet, int net);

/// The net that a pin or a label at this point belongs to.
std::optional<int> net_at_point(Sheet& sheet, Point point);

/// Visits `start`, then the traces of its net that are joined to it, however indirectly. Each one gets the flood
/// mark, and a later flood does not enter a marked trace. The visitor may renumber traces, but must not remove any.
bool net_flood(Sheet& sheet, const trace& start, TraceVisitor visit);

/// The same flood, but what is visited are the traces of other nets that touch it, once for each contact.
bool net_neighbours(Sheet& sheet, const trace& start, TraceVisitor visit);

/// The two floods from `net_find_trace`; false for a net without traces.
bool net_flood_net(Sheet& sheet, int net, TraceVisitor visit);
bool net_neighbours_net(Sheet& sheet, int net, TraceVisitor visit);

void net_clear_marks(Sheet& sheet);

/// These take every trace with the number, joined or not, and need no marks. What touches two of them comes twice.
bool net_each_trace(Sheet& sheet, int net, TraceVisitor visit);
bool net_each_neighbour(Sheet& sheet, int net, TraceVisitor visit);
bool net_pins(Sheet& sheet, int net, PinVisitor visit);

/// The sheet's attributes that lie on the net, or on a net of the set; with a key, only those of that name.
bool net_attrs(Sheet& sheet, int net, FunctionRef<bool(sch_attr&)> visit);
bool net_attrs_key(Sheet& sheet, int net, std::optional<std::string_view> key, FunctionRef<bool(sch_attr&)> visit);
bool net_set_attrs(Sheet& sheet, NetSet& set, FunctionRef<bool(net_set_node&, sch_attr&)> visit);
bool net_set_attrs_key(Sheet& sheet, NetSet& set, std::optional<std::string_view> key,
                       FunctionRef<bool(net_set_node&, sch_attr&)> visit);

} // namespace quastell::schematic

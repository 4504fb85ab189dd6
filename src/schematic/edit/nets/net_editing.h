// Joining nets, and splitting them into the parts that hang together.
#pragma once

#include "schematic/edit/nets/net_set.h"
#include "schematic/model/sheet.h"

namespace quastell::schematic {

/// Gives both nets the smaller number, which is the result. The larger is given back if it was drawn last.
int net_merge(Sheet& sheet, int net, int other_net);

/// The same for all nets of a set. An empty set gives `net_number_limit`.
int net_merge_set(Sheet& sheet, const NetSet& set);

/// Gives each connected part of the net a number of its own; that of `net_find_trace` keeps the one it has.
/// No flood marks are left.
void net_split(Sheet& sheet, int net);

/// Splits every net, and numbers the results without gaps.
void net_rebuild(Sheet& sheet);

} // namespace quastell::schematic

// Net sets: short lists of net numbers, for a caller that collects several nets.
#pragma once

#include "foundation/support/core/function_ref.h"
#include "schematic/model/record_list.h"

namespace quastell::schematic {

struct net_set_node {
    int net = 0;
};

/// The number added last comes first.
using NetSet = RecordList<net_set_node>;

/// The pool for any number of sets, which it must outlive.
inline NetSet::RecordPool net_set_init() {
    return NetSet::RecordPool(170);
}

/// Prints how many nodes are in use.
void net_set_stats(const NetSet::RecordPool& pool);

inline net_set_node& net_set_add(NetSet& set, int net) {
    return set.list_push({net});
}

/// These two give null when there is no such node.
net_set_node* net_set_first_failing(NetSet& set, FunctionRef<bool(int net)> test);
net_set_node* net_set_find(NetSet& set, int net);

/// The node of that number, which is added if need be.
net_set_node& net_set_find_add(NetSet& set, int net);

inline void net_set_remove(NetSet& set, const net_set_node& node) {
    set.list_unlink(node);
}

inline void net_set_clear(NetSet& set) {
    set.clear();
}

} // namespace quastell::schematic

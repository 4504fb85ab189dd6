#include "schematic/edit/nets/net_set.h"

#include "foundation/support/video/standard_output.h"

namespace quastell::schematic {

void net_set_stats(const NetSet::RecordPool& pool) {
    VDSPSSTD("NET HANDLES        %ld\n\r", pool.in_use());
}

net_set_node* net_set_first_failing(NetSet& set, FunctionRef<bool(int net)> test) {
    return set.walk([&](const net_set_node& node) { return test(node.net); });
}

net_set_node* net_set_find(NetSet& set, int net) {
    return net_set_first_failing(set, [&](int member) { return member != net; });
}

net_set_node& net_set_find_add(NetSet& set, int net) {
    net_set_node* node = net_set_find(set, net);
    return node ? *node : net_set_add(set, net);
}

} // namespace quastell::schematic

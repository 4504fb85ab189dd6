#include "schematic/edit/nets/net_editing.h"

#include "schematic/edit/nets/net_walks.h"
#include "schematic/nets/net_numbers.h"

#include <map>
#include <set>
#include <vector>

namespace quastell::schematic {
namespace {

int merge_numbers(Sheet& sheet, const std::set<int>& nets) {
    const int lowest = *nets.begin();
    const int highest = *nets.rbegin();
    sheet.traces.trc_walk(TraceClass::connection, all_kinds, [&](trace& connection) {
        if (nets.contains(connection.data_word()))
            connection.set_data_word(lowest);
        return true;
    });
    if (highest != lowest && net_is_last(sheet, highest))
        net_give_back(sheet);
    return lowest;
}

/// Handles and no number, because drawing a new number may renumber the whole sheet.
struct NetTraces {
    std::optional<trace> first_found;
    std::vector<trace> members;
};

/// The traces of one net, or of every net.
std::map<int, NetTraces> gather_nets(Sheet& sheet, std::optional<int> only) {
    std::map<int, NetTraces> nets;
    sweep_connections(sheet, [&](const trace& connection) {
        const int net = connection.data_word();
        if (net == only.value_or(net) && !nets.contains(net))
            nets[net].first_found = connection.trc_copy();
        return true;
    });
    sheet.traces.trc_walk(TraceClass::connection, all_kinds, [&](const trace& connection) {
        if (const auto net = nets.find(connection.data_word()); net != nets.end())
            net->second.members.push_back(connection.trc_copy());
        return true;
    });
    return nets;
}

/// Marks the part that the trace belongs to, and gives its traces.
std::vector<trace> mark_part(Sheet& sheet, const trace& start) {
    std::vector<trace> part;
    net_flood(sheet, start, [&](const trace& member) {
        part.push_back(member.trc_copy());
        return true;
    });
    return part;
}

void number_parts(Sheet& sheet, const NetTraces& net) {
    mark_part(sheet, *net.first_found);
    for (const trace& member : net.members) {
        if (member.flood_mark())
            continue;
        const int number = net_new_number(sheet);
        for (trace& joined : mark_part(sheet, member))
            joined.set_data_word(number);
    }
}

void split_nets(Sheet& sheet, std::optional<int> only) {
    net_clear_marks(sheet);
    for (const auto& [number, net] : gather_nets(sheet, only))
        number_parts(sheet, net);
    net_clear_marks(sheet);
}

} // namespace

int net_merge(Sheet& sheet, int net, int other_net) {
    return merge_numbers(sheet, {net, other_net});
}

int net_merge_set(Sheet& sheet, const NetSet& set) {
    std::set<int> nets;
    for (const net_set_node& node : set)
        nets.insert(node.net);
    return nets.empty() ? net_number_limit : merge_numbers(sheet, nets);
}

void net_split(Sheet& sheet, int net) {
    split_nets(sheet, net);
}

void net_rebuild(Sheet& sheet) {
    net_renumber(sheet);
    split_nets(sheet, std::nullopt);
    net_renumber(sheet);
}

} // namespace quastell::schematic

#include "schematic/edit/nets/net_walks.h"

#include "schematic/model/attribute_geometry.h"
#include "schematic/nets/contact_walks.h"
#include "schematic/wiring/trace_search.h"

#include <vector>

namespace quastell::schematic {
namespace {

/// From the origin to beyond anything that 16-bit coordinates and radii can place.
constexpr int whole_plane = 1 << 17;

constexpr auto pass_over = [](trace&) { return true; };

/// Keeps its own list of the traces still to be followed: a net can be far longer than the call stack is deep.
bool flood(Sheet& sheet, const trace& start, TraceVisitor visit_member, TraceVisitor visit_neighbour) {
    const int net = start.data_word();
    trace first = start.trc_copy();
    if (!visit_member(first))
        return false;
    first.set_flood_mark(true);

    std::vector<trace> to_follow;
    to_follow.push_back(std::move(first));
    const auto take_contact = [&](const TraceContact& contact) {
        trace& other = contact.other;
        if (other.data_word() != net)
            return visit_neighbour(other);
        if (other.flood_mark() || !is_joint(sheet, contact))
            return true;
        other.set_flood_mark(true);
        to_follow.push_back(other.trc_copy());
        return visit_member(other);
    };

    while (!to_follow.empty()) {
        const trace member = std::move(to_follow.back());
        to_follow.pop_back();
        if (!trc_contacts_walk(sheet, member, take_contact))
            return false;
    }
    return true;
}

bool walk_labels_on_nets(Sheet& sheet, std::optional<std::string_view> key,
                         FunctionRef<bool(int net, sch_attr&)> visit) {
    const sch_attr* stopped_at = attr_walk(sheet.attributes, {.name = key}, sheet.appearance, [&](sch_attr& label) {
        const std::optional<int> net = net_at_point(sheet, label.reference);
        return !net || visit(*net, label);
    });
    return stopped_at == nullptr;
}

} // namespace

bool sweep_connections(Sheet& sheet, TraceVisitor visit) {
    return trc_sweep(sheet.traces, {}, SweepMode::box, whole_plane, TraceClass::connection, all_kinds, visit);
}

std::optional<trace> net_find_trace(Sheet& sheet, int net) {
    std::optional<trace> found;
    sweep_connections(sheet, [&](const trace& candidate) {
        if (candidate.data_word() == net)
            found = candidate.trc_copy();
        return !found;
    });
    return found;
}

std::optional<int> net_at_point(Sheet& sheet, Point point) {
    const std::optional<trace> connection = connection_at(sheet.traces, point);
    return connection ? std::optional(connection->data_word()) : std::nullopt;
}

bool net_flood(Sheet& sheet, const trace& start, TraceVisitor visit) {
    return flood(sheet, start, visit, pass_over);
}

bool net_neighbours(Sheet& sheet, const trace& start, TraceVisitor visit) {
    return flood(sheet, start, pass_over, visit);
}

bool net_flood_net(Sheet& sheet, int net, TraceVisitor visit) {
    const std::optional<trace> start = net_find_trace(sheet, net);
    return start && net_flood(sheet, *start, visit);
}

bool net_neighbours_net(Sheet& sheet, int net, TraceVisitor visit) {
    const std::optional<trace> start = net_find_trace(sheet, net);
    return start && net_neighbours(sheet, *start, visit);
}

void net_clear_marks(Sheet& sheet) {
    sheet.traces.trc_walk(TraceClass::connection, all_kinds, [](trace& connection) {
        connection.set_flood_mark(false);
        return true;
    });
}

bool net_each_trace(Sheet& sheet, int net, TraceVisitor visit) {
    return sheet.traces.trc_walk(TraceClass::connection, all_kinds,
                                 [&](trace& connection) { return connection.data_word() != net || visit(connection); });
}

bool net_each_neighbour(Sheet& sheet, int net, TraceVisitor visit) {
    return net_each_trace(sheet, net, [&](const trace& member) {
        return trc_contacts_walk(sheet, member, [&](const TraceContact& contact) {
            return contact.other.data_word() == net || visit(contact.other);
        });
    });
}

bool net_pins(Sheet& sheet, int net, PinVisitor visit) {
    return net_each_trace(sheet, net, [&](const trace& member) { return trc_pins_walk(sheet, member, visit); });
}

bool net_attrs(Sheet& sheet, int net, FunctionRef<bool(sch_attr&)> visit) {
    return net_attrs_key(sheet, net, std::nullopt, visit);
}

bool net_attrs_key(Sheet& sheet, int net, std::optional<std::string_view> key, FunctionRef<bool(sch_attr&)> visit) {
    return walk_labels_on_nets(sheet, key,
                               [&](int its_net, sch_attr& label) { return its_net != net || visit(label); });
}

bool net_set_attrs(Sheet& sheet, NetSet& set, FunctionRef<bool(net_set_node&, sch_attr&)> visit) {
    return net_set_attrs_key(sheet, set, std::nullopt, visit);
}

bool net_set_attrs_key(Sheet& sheet, NetSet& set, std::optional<std::string_view> key,
                       FunctionRef<bool(net_set_node&, sch_attr&)> visit) {
    return walk_labels_on_nets(sheet, key, [&](int net, sch_attr& label) {
        net_set_node* node = net_set_find(set, net);
        return !node || visit(*node, label);
    });
}

} // namespace quastell::schematic

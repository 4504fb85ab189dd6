// The list in which the store keeps the traces that no index suits: all-angle segments, or arcs.
#pragma once

#include "foundation/support/core/function_ref.h"
#include "schematic/wiring/trace.h"

#include <functional>
#include <utility>

namespace quastell::schematic {

class Host;

/// While the list is swept no record leaves it: one that is removed is marked, and goes when the last sweep ends.
class TraceList {
public:
    using Release = std::function<void(ListedTrace&)>;

    /// `free_record` gives a record back to its pool.
    TraceList(Host& host, Release free_record) : host_(host), free_record_(std::move(free_record)) {}

    /// Appends the record. One that is in the list already keeps its place, and is no longer to be removed.
    void enter(ListedTrace& record);

    /// Takes out the first record that matches and gives it, or null. The caller then owns it.
    ListedTrace* remove(FunctionRef<bool(const ListedTrace&)> matches);

    /// Frees a record that was removed, as soon as it has left the list.
    void release(ListedTrace& record);

    /// Visits the records that are in the list at the start. False when `visit` ended the walk.
    bool walk(FunctionRef<bool(ListedTrace&)> visit);

    void begin_sweep() { ++sweeps_; }
    void end_sweep();

    void clear();

private:
    void drop_removed();

    Host& host_;
    Release free_record_;
    ListedTrace* first_ = nullptr;
    ListedTrace* last_ = nullptr;
    int sweeps_ = 0;
    bool removal_deferred_ = false;
};

} // namespace quastell::schematic

/*
 * Keeps a singly linked list whose records can be removed while walks are running over it. A walk
 * counts itself in for as long as it lasts, and a removal only marks the record. When the count
 * falls back to zero, the marked records are dropped and the others are linked up again in their
 * old order. Taking out and freeing are separate steps, so a removed record outlives its place in
 * the list until it is released.
 */
#include "schematic/wiring/trace_list.h"

#include "schematic/model/host.h"

namespace quastell::schematic {
namespace {

// Being scoped, it counts the sweep out again on an early return too.
class Sweep {
public:
    explicit Sweep(TraceList& list) : list_(list) { list_.begin_sweep(); }
    Sweep(const Sweep&) = delete;
    Sweep& operator=(const Sweep&) = delete;
    ~Sweep() { list_.end_sweep(); }

private:
    TraceList& list_;
};

} // namespace

void TraceList::enter(ListedTrace& record) {
    record.removal_pending = record.release_pending = false;
    if (std::exchange(record.linked, true))
        return;
    record.next = nullptr;
    (last_ ? last_->next : first_) = &record;
    last_ = &record;
}

ListedTrace* TraceList::remove(FunctionRef<bool(const ListedTrace&)> matches) {
    ListedTrace* removed = nullptr;
    walk([&](ListedTrace& record) {
        if (matches(record)) {
            record.removal_pending = removal_deferred_ = true;
            removed = &record;
        }
        return !removed;
    });
    return removed;
}

void TraceList::release(ListedTrace& record) {
    if (record.linked)
        record.release_pending = true;
    else
        free_record_(record);
}

bool TraceList::walk(FunctionRef<bool(ListedTrace&)> visit) {
    const Sweep sweep(*this);
    // Bounds the walk, so that records which `visit` appends are not visited. The bound cannot be
    // missed, as no record is unlinked before the sweep ends.
    const ListedTrace* const last = last_;
    for (ListedTrace* record = first_; record; record = record == last ? nullptr : record->next)
        if (!record->removal_pending && !visit(*record))
            return false;
    return true;
}

void TraceList::end_sweep() {
    if (sweeps_ == 0)
        host_.show_message("vector sweep error");
    else if (--sweeps_ == 0 && removal_deferred_)
        drop_removed();
}

void TraceList::clear() {
    walk([&](ListedTrace& record) {
        record.removal_pending = record.release_pending = removal_deferred_ = true;
        return true;
    });
}

void TraceList::drop_removed() {
    ListedTrace* next = std::exchange(first_, nullptr);
    last_ = nullptr;
    removal_deferred_ = false;
    while (next) {
        // `next` is read first because enter() clears it, and `linked` is reset because enter()
        // would otherwise return before appending.
        ListedTrace& record = *std::exchange(next, next->next);
        record.linked = false;
        if (!record.removal_pending)
            enter(record);
        else if (record.release_pending)
            free_record_(record);
    }
}

} // namespace quastell::schematic

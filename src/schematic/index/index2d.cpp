#include "schematic/index/index2d.h"

#include "foundation/support/core/integers.h"
#include "schematic/model/host.h"

namespace quastell::schematic {
namespace {

constexpr int columns_between_break_tests = 25;
constexpr KeyRange all_keys;

// The walks hold on to keys, never to nodes: that is what lets a visitor change the index.

cnode* lowest_in(cnode* tree, KeyRange keys) {
    return keys.low <= keys.high ? cnode_ceiling(tree, keys.low, keys.high) : nullptr;
}

cnode* highest_in(cnode* tree, KeyRange keys) {
    return keys.low <= keys.high ? cnode_floor(tree, keys.high, keys.low) : nullptr;
}

cnode* entries(const cnode& column) {
    return static_cast<cnode*>(column.payload);
}

} // namespace

Index2d::~Index2d() {
    free2d([](void*) {});
}

bool Index2d::enter2d(IndexKey key, void* item) {
    if (!fits16(key.column) || !fits16(key.row))
        return false;
    cnode& entry = nodes_.cnode_new(wrap16(key.row), item);
    cnode& column = column_for(wrap16(key.column));
    cnode* root = entries(column);
    const bool inserted = nodes_.cnode_insert(root, entry).cnode_inserted;
    column.payload = root;
    if (!inserted)
        nodes_.cnode_free(entry);
    return inserted;
}

void* Index2d::find2d(IndexKey key) const {
    const cnode* const entry = cnode_find(entries_of(key.column), key.row);
    return entry ? entry->payload : nullptr;
}

void* Index2d::remove2d(IndexKey key) {
    cnode* const column = cnode_find(columns_, key.column);
    if (!column)
        return nullptr;
    cnode* root = entries(*column);
    void* const item = nodes_.cnode_delete(root, key.row);
    column->payload = root;
    if (!root)
        nodes_.cnode_delete(columns_, key.column);
    return item;
}

bool Index2d::walk2d(WalkOrder order, FunctionRef<bool(IndexKey, void* item)> visit) {
    bool downwards = false;
    for (KeyRange columns = all_keys; const cnode* const node = lowest_in(columns_, columns);) {
        const int column = node->key;
        columns.low = column + 1;
        if (order.check_break && break_asked())
            return false;
        const auto next_in = downwards ? highest_in : lowest_in;
        for (KeyRange rows = all_keys; const cnode* const entry = next_in(entries_of(column), rows);) {
            rows = downwards ? KeyRange{rows.low, entry->key - 1} : KeyRange{entry->key + 1, rows.high};
            if (!visit({column, entry->key}, entry->payload))
                return false;
        }
        downwards = order.alternate && !downwards;
    }
    return true;
}

bool Index2d::range2d(KeyRange columns, KeyRange rows, FunctionRef<RangeStep(IndexKey, void* item)> visit) {
    while (const cnode* const node = highest_in(columns_, columns)) {
        const int column = node->key;
        columns.high = column - 1;
        for (const cnode* entry = lowest_in(entries(*node), rows); entry;) {
            const int row = entry->key;
            const RangeStep step = visit({column, row}, entry->payload);
            if (step == RangeStep::stop)
                return false;
            entry = step == RangeStep::next_column ? nullptr : lowest_in(entries_of(column), {row + 1, rows.high});
        }
    }
    return true;
}

void Index2d::free2d(PayloadRelease release) {
    nodes_.cnode_release_tree(columns_, [&](void* column) {
        auto* root = static_cast<cnode*>(column);
        nodes_.cnode_release_tree(root, release);
    });
}

cnode* Index2d::entries_of(int column) const {
    const cnode* const node = cnode_find(columns_, column);
    return node ? entries(*node) : nullptr;
}

cnode& Index2d::column_for(std::int16_t key) {
    if (cnode* const found = cnode_find(columns_, key))
        return *found;
    cnode& made = nodes_.cnode_new(key, nullptr);
    const Insertion column = nodes_.cnode_insert(columns_, made);
    if (!column.cnode_inserted) {
        nodes_.cnode_free(made);
        host_.show_message("error in finding edgenode, enter2d");
    }
    return column.cnode_found;
}

bool Index2d::break_asked() {
    columns_since_break_test_ = (columns_since_break_test_ + 1) % columns_between_break_tests;
    return columns_since_break_test_ == 0 && host_.check_break();
}

} // namespace quastell::schematic

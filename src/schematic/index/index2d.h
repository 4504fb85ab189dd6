// The 2-D index: a tree of columns by a first key, each column a tree of entries by a second.
#pragma once

#include "foundation/support/core/function_ref.h"
#include "schematic/index/cnode.h"

#include <cstdint>
#include <limits>

namespace quastell::schematic {

struct IndexKey {
    int column = 0;
    int row = 0;

    bool operator==(const IndexKey&) const = default;
};

/// Both ends belong to it. By default it holds every key.
struct KeyRange {
    int low = std::numeric_limits<std::int16_t>::min();
    int high = std::numeric_limits<std::int16_t>::max();
};

struct WalkOrder {
    /// Asks the host's `check_break` at every 25th column.
    bool check_break = false;
    /// Runs down every second column, which saves a plotter the way back.
    bool alternate = false;
};

inline constexpr WalkOrder serpentine{.alternate = true};
inline constexpr WalkOrder serpentine_until_break{.check_break = true, .alternate = true};

enum class RangeStep { stop = -1, go_on = 1, next_column = 2 };

/// Holds at most one item for a pair of 16-bit keys, and does not own the items. A visitor may change the index.
class Index2d {
public:
    Index2d(CnodePool& nodes, Host& host) : nodes_(nodes), host_(host) {}
    Index2d(const Index2d&) = delete;
    Index2d& operator=(const Index2d&) = delete;
    ~Index2d();

    /// False, and nothing changes, when the pair is taken or a key does not fit in 16 bits.
    bool enter2d(IndexKey key, void* item);

    /// These two give null when nothing is stored at the pair.
    void* find2d(IndexKey key) const;
    void* remove2d(IndexKey key);

    /// Columns upwards. False when `visit` or a break ended the walk.
    bool walk2d(WalkOrder order, FunctionRef<bool(IndexKey, void* item)> visit);

    /// Columns downwards, each column upwards. False when `visit` stopped the search.
    bool range2d(KeyRange columns, KeyRange rows, FunctionRef<RangeStep(IndexKey, void* item)> visit);

    /// Empties the index and hands every item to `release`.
    void free2d(PayloadRelease release);

private:
    cnode* entries_of(int column) const;
    cnode& column_for(std::int16_t key);
    bool break_asked();

    CnodePool& nodes_;
    Host& host_;
    cnode* columns_ = nullptr;
    int columns_since_break_test_ = 0;
};

} // namespace quastell::schematic

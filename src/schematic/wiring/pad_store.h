// Pads: the junction dots of a sheet, at most one on a point.
#pragma once

#include "foundation/app/pool.h"
#include "foundation/geom/figures.h"
#include "foundation/support/core/function_ref.h"
#include "foundation/support/core/type_word.h"
#include "schematic/index/index2d.h"
#include "schematic/model/settings.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace quastell::schematic {

class PadStore;

struct pad_data {
    static constexpr std::uint8_t bus_flag = 0x01;
    /// Only the editor knows what it means; it is kept and written back.
    static constexpr std::uint8_t second_flag = 0x10;

    /// The net number, as the editor keeps it.
    std::uint16_t value = 0;
    std::uint8_t flags = 0;

    bool operator==(const pad_data&) const = default;
};

/// A handle, with the same rules as that of a trace: it owns its record only while it is detached.
class pad {
public:
    pad(pad&& other) noexcept;
    pad& operator=(pad other) noexcept;
    ~pad() { pad_free(); }

    /// Ends the handle before it is destroyed; any further use raises `error_bad_object`.
    void pad_free() noexcept;

    /// Another handle of the same pad. It never owns the record.
    pad pad_copy() const;

    Point position() const { return position_; }
    pad_data& data() const;
    bool is_bus() const { return (data().flags & pad_data::bus_flag) != 0; }
    bool detached() const { return detached_; }

    /// The index does not follow, so only a detached pad may be given another position.
    void pad_set(Point position, std::uint8_t flags);
    void pad_set_value(std::uint16_t value) { data().value = value; }

private:
    friend class PadStore;

    pad(PadStore& store, Point position, pad_data& data);

    TypeWord type_word_{ObjectType::pad};
    bool detached_ = false;
    Point position_;
    pad_data* data_;
    PadStore* store_;
};

constexpr std::size_t pad_size() {
    return sizeof(pad);
}

inline bool pad_same(const pad& a, const pad& b) {
    return &a.data() == &b.data();
}

/// Answers true to go on. It may remove the pad that it is given.
using PadVisitor = FunctionRef<bool(pad&)>;

struct NearestPad {
    pad found;
    std::int64_t distance_sq = 0;

    /// To the nearest unit.
    int pad_nearest_dist() const;
};

class PadStore {
public:
    PadStore(CnodePool& nodes, Host& host, const Settings& settings) : settings_(settings), index_(nodes, host) {}

    /// A detached pad.
    pad pad_make(Point position, const pad_data& data);

    /// Hands a detached pad to the store; false when the point is taken.
    bool pad_enter(pad& handle);

    /// Takes out the pad at the handle's point; false when there is none. When it is the handle's own pad the handle
    /// becomes detached; another is freed.
    bool pad_remove(pad& handle);

    void pad_clear();

    std::optional<pad> pad_find(Point position);
    bool pad_exists(Point position) const { return index_.find2d({position.x, position.y}) != nullptr; }

    /// Visits the pads in the segment's box, widened by the tolerance; along a diagonal only those in a band that
    /// holds the tolerance. False when `visit` ended the search.
    bool pad_sweep(const gline& segment, int tolerance, PadVisitor visit);

    /// The nearest pad that is no further away than `reach`.
    std::optional<NearestPad> pad_nearest(Point point, int reach);

    /// The nearest pad, provided that its dot covers the point.
    std::optional<pad> pad_at(Point point, int reach);

    /// By ascending x.
    bool pad_walk(PadVisitor visit, WalkOrder order = serpentine);
    bool pad_walk_plain(PadVisitor visit) { return pad_walk(visit, {}); }
    bool pad_walk_break(PadVisitor visit) { return pad_walk(visit, serpentine_until_break); }

    /// These take the pads whose dot, at the size of a bus junction, may reach into the box.
    bool pad_walk_in(const Box& box, PadVisitor visit, WalkOrder order = serpentine);
    bool pad_walk_in_plain(const Box& box, PadVisitor visit) { return pad_walk_in(box, visit, {}); }
    bool pad_walk_in_break(const Box& box, PadVisitor visit) { return pad_walk_in(box, visit, serpentine_until_break); }

    int pads_in_use() const { return records_.in_use(); }
    int handles_in_use() const { return handles_; }

private:
    friend class pad;

    pad pad_new(IndexKey key, void* item) { return {*this, {key.column, key.row}, *static_cast<pad_data*>(item)}; }

    const Settings& settings_;
    Pool<pad_data> records_{170};
    Index2d index_;
    int handles_ = 0;
};

} // namespace quastell::schematic

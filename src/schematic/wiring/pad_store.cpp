/*
 * Keeps the pads of a sheet as pooled records that an index finds by position, and gives out
 * handles to them. Entering a pad passes its record from the handle to the store, and removing it
 * passes the record back. The searches build on one another: `pad_at` narrows `pad_nearest`, which
 * narrows `pad_sweep`.
 */
#include "schematic/wiring/pad_store.h"

#include "foundation/geom/trigonometry.h"
#include "schematic/wiring/sweep_area.h"

#include <cstdlib>
#include <string_view>
#include <utility>

namespace quastell::schematic {
namespace {

constexpr std::string_view module = "scvpad";

IndexKey key_of(Point position) {
    return {position.x, position.y};
}

// Widened before the multiplication, since 50,000 squared no longer fits in 32 bits.
std::int64_t squared(int length) {
    return std::int64_t{length} * length;
}

} // namespace

pad::pad(PadStore& store, Point position, pad_data& data) : position_(position), data_(&data), store_(&store) {
    ++store_->handles_;
}

// The handle count stays as it is: the source loses its store, so its own `pad_free` will neither
// count down nor destroy the record.
pad::pad(pad&& other) noexcept
    : type_word_(other.type_word_),
      detached_(other.detached_),
      position_(other.position_),
      data_(other.data_),
      store_(std::exchange(other.store_, nullptr)) {
    other.type_word_.stamp_released();
}

pad& pad::operator=(pad other) noexcept {
    std::swap(type_word_, other.type_word_);
    std::swap(detached_, other.detached_);
    std::swap(position_, other.position_);
    std::swap(data_, other.data_);
    std::swap(store_, other.store_);
    return *this;
}

// Taking the store out of the handle makes a second call harmless, and the destructor always makes
// one. A record that is still in the index is left there.
void pad::pad_free() noexcept {
    type_word_.stamp_released();
    if (PadStore* const store = std::exchange(store_, nullptr)) {
        if (detached_)
            store->records_.destroy(data_);
        --store->handles_;
    }
}

pad pad::pad_copy() const {
    pad_data& same = data();
    return {*store_, position_, same};
}

pad_data& pad::data() const {
    ADTVER(type_word_, ObjectType::pad, module);
    return *data_;
}

void pad::pad_set(Point position, std::uint8_t flags) {
    data().flags = flags;
    position_ = position;
}

int NearestPad::pad_nearest_dist() const {
    return rounded_root(distance_sq);
}

pad PadStore::pad_make(Point position, const pad_data& data) {
    pad handle(*this, position, *records_.create(data));
    handle.detached_ = true;
    return handle;
}

// The index gets the address of the record, not a copy. When the point is taken the handle stays
// detached and still owns the record.
bool PadStore::pad_enter(pad& handle) {
    pad_data& data = handle.data();
    if (!handle.detached() || !index_.enter2d(key_of(handle.position()), &data))
        return false;
    handle.detached_ = false;
    return true;
}

// The search goes by position, so the pad found may be another one. A detached handle at (10, 20)
// evicts the pad stored there, whose remaining handles then point at a destroyed record, and stays
// detached itself, ready to be entered.
bool PadStore::pad_remove(pad& handle) {
    const pad_data* const own = &handle.data();
    auto* const removed = static_cast<pad_data*>(index_.remove2d(key_of(handle.position())));
    if (removed == own)
        handle.detached_ = true;
    else if (removed)
        records_.destroy(removed);
    return removed != nullptr;
}

void PadStore::pad_clear() {
    index_.free2d([&](void* record) { records_.destroy(static_cast<pad_data*>(record)); });
}

std::optional<pad> PadStore::pad_find(Point position) {
    void* const record = index_.find2d(key_of(position));
    return record ? std::optional(pad_new(key_of(position), record)) : std::nullopt;
}

// For a segment from (0, 0) to (100, 100) and a tolerance of 4, the band keeps x - y within 6 of
// zero: a pad at (50, 55) is visited, one at (50, 58) is passed over. A segment of no length also
// counts as diagonal here, but `along` then gives the whole box.
bool PadStore::pad_sweep(const gline& segment, int tolerance, PadVisitor visit) {
    const Box box = segment.box().grown(tolerance);
    const bool diagonal = std::abs(segment.dx()) == std::abs(segment.dy());
    const SweepArea area = diagonal ? SweepArea::along(segment, tolerance) : SweepArea::filling(box);
    return index_.range2d({box.min.x, box.max.x}, {box.min.y, box.max.y}, [&](IndexKey key, void* record) {
        pad handle = pad_new(key, record);
        return !area.contains(handle.position()) || visit(handle) ? RangeStep::go_on : RangeStep::stop;
    });
}

std::optional<NearestPad> PadStore::pad_nearest(Point point, int reach) {
    std::optional<NearestPad> nearest;
    std::int64_t limit = squared(reach);
    pad_sweep({point, point}, reach, [&](const pad& candidate) {
        if (const std::int64_t distance_sq = dist_squared(point, candidate.position()); distance_sq <= limit) {
            nearest = NearestPad{candidate.pad_copy(), distance_sq};
            // From now on only a strictly nearer pad will do, so the first of several equally near
            // ones is kept. A distance of zero makes the limit negative, which ends the sweep.
            limit = distance_sq - 1;
        }
        return limit >= 0;
    });
    return nearest;
}

std::optional<pad> PadStore::pad_at(Point point, int reach) {
    std::optional<NearestPad> nearest = pad_nearest(point, reach);
    if (!nearest || nearest->distance_sq > squared(settings_.dot_radius(nearest->found.is_bus())))
        return std::nullopt;
    return std::move(nearest->found);
}

bool PadStore::pad_walk(PadVisitor visit, WalkOrder order) {
    return index_.walk2d(order, [&](IndexKey key, void* record) {
        // The handle dies after the visit, so a pad that the visitor removes through it is
        // destroyed at that moment, unless the visitor moves the handle elsewhere.
        pad handle = pad_new(key, record);
        return visit(handle);
    });
}

// Walks all pads and filters them, without a range search. A pad outside the box answers true,
// because false would end the walk.
bool PadStore::pad_walk_in(const Box& box, PadVisitor visit, WalkOrder order) {
    const Box reached = box.grown(settings_.bus_junction_size);
    return pad_walk([&](pad& candidate) { return !reached.contains(candidate.position()) || visit(candidate); }, order);
}

} // namespace quastell::schematic

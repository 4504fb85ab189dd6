/*
 * Holds one set of geometry pools, one pool per record type, and hands them out by that type. The
 * set is created on first use and dropped by `geo_exit`; a later request creates a new set.
 * Callers receive shared ownership, so a pool lasts as long as something still holds it. The
 * figure functions at the end wrap values in pooled handles.
 */
#include "foundation/geom/pools.h"

#include "foundation/geom/point_list.h"
#include "foundation/support/video/standard_output.h"
#include "platform/process.h"

#include <optional>
#include <tuple>

namespace quastell {
namespace {

template <class Record>
struct NamedPool {
    NamedPool(std::string_view pool_name, int records_per_block)
        : name(pool_name), pool(std::make_shared<Pool<Record>>(records_per_block)) {}

    // The width of 11 fits the longest name, LINK POINTS.
    void print_use() const { VDSPSSTD("%-11s %ld\n\r", name, pool->in_use()); }

    std::string_view name;
    std::shared_ptr<Pool<Record>> pool;
};

auto new_pools() {
    // Entries are looked up by type, so each record type may appear only once.
    return std::tuple{
        NamedPool<FigureRecord<gline>>{"LINE", 42},
        NamedPool<FigureRecord<garc>>{"ARC", 64},
        NamedPool<FigureRecord<gbox>>{"BOX", 39},
        NamedPool<FigureRecord<Circle>>{"CIRCLE", 85},
        NamedPool<FigureRecord<gpoly>>{"POLYGON", 102},
        NamedPool<link_point>{"LINK POINTS", 128},
        NamedPool<FigureRecord<poly_list>>{"POLY_LIST", 128},
    };
}

using Pools = decltype(new_pools());

platform::PerProcess<std::optional<Pools>> current_pools;

Pools& pools() {
    geo_init();
    return **current_pools;
}

} // namespace

void geo_init() {
    // Replacing an existing set would split records in use between old and new pools.
    if (!current_pools->has_value())
        *current_pools = new_pools();
}

void geo_exit() {
    current_pools->reset();
}

void geo_stats() {
    // Asking for the pools creates them if need be, so each one gets a line even before the first
    // figure.
    std::apply([](const auto&... pool) { (pool.print_use(), ...); }, pools());
}

template <class Record>
std::shared_ptr<Pool<Record>> geometry_pool() {
    return std::get<NamedPool<Record>>(pools()).pool;
}

// The template's body is visible only here, so a new record type needs an entry in `new_pools` and
// an instantiation in this list.
template std::shared_ptr<Pool<FigureRecord<gline>>> geometry_pool();
template std::shared_ptr<Pool<FigureRecord<garc>>> geometry_pool();
template std::shared_ptr<Pool<FigureRecord<gbox>>> geometry_pool();
template std::shared_ptr<Pool<FigureRecord<Circle>>> geometry_pool();
template std::shared_ptr<Pool<FigureRecord<gpoly>>> geometry_pool();
template std::shared_ptr<Pool<FigureRecord<poly_list>>> geometry_pool();
template std::shared_ptr<Pool<link_point>> geometry_pool();

PooledLine gline_new(Point a, Point b) {
    return PooledLine{gline{a, b}};
}

PooledArc garc_new(Point centre, int radius, Angle start, Angle sweep) {
    return PooledArc{garc{centre, radius, start, sweep}};
}

PooledBox gbox_new(Point a, Point b) {
    return PooledBox{Box::spanning(a, b)};
}

PooledPolygon gpoly_alloc() {
    // The polygon starts without points and with `whole_plane` as its box, so `gpoly_bbox` is due
    // once points are added.
    return PooledPolygon{gpoly{}};
}

void gline_free(PooledLine& line) {
    // Freeing checks the record and then empties the handle, which is how a second call is
    // noticed.
    line.free();
}

void garc_free(PooledArc& arc) {
    arc.free();
}

void gbox_free(PooledBox& box) {
    box.free();
}

void gpoly_free(PooledPolygon& polygon) {
    polygon.free();
}

} // namespace quastell

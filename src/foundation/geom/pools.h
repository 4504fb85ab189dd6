// Figures as records of the seven geometry pools, for whoever wants them counted and checked. Everything in this
// folder works on plain values just as well, and `*handle` is one.
#pragma once

#include "foundation/app/pool.h"
#include "foundation/geom/figures.h"
#include "foundation/geom/polygon.h"
#include "foundation/support/core/type_word.h"

#include <memory>
#include <string_view>
#include <utility>

namespace quastell {

/// Creates the pools unless they exist. The first pooled figure does so too.
void geo_init();

/// Forgets the pools. One that still has records in use goes with the last of them, so handles may outlive this.
void geo_exit();

/// Prints the records in use of each pool on standard output.
void geo_stats();

template <class Figure>
struct FigureRecord {
    TypeWord type_word;
    Figure figure;
};

/// The pool of a figure's `FigureRecord`, or of `link_point`.
template <class Record>
std::shared_ptr<Pool<Record>> geometry_pool();

/// Owns one pooled figure. Using or freeing a handle that has been freed raises `error_bad_object`.
template <class Figure, ObjectType type, const std::string_view& module>
class Pooled {
public:
    Pooled() = default;

    explicit Pooled(Figure figure) : record_(nullptr, GiveBack{geometry_pool<Record>()}) {
        record_.reset(record_.get_deleter().pool->create(Record{TypeWord{type}, std::move(figure)}));
    }

    explicit operator bool() const { return record_ != nullptr; }
    Figure& operator*() const { return verified().figure; }
    Figure* operator->() const { return &verified().figure; }

    void free() {
        verified();
        *this = {};
    }

private:
    using Record = FigureRecord<Figure>;

    struct GiveBack {
        std::shared_ptr<Pool<Record>> pool;
        void operator()(Record* record) const { pool->destroy(record); }
    };

    Record& verified() const {
        ADTVER(record_ ? &record_->type_word : nullptr, type, module);
        return *record_;
    }

    std::unique_ptr<Record, GiveBack> record_;
};

inline constexpr std::string_view line_module = "glinehdl";
inline constexpr std::string_view arc_module = "garchdl";
inline constexpr std::string_view box_module = "gboxhdl";
inline constexpr std::string_view polygon_module = "gpolyhdl";

using PooledLine = Pooled<gline, ObjectType::line, line_module>;
using PooledArc = Pooled<garc, ObjectType::arc, arc_module>;
using PooledBox = Pooled<gbox, ObjectType::box, box_module>;
using PooledCircle = Pooled<Circle, ObjectType::circle, arc_module>;
using PooledPolygon = Pooled<gpoly, ObjectType::polygon, polygon_module>;
using PooledPolygonList = Pooled<poly_list, ObjectType::polygon, polygon_module>;

PooledLine gline_new(Point a, Point b);
PooledArc garc_new(Point centre, int radius, Angle start, Angle sweep);
PooledBox gbox_new(Point a, Point b);
PooledPolygon gpoly_alloc();

// These give a record back before its handle goes.
void gline_free(PooledLine& line);
void garc_free(PooledArc& arc);
void gbox_free(PooledBox& box);
void gpoly_free(PooledPolygon& polygon);

} // namespace quastell

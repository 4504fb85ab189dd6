/*
 * Implements the trace handle and the conversion between a trace's two ends and its place on a
 * line. For the indexed kinds the handle itself holds the line and the start while the shared
 * record holds just the end; all-angle traces and arcs have their whole geometry in the record.
 * Access to the record passes through a check of the type word, which is stamped when the handle
 * is freed or moved from.
 */
#include "schematic/wiring/trace.h"

#include "schematic/wiring/trace_store.h"

#include <string_view>
#include <utility>

namespace quastell::schematic {
namespace {

constexpr std::string_view module = "scvtrc";
constexpr std::string_view end_point_module = "scvtrc5";

Point point_on(TraceKind kind, int line, int along) {
    switch (kind) {
    case TraceKind::horizontal:
        return {along, line};
    case TraceKind::rising:
        return {(line + along + 1) >> 1, (along - line + 1) >> 1};
    case TraceKind::falling:
        return {(line + along + 1) >> 1, (line - along + 1) >> 1};
    default:
        return {line, along};
    }
}

} // namespace

// A point has to be caught before the diagonals, because its dx and dy are equal too.
TraceKind trc_classify(const gline& ends) {
    if (ends.dx() == 0)
        return ends.dy() == 0 ? TraceKind::point : TraceKind::vertical;
    if (ends.dy() == 0)
        return TraceKind::horizontal;
    if (ends.dx() == ends.dy())
        return TraceKind::rising;
    return ends.dx() == -ends.dy() ? TraceKind::falling : TraceKind::all_angle;
}

// The kind is not checked against the ends. Rising from (2, 3) to (6, 7) gives line -1, start 5
// and end 13; the start is the lower value only if the left end comes first.
Span span_of(TraceKind kind, const gline& ends) {
    const Point a = ends.first();
    const Point b = ends.second();
    switch (kind) {
    case TraceKind::horizontal:
        return {a.y, a.x, b.x};
    case TraceKind::rising:
        return {a.x - a.y, a.x + a.y, b.x + b.y};
    case TraceKind::falling:
        return {a.x + a.y, a.x - a.y, b.x - b.y};
    default:
        return {a.x, a.y, b.y};
    }
}

gline ends_of(TraceKind kind, const Span& span) {
    return {point_on(kind, span.line, span.start), point_on(kind, span.line, span.end)};
}

trace::trace(TraceStore& store, TraceClass trace_class, TraceKind kind, TraceRecord& record, int line, int start)
    : kind_(kind), class_(trace_class), line_(line), start_(start), record_(&record), store_(&store) {
    ++store_->handles_;
}

trace::trace(trace&& other) noexcept
    : type_word_(other.type_word_),
      detached_(other.detached_),
      kind_(other.kind_),
      class_(other.class_),
      line_(other.line_),
      start_(other.start_),
      record_(other.record_),
      store_(std::exchange(other.store_, nullptr)) {
    other.type_word_.stamp_released();
}

// The old contents leave in `other`, whose destructor frees a detached record and counts the
// handle down. A new field has to be swapped here and taken over in the move constructor.
trace& trace::operator=(trace other) noexcept {
    std::swap(type_word_, other.type_word_);
    std::swap(detached_, other.detached_);
    std::swap(kind_, other.kind_);
    std::swap(class_, other.class_);
    std::swap(line_, other.line_);
    std::swap(start_, other.start_);
    std::swap(record_, other.record_);
    std::swap(store_, other.store_);
    return *this;
}

void trace::trc_free() noexcept {
    type_word_.stamp_released();
    if (TraceStore* const store = std::exchange(store_, nullptr)) {
        if (detached_)
            store->trc_release_data(class_, kind_, *record_);
        --store->handles_;
    }
}

trace trace::trc_copy() const {
    TraceRecord& same = record();
    return {*store_, class_, kind_, same, line_, start_};
}

Span trace::span() const {
    require(is_indexed_kind());
    return {line_, start_, static_cast<const trace_data&>(record()).end};
}

const garc& trace::arc() const {
    require(is_arc());
    return static_cast<const arc_trace&>(record()).arc;
}

gline trace::trc_ends() const {
    ADTVER(type_word_, ObjectType::trace, end_point_module);
    if (is_indexed_kind())
        return ends_of(kind_, span());
    if (!is_arc())
        return static_cast<const all_angle_trace&>(record()).ends;
    const ArcEnds ends = garc_ends(arc());
    return {ends.start, ends.end};
}

Box trace::trc_extent() const {
    return is_arc() ? arc().box() : trc_ends().box();
}

// Other handles would see the new end in the record but keep their old line and start, hence the
// demand that the trace be detached. The same holds for copies taken of a detached handle.
void trace::set_span(const Span& span) {
    require(is_indexed_kind() && detached_);
    static_cast<trace_data&>(record()).end = span.end;
    line_ = span.line;
    start_ = span.start;
}

void trace::set_ends(const gline& ends) {
    require(kind_ == TraceKind::all_angle);
    static_cast<all_angle_trace&>(record()).ends = ends;
}

void trace::set_arc(const garc& arc) {
    require(is_arc());
    static_cast<arc_trace&>(record()).arc = arc;
}

TraceRecord& trace::record() const {
    ADTVER(type_word_, ObjectType::trace, module);
    return *record_;
}

// A kind that does not suit is put to ADTVER as a null type word, so that misuse of a kind goes
// through the same check as a freed handle. It has to precede the casts, which verify nothing
// themselves.
void trace::require(bool suits_this_kind) const {
    ADTVER(suits_this_kind ? &type_word_ : nullptr, ObjectType::trace, module);
}

} // namespace quastell::schematic

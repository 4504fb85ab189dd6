// Traces: the wires, buses and drawing lines of a sheet, and the handles through which they are reached.
#pragma once

#include "foundation/geom/figures.h"
#include "foundation/support/core/type_word.h"

#include <cstdint>

namespace quastell::schematic {

class TraceStore;

enum class TraceClass {
    connection = 1, ///< a wire or a bus; its data word is its net number
    drawing = 2,    ///< a line that only shows; the low byte of its data word is its colour
};

inline constexpr TraceClass trace_classes[] = {TraceClass::connection, TraceClass::drawing};

/// The first four lie on a `line` and run along it from `start` to `end`:
///
///     kind         line    start and end
///     horizontal   y       x
///     vertical     x       y
///     rising       x - y   x + y
///     falling      x + y   x - y
enum class TraceKind { point = 0, horizontal = 1, vertical = 2, rising = 4, falling = 8, all_angle = 16, arc = 32 };

class TraceKinds {
public:
    constexpr TraceKinds(TraceKind kind) : bits_(static_cast<int>(kind)) {}
    constexpr explicit TraceKinds(int bits) : bits_(bits) {}

    constexpr bool has(TraceKind kind) const { return (bits_ & static_cast<int>(kind)) != 0; }
    constexpr TraceKinds operator|(TraceKinds other) const { return TraceKinds(bits_ | other.bits_); }

private:
    int bits_;
};

inline constexpr TraceKinds all_kinds{63};
inline constexpr TraceKinds indexed_kinds{15};

/// The place of a trace of one of the indexed kinds; `start` is not above `end`.
struct Span {
    int line = 0;
    int start = 0;
    int end = 0;

    bool operator==(const Span&) const = default;
};

TraceKind trc_classify(const gline& ends);

/// From the ends of a trace of an indexed kind to its span, and back. On a diagonal, halves are rounded up.
Span span_of(TraceKind kind, const gline& ends);
gline ends_of(TraceKind kind, const Span& span);

/// What a trace carries besides its geometry.
struct TraceValues {
    static constexpr std::uint8_t bus_flag = 0x01;

    std::uint16_t data_word = 0;
    std::uint8_t flags = 0;
    /// Bits 6 and 7: two flags of the editor that the file's kind code brings along.
    std::uint8_t extra_bits = 0;

    bool operator==(const TraceValues&) const = default;
};

struct trace_desc {
    gline ends;
    TraceClass trace_class = TraceClass::connection;
    TraceValues values;
};

/// The records of the store. The working marks are apart from the flags, so that no file can set them.
struct TraceRecord {
    TraceValues values;
    bool flood_mark = false;
};

struct trace_data : TraceRecord {
    int end = 0;
};

struct ListedTrace : TraceRecord {
    bool linked = false;
    bool removal_pending = false;
    bool release_pending = false;
    ListedTrace* next = nullptr;
};

struct all_angle_trace : ListedTrace {
    gline ends;
};

struct arc_trace : ListedTrace {
    garc arc;
};

/// A handle. While its trace is stored it only points at the store's record, and is good until that trace is removed.
/// A detached handle, one that was made and not entered or one that was removed, owns the record.
/// The handle that a walk passes to its visitor lives for that call; `trc_copy` gives one to keep.
class trace {
public:
    trace(trace&& other) noexcept;
    trace& operator=(trace other) noexcept;
    ~trace() { trc_free(); }

    /// Ends the handle before it is destroyed; any further use raises `error_bad_object`.
    void trc_free() noexcept;

    /// Another handle of the same trace. It never owns the record.
    trace trc_copy() const;

    TraceKind kind() const { return kind_; }
    TraceClass trace_class() const { return class_; }
    bool is_arc() const { return kind_ == TraceKind::arc; }
    bool is_indexed_kind() const { return indexed_kinds.has(kind_); }
    bool detached() const { return detached_; }

    /// The same for every handle of one trace, and different for any other trace.
    const TraceRecord* identity() const { return &record(); }

    const TraceValues& values() const { return record().values; }
    int data_word() const { return values().data_word; }
    bool is_bus() const { return (values().flags & TraceValues::bus_flag) != 0; }
    bool flood_mark() const { return record().flood_mark; }
    void set_data_word(int word) { record().values.data_word = static_cast<std::uint16_t>(word); }
    void set_flood_mark(bool marked) { record().flood_mark = marked; }

    /// Only for the indexed kinds, and only for an arc.
    Span span() const;
    const garc& arc() const;

    /// The two ends, the left or lower one first; an arc gives its chord.
    gline trc_ends() const;

    /// The bounding box.
    Box trc_extent() const;

    /// Change the geometry of a trace of an indexed kind, which must be detached; of an all-angle trace; of an arc.
    void set_span(const Span& span);
    void set_ends(const gline& ends);
    void set_arc(const garc& arc);

private:
    friend class TraceStore;

    trace(TraceStore& store, TraceClass trace_class, TraceKind kind, TraceRecord& record, int line = 0, int start = 0);

    TraceRecord& record() const;
    void require(bool suits_this_kind) const;

    TypeWord type_word_{ObjectType::trace};
    bool detached_ = false;
    TraceKind kind_;
    TraceClass class_;
    int line_;
    int start_;
    TraceRecord* record_;
    TraceStore* store_;
};

inline bool trc_same(const trace& a, const trace& b) {
    return a.identity() == b.identity();
}

} // namespace quastell::schematic

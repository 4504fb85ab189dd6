/*
 * Writes traces class by class, with coordinates relative to an origin. Arcs and segments get a
 * record each, while successive traces of an indexed kind that agree in class, kind and line share
 * one `*LT` record. The writer therefore remembers the open group between calls, and the order in
 * which the store hands out the traces decides how many groups arise.
 */
#include "schematic/file/record_readers.h"
#include "schematic/writer/record_writers.h"

#include <optional>

namespace quastell::schematic {
namespace {

KindCode kind_code(TraceKind kind) {
    switch (kind) {
    case TraceKind::horizontal:
        return KindCode::horizontal;
    // A point is written with the code of a vertical. It still does not join a vertical's group,
    // because Group compares the TraceKind and not this code.
    case TraceKind::point:
    case TraceKind::vertical:
        return KindCode::vertical;
    case TraceKind::rising:
        return KindCode::rising;
    case TraceKind::falling:
        return KindCode::falling;
    case TraceKind::arc:
        return KindCode::arc;
    case TraceKind::all_angle:
        break;
    }
    return KindCode::all_angle;
}

class TraceWriter {
public:
    TraceWriter(OutputFile& file, Point origin) : file_(file), origin_(origin) {}

    void lines_write_one(const trace& subject) {
        if (subject.is_indexed_kind())
            write_group_item(subject);
        else if (subject.is_arc())
            write_arc(subject);
        else
            write_segment(subject);
    }

private:
    /// What the traces of one `*LT` record have in common.
    struct Group {
        TraceClass trace_class;
        TraceKind kind;
        int line;

        bool operator==(const Group&) const = default;
    };

    static int class_code(const trace& subject) { return static_cast<int>(subject.trace_class()); }

    /// From the first group on a ';' stands before every record. Readers pass over those that close nothing.
    void begin_record(std::optional<Group> group) {
        file_.write(any_group_ ? ";\n" : "");
        // This is updated after the test above, so the first group gets no ';' in front of it.
        any_group_ = any_group_ || group;
        // A segment or an arc passes nullopt and so closes the group; a trace that matches the
        // earlier group then needs a new `*LT`.
        open_group_ = group;
    }

    void write_values(const trace& subject) {
        file_.print(" %u %d %d", subject.data_word(), int{subject.is_bus()},
                    static_cast<int>(kind_code(subject.kind())));
    }

    void write_segment(const trace& subject) {
        const Point from = subject.trc_ends().first() - origin_;
        const Point to = subject.trc_ends().second() - origin_;
        begin_record(std::nullopt);
        file_.print("*LV %d %d %d %d %d", class_code(subject), from.x, from.y, to.x, to.y);
        write_values(subject);
        file_.put('\n');
    }

    void write_arc(const trace& subject) {
        const garc& arc = subject.arc();
        const Point centre = arc.centre() - origin_;
        begin_record(std::nullopt);
        file_.print("*LA %d %d %d %d %d %d", class_code(subject), centre.x, centre.y, arc.radius(), arc.start().units,
                    arc.sweep().units);
        write_values(subject);
        file_.put('\n');
    }

    void write_group_item(const trace& subject) {
        const Span span = subject.span();
        // The origin, sent through span_of as a trace without length, gives the shift in the terms
        // of this kind, so no case for each kind is needed. A line of 120 with a zero line of 100
        // is written as 20.
        const Span zero = span_of(subject.kind(), {origin_, origin_});
        if (const Group group{subject.trace_class(), subject.kind(), span.line}; group != open_group_) {
            begin_record(group);
            file_.print("*LT %d %d", class_code(subject), span.line - zero.line);
        }
        // The newline comes first, so the ';' that ends the record lands on the line of its last
        // item.
        file_.print("\n%d %d", span.start - zero.start, span.end - zero.start);
        write_values(subject);
    }

    OutputFile& file_;
    Point origin_;
    std::optional<Group> open_group_;
    bool any_group_ = false;
};

} // namespace

void lines_write(OutputFile& file, TraceStore& traces, Point origin) {
    TraceWriter writer(file, origin);
    for (const TraceClass trace_class : trace_classes) {
        traces.trc_walk_plain(trace_class, all_kinds, [&](const trace& subject) {
            writer.lines_write_one(subject);
            return true;
        });
        // After a failure the remaining classes are skipped, and so is the closing ';'.
        if (file.failed())
            return;
    }
    file.write(";\n");
}

} // namespace quastell::schematic

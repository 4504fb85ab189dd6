#include "foundation/support/core/integers.h"
#include "schematic/plot/passes.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>
#include <vector>

namespace quastell::schematic {
namespace {

/// A trace that this pass has to draw.
struct Stretch {
    gline ends;
    const garc* arc = nullptr;
    bool thick = false;
    /// Where several traces meet, the chain takes the lowest: the one that a sweep would meet first.
    std::tuple<TraceKind, int, int> precedence;
    bool taken = false;
    /// The last search for the head of a chain that came through here, forwards and backwards.
    std::array<int, 2> passed_in_search{};
};

/// A stretch with a direction.
struct Leg {
    Stretch* stretch = nullptr;
    bool backwards = false;

    Point from() const { return backwards ? stretch->ends.second() : stretch->ends.first(); }
    Point to() const { return reversed().from(); }
    Leg reversed() const { return {stretch, !backwards}; }
};

/// Finds the stretches that end at a point. A sweep of the store would too, but it looks at every all-angle trace
/// each time, and a sheet may consist of them.
class Joints {
public:
    explicit Joints(std::vector<Stretch>& stretches) {
        ends_.reserve(2 * stretches.size());
        for (Stretch& stretch : stretches)
            for (const Leg leg : {Leg{&stretch, false}, Leg{&stretch, true}})
                ends_.push_back({leg.from(), leg});
        std::ranges::sort(ends_, {}, &End::point);
    }

    /// The leg that goes on from the end of `arrival`, on another stretch that is not taken.
    std::optional<Leg> continuation(const Leg& arrival) const {
        const Box near = Box{arrival.to(), arrival.to()}.grown(1);
        std::optional<Leg> best;
        for (int x = near.min.x; x <= near.max.x; ++x) {
            auto end = std::ranges::lower_bound(ends_, Point{x, near.min.y}, {}, &End::point);
            for (; end != ends_.end() && end->point <= Point{x, near.max.y}; ++end) {
                const Leg& leg = end->leg;
                if (leg.stretch != arrival.stretch && !leg.stretch->taken && (!best || precedes(leg, *best)))
                    best = leg;
            }
        }
        return best;
    }

private:
    struct End {
        Point point;
        Leg leg;
    };

    static bool precedes(const Leg& a, const Leg& b) {
        return std::tie(a.stretch->precedence, a.backwards) < std::tie(b.stretch->precedence, b.backwards);
    }

    std::vector<End> ends_;
};

class ChainPlotter {
public:
    ChainPlotter(const ColourPass& pass, std::vector<Stretch> stretches)
        : pass_(pass), stretches_(std::move(stretches)), joints_(stretches_) {}

    /// A chain may branch off before it comes to the stretch that it was sought for, which then waits for another
    /// round.
    bool plot_all() {
        std::vector<Stretch*> waiting;
        for (Stretch& stretch : stretches_)
            waiting.push_back(&stretch);
        while (!waiting.empty()) {
            for (Stretch* stretch : waiting)
                if (!stretch->taken && !plot_chain(head_of_chain(*stretch)))
                    return false;
            std::erase_if(waiting, [](const Stretch* stretch) { return stretch->taken; });
        }
        return true;
    }

private:
    Leg head_of_chain(Stretch& stretch) {
        const Leg forwards{&stretch, false};
        const std::optional<Leg> onward = joints_.continuation(forwards);
        if (!onward)
            return forwards.reversed();
        onward->stretch->taken = true;
        const Leg head = follow_back(forwards.reversed()).reversed();
        onward->stretch->taken = false;
        return head;
    }

    /// Goes on from a leg until the way ends, closes, or runs into a loop, and gives the last leg.
    Leg follow_back(Leg leg) {
        const Point start = leg.to();
        ++searches_;
        while (const std::optional<Leg> next = joints_.continuation(leg)) {
            if (std::exchange(next->stretch->passed_in_search[next->backwards], searches_) == searches_)
                break;
            leg = *next;
            if (leg.to() == start)
                break;
        }
        return leg;
    }

    bool plot_chain(const Leg& head) {
        for (std::optional<Leg> leg = head; leg; leg = joints_.continuation(*leg)) {
            leg->stretch->taken = true;
            if (!plot(*leg))
                return false;
        }
        return true;
    }

    bool plot(const Leg& leg) const {
        const Pen pen = pass_.pen(leg.stretch->thick);
        return leg.stretch->arc ? pass_.writer.ipf_arc(*leg.stretch->arc, pen)
                                : pass_.writer.ipf_put_line(leg.from(), leg.to(), pen);
    }

    const ColourPass& pass_;
    std::vector<Stretch> stretches_;
    Joints joints_;
    int searches_ = 0;
};

int colour_of(const trace& subject, const Settings& settings) {
    if (subject.trace_class() == TraceClass::drawing)
        return low_byte(subject.data_word());
    return subject.is_bus() ? settings.bus_colour : settings.wire_colour;
}

Stretch stretch_of(const trace& subject, int serial) {
    return {.ends = subject.trc_ends(),
            .arc = subject.is_arc() ? &subject.arc() : nullptr,
            .thick = subject.is_bus(),
            .precedence = {subject.kind(), subject.is_indexed_kind() ? -subject.span().line : 0,
                           subject.is_indexed_kind() ? subject.span().start : serial}};
}

bool plot_class(const ColourPass& pass, TraceClass trace_class) {
    std::vector<Stretch> stretches;
    pass.sheet.traces.trc_walk(trace_class, all_kinds, [&](const trace& subject) {
        if (colour_of(subject, pass.sheet.settings) == pass.colour)
            stretches.push_back(stretch_of(subject, to_int(stretches.size())));
        return true;
    });
    return ChainPlotter(pass, std::move(stretches)).plot_all();
}

} // namespace

bool trc_plot(const ColourPass& pass) {
    const Settings& settings = pass.sheet.settings;
    const bool has_connections = pass.colour == settings.wire_colour || pass.colour == settings.bus_colour;
    return (!has_connections || plot_class(pass, TraceClass::connection)) && plot_class(pass, TraceClass::drawing);
}

} // namespace quastell::schematic

/*
 * Turns a plot file into a field of sampled distances and judges a picture against it.
 * Constructing a Model does all the parsing: take sorts each line into technology tables, pad
 * state or tracks, and the figures of the viewed layer end in paint, which merges their distances
 * into the shared field. Pen, width and pad values carry over from record to record, so lines must
 * be taken in file order. compare comes last and only reads the field.
 */
#include "postproc/board_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <map>
#include <numbers>
#include <sstream>
#include <utility>
#include <vector>

namespace quastell::test {
namespace {

using Vector = std::complex<double>;

// Spacing of the spots, which start at -border: a board 100 wide gets (100 + 2 * 60) / 4 = 55
// columns, from -60 to 156.
constexpr double grid = 4;
constexpr double border = 60;
constexpr double far = 1e6;
// Angles count in 64ths of a degree, so 5760 is a right angle.
constexpr double radians_per_unit = std::numbers::pi / (180 * 64);

/// Distances to the edge of what must be inked, and of what may be; negative inside.
struct Distances {
    // Starting from far means that a spot no figure reaches has to stay bare.
    double must = far;
    double may = far;
};

Distances exactly(double distance) {
    return {distance, distance};
}

// The real part of the quotient is how far along the segment p projects. Clamping it gives round
// ends: for a segment from 0 to 10 and p at 15, 1.5 becomes 1 and the distance is 5. Equal ends
// would divide by zero.
double to_segment(Vector p, Vector a, Vector b) {
    const double along = a == b ? 0 : std::clamp(((p - a) / (b - a)).real(), 0.0, 1.0);
    return std::sqrt(std::norm(p - a - along * (b - a)));
}

class Model {
public:
    Model(const std::string& plot_file, const LayerView& view) : view_(view) {
        std::string text = plot_file;
        // Fields are parted by commas or blanks; with blanks alone, one kind of extraction reads
        // both.
        std::replace(text.begin(), text.end(), ',', ' ');
        std::istringstream lines(text);
        std::string line;
        for (int skipped = 0; skipped < 3; ++skipped)
            std::getline(lines, line);
        double width = 0, height = 0;
        lines >> width >> height;
        columns_ = static_cast<int>((width + 2 * border) / grid);
        rows_ = static_cast<int>((height + 2 * border) / grid);
        field_.resize(static_cast<std::size_t>(columns_) * rows_);
        while (std::getline(lines, line))
            take(std::istringstream(line));
    }

    Comparison compare(double tolerance, const std::function<bool(Spot)>& is_inked) const {
        Comparison result;
        for (int i = 0; i < columns_ * rows_; ++i) {
            const Spot spot{i % columns_ * grid - border, i / columns_ * grid - border};
            // Spots within the tolerance of an edge satisfy neither this test nor the one for
            // stray ink, so they cannot count as faults.
            const bool copper = field_[i].must < -tolerance;
            const bool inked = is_inked(spot);
            const int faults = result.missing + result.stray;
            result.copper += copper;
            result.missing += copper && !inked;
            result.stray += field_[i].may > tolerance && inked;
            if (faults == 0 && result.missing + result.stray != 0)
                result.first_fault = spot;
        }
        return result;
    }

private:
    void take(std::istringstream record) {
        std::string name;
        record >> name;
        if (name == "P" || name == "I" || name == "*TJ")
            record >> std::hex;
        std::array<int, 6> v{};
        // Fields that are absent stay zero. In a Q record only the first number is decimal; the
        // directions after it are hexadecimal.
        for (int i = 0; i < 6 && record >> v[i]; ++i)
            if (name == "Q")
                record >> std::hex;

        // An area has no closing record, so whatever is not an outline ends it. This must happen
        // before the record takes effect, or a new C or Q would alter the area before it.
        if (name != "L" && name != "K")
            finish_area();
        if (name.starts_with('*'))
            technology_[name + " " + std::to_string(name == "*TJ" || name == "*TC" ? 0 : v[0])] = v;
        else if (name == "N" || name == "R")
            section_ = name == "N" ? v[0] : -1;
        else if (section_ == 0)
            take_pad_record(name, v[0]);
        else if (section_ == view_.layer)
            take_track_record(name, Vector(v[0], v[1]), v[2]);
    }

    void take_track_record(const std::string& name, Vector point, int sweep) {
        if (name == "C") {
            half_width_ = point.real() / 2 + view_.oversize;
        } else if (name == "U") {
            pen_ = point;
        } else if (name == "D") {
            track_to(point);
        } else if (name == "A") {
            // The arm is taken before the pen moves. A full circle becomes chords of 15 degrees,
            // which stray inwards by less than one percent of the radius.
            constexpr int chords = 24;
            const Vector arm = pen_ - point;
            for (int chord = 1; chord <= chords; ++chord)
                track_to(point + arm * std::polar(1.0, sweep * radians_per_unit * chord / chords));
        } else if (name == "Q") {
            solid_ = point.imag() == 0;
        } else if (name == "L") {
            outlines_.emplace_back();
        } else if (name == "K") {
            outlines_.back().push_back(point);
        }
    }

    void track_to(Vector end) {
        paint(pen_, end, half_width_, [&](Vector p) { return exactly(to_segment(p, pen_, end) - half_width_); });
        pen_ = end;
    }

    void finish_area() {
        std::vector<std::pair<Vector, Vector>> edges;
        Vector low(far, far), high(-far, -far);
        for (const std::vector<Vector>& outline : std::exchange(outlines_, {})) {
            // Starting from the last corner draws the closing side too. Each outline needs at
            // least one corner.
            pen_ = outline.back();
            for (const Vector corner : outline) {
                edges.emplace_back(pen_, corner);
                track_to(corner);
                low = {std::min(low.real(), corner.real()), std::min(low.imag(), corner.imag())};
                high = {std::max(high.real(), corner.real()), std::max(high.imag(), corner.imag())};
            }
        }
        if (edges.empty())
            return;
        paint(low, high, 0, [&](Vector p) {
            const auto crosses = [&](const std::pair<Vector, Vector>& edge) {
                const Vector a = edge.first - p, b = edge.second - p;
                // Counts edges that cross a ray to the right of p. Because only one comparison
                // includes zero, a shared corner counts once and a level edge never divides by
                // zero. An outline within another makes a hole.
                return (a.imag() > 0) != (b.imag() > 0) && a.real() - a.imag() * (b - a).real() / (b - a).imag() > 0;
            };
            const bool inside = std::count_if(edges.begin(), edges.end(), crosses) % 2 == 1;
            // The inside of a hatched area may be inked but need not be.
            return Distances{inside && solid_ ? -far : far, inside ? -far : far};
        });
    }

    /// Vias are told from their masks alone, so a test's masks must agree with its spans.
    void take_pad_record(const std::string& name, int value) {
        // Values hold until replaced; the pad records themselves carry only their y.
        state_[name] = value;
        if (name != "F" && name != "Y" && name != "Z" && name != "O")
            return;
        const std::string number = " " + std::to_string(state_[name == "O" ? "E" : "S"]);
        const auto shape = technology_["*T" + std::to_string(view_.layer <= 2 ? view_.layer : 0) + number];
        const Vector centre(state_["X"], value);
        const int layer_bit = 1 << (view_.layer - 1);
        const int drill = technology_["*TD" + number][1];
        if ((state_["P"] & layer_bit) == 0) {
            // A drilled pad without copper here still needs its hole cleared: drill 40, isolation
            // 10 and clearance 6 give a disc of 56.
            if (view_.negative && drill != 0 && name != "O")
                disc(centre, shape[5] + drill + technology_["*TC 0"][0]);
        } else if (view_.negative && (state_["I"] & layer_bit) == 0 && !view_.insulation_rings) {
            disc(centre, shape[3] + 2 * shape[5]);
        } else {
            pad(centre, shape, (state_["I"] & layer_bit) != 0);
        }
    }

    void disc(Vector centre, double diameter) {
        paint(centre, centre, diameter / 2, [&](Vector p) { return exactly(std::abs(p - centre) - diameter / 2); });
    }

    void pad(Vector centre, const std::array<int, 6>& shape, bool connected) {
        const double back = shape[1], forward = shape[2], width = shape[3], radius = shape[4], gap = shape[5];
        const int angle = state_["H"];
        // A negative angle is counted from half a turn, so -64 means 179 degrees and the long end
        // points the other way.
        const Vector axis = std::polar(1.0, (angle < 0 ? 180 * 64 + angle : angle) * radians_per_unit);
        const double half_spoke = connected ? spoke_width(gap) / 2 : -far;
        paint(centre, centre, back + forward + width, [&](Vector p) {
            // Dividing by the unit vector turns the spot into the pad's own axes; the shift then
            // puts the origin midway between the pad's ends.
            const Vector local = (p - centre) / axis - (forward - back) / 2;
            const double x = std::abs(local.real()) - (back + forward) / 2 + radius;
            const double y = std::abs(local.imag()) - width / 2 + radius;
            const double to_pad =
                std::hypot(std::max(x, 0.0), std::max(y, 0.0)) + std::min(std::max(x, y), 0.0) - radius;
            if (!view_.negative)
                return exactly(to_pad - view_.oversize);
            // Negative only in the ring from the pad's edge to gap outside it: with a gap of 10, a
            // spot 5 out gives -5 and one 12 out gives 2.
            const double to_gap = std::abs(to_pad - gap / 2) - gap / 2;
            const double into_spoke = half_spoke - std::min(std::abs(local.real()), std::abs(local.imag()));
            // The pieces of a thermal relief have round ends.
            return Distances{std::max(to_gap, into_spoke + gap), std::max(to_gap, into_spoke)};
        });
    }

    // Picks the narrowest trace that is at least as wide as the gap. If there is none, far comes
    // back and the spokes take up the whole ring.
    double spoke_width(double gap) const {
        double narrowest = far;
        for (const auto& [name, values] : technology_)
            if (name.starts_with("*TT") && values[1] >= gap)
                narrowest = std::min<double>(narrowest, values[1]);
        return narrowest;
    }

    template <class Figure>
    void paint(Vector a, Vector b, double reach, Figure figure) {
        const auto range = [&](double u, double v, int count) {
            // Spots farther than 20 outside a figure keep their old distance, so the tolerance of
            // a comparison has to stay below that.
            const double margin = reach + 20;
            return std::pair{std::max(static_cast<int>((std::min(u, v) - margin + border) / grid), 0),
                             std::min(static_cast<int>((std::max(u, v) + margin + border) / grid), count - 1)};
        };
        const auto [left, right] = range(a.real(), b.real(), columns_);
        const auto [bottom, top] = range(a.imag(), b.imag(), rows_);
        for (int row = bottom; row <= top; ++row) {
            for (int column = left; column <= right; ++column) {
                const Distances here = figure(Vector(column * grid - border, row * grid - border));
                Distances& known = field_[row * columns_ + column];
                // The smaller distance makes a union of the figures. On a seam between two that
                // touch it is zero, so such spots are not judged.
                known = {std::min(known.must, here.must), std::min(known.may, here.may)};
            }
        }
    }

    LayerView view_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<Distances> field_;

    std::map<std::string, std::array<int, 6>> technology_;
    std::map<std::string, int> state_;
    int section_ = -1;
    double half_width_ = 0;
    Vector pen_;
    bool solid_ = false;
    std::vector<std::vector<Vector>> outlines_;
};

} // namespace

Comparison compare_with_model(const std::string& plot_file, const LayerView& view, double tolerance,
                              const std::function<bool(Spot)>& is_inked) {
    return Model(plot_file, view).compare(tolerance, is_inked);
}

} // namespace quastell::test

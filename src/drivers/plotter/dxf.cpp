// DXF entities in inches, limited to what Release 12 and its forerunners know: LINE, ARC, POLYLINE, INSERT and TEXT.
// nemet writes the head of its files itself, with a block for every pad shape, and sends no start.
//
// A wide polyline has square ends and mitred corners, and copper has round ones. So a track gets a disc at either end,
// and at a sharp corner it is cut and gets a disc there too.

#include "drivers/plotter/dxf_groups.h"
#include "drivers/plotter/languages.h"
#include "drivers/plotter/plotter.h"

#include <cmath>
#include <optional>
#include <string>

namespace quastell::drivers {
namespace {

using dxf::Code;
using dxf::group;

/// A filled disc one inch across, which every head defines.
constexpr std::string_view disc_block = "CIRCLE";
constexpr std::string_view default_layer = "0";

constexpr int closed_polyline = 1;
constexpr int backward_text = 2;

/// A little over 45 degrees, so that the usual corners of a board stay whole. Their mitres stand out by 4 % of the
/// width.
constexpr double sharpest_mitre = 46 / to_degrees(1);

/// With no number longer than this one, the corner of a track fits into one reply.
constexpr double farthest_inches = 999;

void begin_entity(Reply& reply, std::string_view kind, std::string_view layer) {
    group(reply, Code::kind, kind);
    dxf::name_group(reply, Code::layer, layer);
}

void begin_section(Reply& reply, std::string_view name) {
    group(reply, Code::kind, "SECTION");
    group(reply, Code::name, name);
}

void end_section(Reply& reply) {
    group(reply, Code::kind, "ENDSEC");
}

void begin_polyline(Reply& reply, std::string_view layer, double width_inches) {
    begin_entity(reply, "POLYLINE", layer);
    group(reply, Code::vertices_follow, 1);
    group(reply, Code::start_width, width_inches);
    group(reply, Code::end_width, width_inches);
}

double positive_degrees(double radians) {
    return to_degrees(radians < 0 ? radians + full_turn : radians);
}

class Dxf final : public Plotter {
public:
    explicit Dxf(Figures& figures)
        : Plotter(read_plotter_model(figures, 0, {Capability::text, Capability::dxf})),
          hairline_(figures.optional("hairline", 0, farthest_dot)),
          square_ends_(figures.optional("square_ends", 0, farthest_dot)) {}

private:
    /// A polyline in progress. Its last vertex is held back, because a vertex tells how the next segment bends.
    struct Track {
        std::string layer;
        int width = 0;
        Dot end;
        double heading = 0; ///< at the end, in radians
    };

    /// A line or an arc of a track.
    struct Segment {
        Dot from;
        Dot to;
        double heading = 0; ///< at the start
        double sweep = 0;
    };

    void start(Reply& reply) override {
        track_.reset();
        begin_section(reply, "HEADER");
        group(reply, Code::variable, "$ACADVER");
        group(reply, Code::text, "AC1009");
        end_section(reply);
        begin_section(reply, "BLOCKS");
        define_disc(reply);
        end_section(reply);
        begin_section(reply, "ENTITIES");
    }

    void stop(Reply& reply) override {
        end_stroke(reply);
        end_section(reply);
        group(reply, Code::kind, "EOF");
        layer_ = default_layer;
    }

    void set_layer(std::string_view name) override { layer_ = name.empty() ? default_layer : name; }

    void line(Reply& reply, Dot from, Dot to) override {
        if (is_hairline()) {
            begin(reply, "LINE", from);
            group(reply, Code::end_x, inches(to.x));
            group(reply, Code::end_y, inches(to.y));
        } else if (from != to) {
            continue_track(reply, {from, to, direction(from, to)});
            vertex(reply, track_->layer, from);
        } else if (!track_) {
            insert_disc(reply, layer_, from, tool().width);
        }
    }

    void arc(Reply& reply, const Arc& arc, int) override {
        if (is_hairline()) {
            arc.for_each_bow([&](const Bow& bow) { thin_arc(reply, bow); });
        } else {
            continue_track(reply, {arc.from(), arc.to(), arc.start_heading(), arc.sweep()});
            arc.for_each_bow([&](const Bow& bow) { vertex(reply, track_->layer, bow.from, bow.sweep); });
        }
    }

    void flash(Reply& reply, const Flash& flash) override {
        if (!flash.block.empty()) {
            begin(reply, "INSERT", flash.at);
            dxf::name_group(reply, Code::name, flash.block);
            group(reply, Code::angle, flash.degrees);
        } else if (flash.diameter > 0) {
            end_stroke(reply);
            insert_disc(reply, layer_, flash.at, flash.diameter);
        }
    }

    void label(Reply& reply, const Label& label) override {
        if (label.height <= 0 || label.advance == 0)
            return;
        begin(reply, "TEXT", label.at);
        group(reply, Code::height, inches(label.height));
        // A character of the standard style is about as wide as it is high.
        group(reply, Code::x_scale, std::abs(static_cast<double>(label.advance)) / label.height);
        // DXF mirrors a text before it turns it, which reverses the turn.
        const bool mirrored = label.advance < 0;
        group(reply, Code::angle, mirrored ? -label.degrees : label.degrees);
        if (mirrored)
            group(reply, Code::text_flags, backward_text);
        dxf::text_group(reply, label.text);
    }

    /// A ring as wide as the disc's radius leaves no hole.
    void define_disc(Reply& reply) const {
        const double quarter_inch = model().resolution / 4.0;
        begin_entity(reply, "BLOCK", default_layer);
        group(reply, Code::name, disc_block);
        group(reply, Code::flags, 0);
        point(reply, Dot{});
        begin_polyline(reply, default_layer, inches(2 * quarter_inch));
        group(reply, Code::flags, closed_polyline);
        vertex(reply, default_layer, {-quarter_inch, 0}, half_turn);
        vertex(reply, default_layer, {quarter_inch, 0}, half_turn);
        begin_entity(reply, "SEQEND", default_layer);
        begin_entity(reply, "ENDBLK", default_layer);
    }

    void insert_disc(Reply& reply, std::string_view layer, Dot centre, int diameter) const {
        begin_entity(reply, "INSERT", layer);
        point(reply, centre);
        group(reply, Code::name, disc_block);
        group(reply, Code::x_scale, inches(diameter));
        group(reply, Code::y_scale, inches(diameter));
    }

    /// An ARC always runs counter-clockwise.
    void thin_arc(Reply& reply, const Bow& bow) {
        const Place centre = bow.centre();
        begin(reply, "ARC", centre);
        group(reply, Code::radius, inches(distance(centre, bow.from)));
        group(reply, Code::angle, positive_degrees(direction(centre, bow.sweep > 0 ? bow.from : bow.to)));
        group(reply, Code::end_angle, positive_degrees(direction(centre, bow.sweep > 0 ? bow.to : bow.from)));
    }

    bool is_hairline() const { return tool().width <= hairline_; }

    bool is_rounded(int width) const { return width > square_ends_; }

    bool track_runs_into(const Segment& segment) const {
        const double turn = std::abs(std::remainder(segment.heading - track_->heading, full_turn));
        return track_->end == segment.from && track_->layer == layer_ &&
               (turn <= sharpest_mitre || !is_rounded(track_->width));
    }

    void continue_track(Reply& reply, const Segment& segment) {
        if (!track_ && is_rounded(tool().width))
            insert_disc(reply, layer_, segment.from, tool().width);
        if (track_ && !track_runs_into(segment))
            end_stroke(reply);
        if (!track_) {
            begin_polyline(reply, layer_, inches(tool().width));
            track_ = {.layer = layer_, .width = tool().width};
        }
        track_->end = segment.to;
        track_->heading = segment.heading + segment.sweep;
    }

    void end_stroke(Reply& reply) override {
        if (!track_)
            return;
        vertex(reply, track_->layer, track_->end);
        begin_entity(reply, "SEQEND", track_->layer);
        if (is_rounded(track_->width))
            insert_disc(reply, track_->layer, track_->end, track_->width);
        track_.reset();
    }

    void vertex(Reply& reply, std::string_view layer, Place at, double sweep = 0) const {
        begin_entity(reply, "VERTEX", layer);
        point(reply, at);
        if (sweep != 0)
            group(reply, Code::bulge, std::tan(sweep / 4));
    }

    /// Begins any entity that is not part of a track.
    void begin(Reply& reply, std::string_view kind, Place at) {
        end_stroke(reply);
        begin_entity(reply, kind, layer_);
        point(reply, at);
    }

    void point(Reply& reply, Place at) const {
        group(reply, Code::x, inches(at.x));
        group(reply, Code::y, inches(at.y));
    }

    double inches(double dots) const {
        return std::clamp(dots / model().resolution, -farthest_inches, farthest_inches);
    }

    int hairline_;
    int square_ends_;
    std::string layer_{default_layer};
    std::optional<Track> track_;
};

} // namespace

std::unique_ptr<platform::DriverBackEnd> make_dxf(Figures& figures) {
    return std::make_unique<Dxf>(figures);
}

} // namespace quastell::drivers

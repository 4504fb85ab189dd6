// HP-GL with the seven instructions that every pen plotter and every converter knows: IN, PA, SP, VS, PU, PD and AA.
// A dot is a plotter unit.

#include "drivers/plotter/languages.h"
#include "drivers/plotter/plotter.h"

#include <optional>

namespace quastell::drivers {
namespace {

constexpr int most_pens = 16;
constexpr int no_pen = 0;
constexpr int fastest_speed = 127; ///< cm/s
constexpr int coarsest_chord_degrees = 5;
constexpr int angle_places = 3;

Reply& operator<<(Reply& reply, Dot point) {
    return reply << point.x << ',' << point.y;
}

class Hpgl final : public Plotter {
public:
    explicit Hpgl(Figures& figures) : Plotter(read_plotter_model(figures, figures.in_range("tools", 1, most_pens))) {}

private:
    void start(Reply& reply) override {
        reply << "IN;PA;" << line_end;
        pen_ = no_pen;
        pen_down_at_.reset();
    }

    void stop(Reply& reply) override { reply << "PU;SP" << no_pen << ';' << line_end; }

    void set_speed(Reply& reply, int speed) override {
        reply << "VS" << std::clamp(speed, 1, fastest_speed) << ';' << line_end;
    }

    void line(Reply& reply, Dot from, Dot to) override {
        approach(reply, from);
        // hp2xx and other converters drop a stroke without length, so a dot is made one unit long.
        if (from == to && pen_down_at_ != to)
            draw_to(reply, {to.x + 1, to.y});
        draw_to(reply, to);
    }

    void arc(Reply& reply, const Arc& arc, int chord_degrees) override {
        approach(reply, arc.from());
        reply << "PD;AA" << arc.centre() << ',' << rounded(to_degrees(arc.sweep()), angle_places) << ','
              << std::clamp(chord_degrees, 1, coarsest_chord_degrees) << ';';
        // The plotter works out an end point of its own, which may be a unit or two off.
        draw_to(reply, arc.to());
    }

    /// Brings the wanted pen to the start of a stroke, unless it rests there on the paper.
    void approach(Reply& reply, Dot point) {
        if (const int wanted = std::clamp(tool().number, 1, model().tools); wanted != pen_) {
            reply << "PU;SP" << wanted << ';' << line_end;
            pen_ = wanted;
            pen_down_at_.reset();
        }
        if (pen_down_at_ != point) {
            reply << "PU" << point << ';';
            pen_down_at_.reset();
        }
    }

    void draw_to(Reply& reply, Dot point) {
        reply << "PD" << point << ';' << line_end;
        pen_down_at_ = point;
    }

    int pen_ = no_pen;
    std::optional<Dot> pen_down_at_;
};

} // namespace

std::unique_ptr<platform::DriverBackEnd> make_hpgl(Figures& figures) {
    return std::make_unique<Hpgl>(figures);
}

} // namespace quastell::drivers

// Gerber photoplots in absolute inches. Every operation carries both coordinates and its own D-code, and mode changes
// stand alone: readers disagree about what may be left out or combined.

#include "drivers/plotter/languages.h"
#include "drivers/plotter/plotter.h"

#include <cmath>
#include <map>
#include <optional>

namespace quastell::drivers {
namespace {

constexpr int integer_digits = 2;
constexpr int first_d_code = 10;
constexpr int last_wheel_d_code = 99;
constexpr int no_aperture = -1;

constexpr std::string_view end_of_block = "*\r\n";
constexpr std::string_view expose = "D01";
constexpr std::string_view move = "D02";
constexpr std::string_view flash_once = "D03";

enum class Interpolation { linear = 1, clockwise = 2, counter_clockwise = 3 };

/// What both dialects have in common: all but the head of the file and the choice of apertures.
class Gerber : public Plotter {
protected:
    Gerber(Figures& figures, int tools)
        : Plotter(read_plotter_model(figures, tools)),
          decimals_(figures.in_range("decimals", 3, 6)),
          steps_per_dot_(static_cast<double>(power_of_ten(decimals_)) / model().resolution),
          largest_number_(static_cast<double>(power_of_ten(integer_digits + decimals_) - 1)) {}

    int decimals() const { return decimals_; }

private:
    virtual void write_head(Reply& reply) = 0;

    /// A number that tells the current tool from the others.
    virtual int wanted_aperture() const = 0;
    virtual void select(Reply& reply, int aperture) = 0;

    void start(Reply& reply) final {
        write_head(reply);
        if (has_capability(model().capabilities, Capability::arcs))
            reply << "G75" << end_of_block;
        reply << "G01" << end_of_block;
        interpolation_ = Interpolation::linear;
        aperture_ = no_aperture;
        stroke_end_.reset();
    }

    void stop(Reply& reply) final {
        // gerbv does not take a film for a photoplot unless it has an aperture and a coordinate.
        if (aperture_ == no_aperture)
            approach(reply, {});
        reply << "M02" << end_of_block;
    }

    void line(Reply& reply, Dot from, Dot to) final {
        approach(reply, from);
        interpolate(reply, Interpolation::linear);
        coordinates(reply, to) << expose << end_of_block;
        stroke_end_ = to;
    }

    void arc(Reply& reply, const Arc& arc, int) final {
        approach(reply, arc.from());
        interpolate(reply, arc.sweep() > 0 ? Interpolation::counter_clockwise : Interpolation::clockwise);
        arc.for_each_bow([&](const Bow& bow) {
            const Place centre = bow.centre();
            coordinates(reply, bow.to) << 'I' << steps(centre.x - bow.from.x) << 'J' << steps(centre.y - bow.from.y)
                                       << expose << end_of_block;
        });
        stroke_end_ = arc.to();
    }

    void flash(Reply& reply, const Flash& flash) final {
        take_tool(reply);
        interpolate(reply, Interpolation::linear);
        coordinates(reply, flash.at) << flash_once << end_of_block;
        stroke_end_.reset();
    }

    void take_tool(Reply& reply) {
        if (const int wanted = wanted_aperture(); wanted != aperture_) {
            select(reply, wanted);
            aperture_ = wanted;
            stroke_end_.reset();
        }
    }

    void approach(Reply& reply, Dot point) {
        take_tool(reply);
        if (stroke_end_ != point) {
            // Older readers would follow an arc with the light off, and miss its centre.
            interpolate(reply, Interpolation::linear);
            coordinates(reply, point) << move << end_of_block;
        }
    }

    void interpolate(Reply& reply, Interpolation wanted) {
        if (wanted != interpolation_)
            reply << "G0" << static_cast<int>(wanted) << end_of_block;
        interpolation_ = wanted;
    }

    Reply& coordinates(Reply& reply, Place point) const {
        return reply << 'X' << steps(point.x) << 'Y' << steps(point.y);
    }

    /// A length in units of the last decimal.
    std::int64_t steps(double dots) const {
        const double exact = std::clamp(dots * steps_per_dot_, -largest_number_, largest_number_);
        return static_cast<std::int64_t>(exact + std::copysign(0.5, exact));
    }

    int decimals_;
    double steps_per_dot_;
    double largest_number_;

    Interpolation interpolation_ = Interpolation::linear;
    int aperture_ = no_aperture;
    std::optional<Dot> stroke_end_;
};

class WheelGerber final : public Gerber {
public:
    explicit WheelGerber(Figures& figures)
        : Gerber(figures, figures.in_range("tools", 1, last_wheel_d_code - first_d_code + 1)) {}

private:
    void write_head(Reply& reply) override {
        reply << "G04 RS-274-D, format " << integer_digits << '.' << decimals()
              << ", inches, absolute, leading zeros omitted" << end_of_block;
        reply << "G04 The apertures are listed in the report file" << end_of_block;
        reply << "G70" << end_of_block << "G90" << end_of_block;
    }

    /// The codes below 10 are operations.
    int wanted_aperture() const override { return std::max(tool().number, first_d_code); }

    void select(Reply& reply, int d_code) override { reply << "G54D" << d_code << end_of_block; }
};

class ExtendedGerber final : public Gerber {
public:
    explicit ExtendedGerber(Figures& figures) : Gerber(figures, 0) {}

private:
    static constexpr int size_places = 6;

    void write_head(Reply& reply) override {
        reply << "G04 Quastell photoplot" << end_of_block;
        reply << "%FSLAX" << integer_digits << decimals() << 'Y' << integer_digits << decimals() << "*%" << line_end;
        reply << "%MOIN*%" << line_end << "%LPD*%" << line_end;
        d_codes_.clear();
    }

    /// Board houses query an aperture of size 0, and some drop what is drawn with it.
    int wanted_aperture() const override { return std::max(tool().width, 1); }

    void select(Reply& reply, int diameter) override {
        const auto [entry, is_new] = d_codes_.try_emplace(diameter, first_d_code + static_cast<int>(d_codes_.size()));
        const int d_code = entry->second;
        if (is_new) {
            const Decimal inches = rounded(static_cast<double>(diameter) / model().resolution, size_places);
            reply << "%ADD" << d_code << "C," << inches << "*%" << line_end;
        }
        reply << 'D' << d_code << end_of_block;
    }

    std::map<int, int> d_codes_; ///< by diameter, for the apertures that this file has defined
};

} // namespace

std::unique_ptr<platform::DriverBackEnd> make_wheel_gerber(Figures& figures) {
    return std::make_unique<WheelGerber>(figures);
}

std::unique_ptr<platform::DriverBackEnd> make_extended_gerber(Figures& figures) {
    return std::make_unique<ExtendedGerber>(figures);
}

} // namespace quastell::drivers

// What all plotter back ends share: taking the calls of the contract apart, and following pen, tool and position.
// A language is left with whole strokes to write, and moves its own pen only when there is something to draw.
#pragma once

#include "drivers/contract.h"
#include "drivers/figures.h"
#include "drivers/plotter/arc.h"
#include "drivers/reply.h"

namespace quastell::drivers {

inline constexpr std::string_view line_end = "\r\n";

/// No coordinate, size or figure that reaches a language is larger, which bounds the length of every reply.
inline constexpr int farthest_dot = 1'000'000;

/// What the driver reports about its device.
struct PlotterModel {
    int resolution = 0;
    int tools = 0; ///< 0: the device makes any size
    Dot area;
    Dot origin;
    std::uint16_t capabilities = 0;
};

/// Reads the figures that every plotter has; the language adds its tools and its capabilities beside arcs.
PlotterModel read_plotter_model(Figures& figures, int tools, std::initializer_list<Capability> capabilities = {});

struct Tool {
    int number = 0;
    int width = 0; ///< in dots
};

struct Flash {
    Dot at;
    int degrees = 0;
    /// With `Capability::dxf`, either the name of a block or the diameter of a round pad.
    std::string_view block;
    int diameter = 0;
};

struct Label {
    Dot at;
    std::string_view text;
    int height = 0;
    int advance = 0; ///< negative: the text is turned, then mirrored left to right
    int degrees = 0;
};

class Plotter : public platform::DriverBackEnd {
public:
    void call(REGSET& registers) final;

protected:
    explicit Plotter(const PlotterModel& model) : model_(model) {}

    const PlotterModel& model() const { return model_; }
    const Tool& tool() const { return tool_; }

private:
    virtual void start(Reply& reply) = 0;
    virtual void stop(Reply& reply) = 0;

    /// The ends may be the same point.
    virtual void line(Reply& reply, Dot from, Dot to) = 0;
    virtual void arc(Reply& reply, const Arc& arc, int chord_degrees) = 0;
    virtual void flash(Reply& reply, const Flash& flash) { line(reply, flash.at, flash.at); }

    /// The pen has moved away or is changed: the next line or arc does not continue the last.
    virtual void end_stroke(Reply&) {}

    virtual void label(Reply&, const Label&) {}
    virtual void set_speed(Reply&, int) {}
    virtual void set_layer(std::string_view) {}

    using Block = std::span<std::uint8_t>;

    void answer_query(Block info);
    void take_layer(Block layer);
    void serve(PlotOperation operation, Block block, REGSET& registers);
    void go_to(Reply& reply, Dot point);
    void take_arc(Reply& reply, Block block);
    void take_flash(Reply& reply, Block block, int diameter);
    void take_text(Reply& reply, Block block);

    PlotterModel model_;
    Tool tool_;
    Dot position_;
    bool pen_down_ = false;
};

} // namespace quastell::drivers

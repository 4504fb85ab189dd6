// The loaded pen plotter, photoplotter or DXF driver. Each call becomes one operation of drivers/contract.h, and the
// bytes that the driver answers with go to the device's `output`. Without a driver the calls do nothing.
#pragma once

#include "drivers/contract.h"
#include "foundation/geom/point.h"
#include "platform/far_memory.h"
#include "plotout/device/plot_console.h"
#include "plotout/device/plot_device.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace quastell {
class libdrv_handle;
}

namespace quastell::plotout {

/// An arc from the current point, in the coordinates that the driver gets.
struct DriverArc {
    Point centre;
    Point end;
    Angle sweep;
    Angle step;
    int chord = 0;
};

/// What `drv_flash` adds to a pad number to name the DXF block of that side.
inline constexpr int dxf_top_pads = 0;
inline constexpr int dxf_bottom_pads = 1000;
inline constexpr int dxf_inner_pads = 2000;

class PlotDriver {
public:
    PlotDriver(plot_device& device, PlotConsole& console);
    PlotDriver(const PlotDriver&) = delete;
    PlotDriver& operator=(const PlotDriver&) = delete;
    ~PlotDriver();

    /// Takes the place of the driver before and fills in the device's figures. False when it did not load, which is
    /// reported, and when its version is too new, which is not. The program registers the back ends first.
    bool drv_load(std::string_view path);
    void drv_unload();
    bool loaded() const { return driver_ != nullptr; }

    /// Reads the device's figures again and forgets pen, tool and position.
    bool drv_query();

    /// Whether this library speaks the driver's version.
    bool drv_version();

    /// False without a driver, or when its preamble does not end.
    bool drv_start();
    void drv_stop();
    void drv_speed(int speed);

    /// Moves or draws, as the pen stands, to a point of the plot. With `compress_on`, a step of one dot is dropped.
    void drv_moveto(Point p);

    /// Nothing is sent when the pen stands so already.
    void drv_pen_down(bool flag);
    void drv_pen_up(bool flag);

    /// `code` matters only to a DXF driver: a pad number plus its side's base, or 1 minus a track layer.
    void drv_flash(int code, Angle angle);

    /// A round pad of a DXF drawing.
    void drv_dot(int size);

    /// Nothing is sent for the current tool, whatever the width; only a DXF driver is told a new width.
    void drv_tool(int tool, int width);

    void drv_arc(const DriverArc& arc);
    void drv_text(std::string_view text, int width, int height, Angle angle);
    void drv_layer(std::string_view name);

private:
    /// The registers in which a driver answers.
    struct Answer {
        int cx = 0;
        int dx = 0;
    };

    static constexpr int no_tool = -1;

    Answer drv_call(drivers::PlotOperation operation, int dx = 0);
    Answer send(drivers::PlotOperation operation, std::size_t count = 0, int dx = 0);
    void drv_write(std::span<const std::uint8_t> bytes);

    plot_device& device_;
    PlotConsole& console_;

    // The blocks keep their far addresses, so that a call costs no mapping.
    std::array<std::uint8_t, drivers::drv_block::arc_size> block_{};
    std::array<std::uint8_t, drivers::layer_block::size> layer_block_{};
    std::array<std::uint8_t, drivers::drv_block::longest_text + 1> text_{};
    platform::FarMapping block_mapping_{block_};
    platform::FarMapping layer_mapping_{layer_block_};
    platform::FarMapping text_mapping_{text_};
    std::unique_ptr<libdrv_handle> driver_;

    int tool_ = no_tool;
    int tool_width_ = 0;
    Point out_;
    bool force_point_ = true;
    bool multi_start_ = false;
};

} // namespace quastell::plotout

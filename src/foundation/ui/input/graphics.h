// The graphic display behind a driver of type V (docs/formats/display-drivers.md), opened together with the pointing
// device and the routing of the keyboard through the event queue. The menu programs open it without a display.
#pragma once

#include "foundation/app/driver/driver.h"
#include "foundation/geom/point.h"
#include "foundation/support/video/bios_video.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quastell {

/// In place of any value of a style or of the text colours: the one in force.
constexpr int unchanged = -1;

/// Bits that say how a drawing mode is marked on its way to the driver.
enum DrawingFlags : int {
    drawing_unmarked = 1,
    drawing_alternate = 2,
    drawing_direct = 4,
};

struct DrawingStyle {
    int pattern = unchanged;
    int colour = unchanged;
    int line_style = unchanged;
    int spare = unchanged; ///< kept, and never sent
    int mode = unchanged;
    int flags = 0; ///< DrawingFlags
};

/// Each method is one operation of the driver, or a few. Colours, line attributes and the write mode are sent only
/// when they change. Drawing without a driver is a bad-object error.
class ScreenGraphics {
public:
    explicit ScreenGraphics(DriverLoading loading = {}) : loading_(loading) {}
    ScreenGraphics(const ScreenGraphics&) = delete;
    ScreenGraphics& operator=(const ScreenGraphics&) = delete;
    ~ScreenGraphics();

    /// Either name may be empty. False when the display driver does not load; nothing is set up then.
    /// A driver that reports a width of 0 ends the program.
    bool gfx_open(std::string_view display_driver, std::string_view pointer_driver);
    void gfx_close();

    /// Let the drivers go for a while, and load them again.
    void gfx_suspend();
    void gfx_resume();

    bool has_driver() const { return driver_ != nullptr; }

    /// Any operation.
    DriverRegisters call(int operation, DriverRegisters registers = {}) const;

    /// Lets a driver that can (capability bit 0) take drawing coordinates and do its own scaling.
    void gfx_use_capabilities();
    bool capability_override() const { return override_; }

    // Text.
    void gfx_text_colours(int foreground, int background, int spare = unchanged);
    void gfx_put_char(char character);
    void gfx_put_string(std::string_view text);
    void gfx_text_clear();
    void gfx_text_clear_eol();
    int gfx_text_rows();
    int gfx_text_cols();
    void gfx_set_cursor(ScreenPosition position);
    ScreenPosition gfx_get_cursor();
    int gfx_cursor_aux(int value);

    // Drawing.
    void gfx_reset_state();
    void gfx_style(const DrawingStyle& style);

    /// Returns the previous mode.
    int gfx_write_mode(int mode);
    void gfx_move(Point to);
    void gfx_point(Point at);
    void gfx_line(Point from, Point to, int width);

    /// Fewer than two points draw nothing.
    void gfx_polyline(std::span<const Point> points, int width);
    void gfx_polygon(std::span<const Point> points, int width);
    void gfx_arc(Point centre, int radius, Angle start, Angle sweep, int width);
    void gfx_box(Point corner, Point opposite);
    void gfx_area(Point at, Point extent, int value);

    // Operations whose meaning is the driver's own affair, by their numbers.
    void gfx_operation_3();
    void gfx_operation_4(Point values);
    int gfx_operation_5(int value);
    void gfx_operation_8_or_9(int value, bool second);
    Point gfx_operation_30();
    void gfx_operation_38(int bx, int cx, int dx);
    void gfx_operation_39(int ah, int bx, int cx, int dx);
    /// Returns the previous value. While it is not 0, drawing modes go to the driver unmarked.
    int gfx_operation_40(int value);
    void gfx_operation_41(Point first, Point second);
    void gfx_operation_42(Point first, Point second);
    void gfx_operation_43();
    void gfx_operation_44();
    void gfx_operation_45(int bx, int value, int flags);

private:
    struct DrawingState {
        int colour = 1;
        int pattern = 0;
        int line_style = 2;
        int spare = 1;
        int mode = 15;
        int write_mode = 0;
    };
    struct LineAttributes {
        int width = 0;
        int pattern = 0;
        int style = 0;

        bool operator==(const LineAttributes&) const = default;
    };
    struct TextState {
        int foreground = 15;
        int background = 0;
        int spare = 0;
        int rows = 0;
        int columns = 0;
    };

    /// The size of the screen; nothing when the driver does not load.
    std::optional<Point> load_display();
    bool has_capability(int bit) const { return (capabilities_ & bit) != 0; }
    void ask_text_size();
    void send_line_attributes(int width);
    void draw(int operation, int bx = 0, int cx = 0, int dx = 0);
    void send_two_points(int operation, Point first, Point second);

    DriverLoading loading_;
    std::string display_name_;
    std::string pointer_name_;
    bool open_ = false;
    std::unique_ptr<libdrv_handle> driver_;
    int capabilities_ = 0;
    bool override_ = false;
    int value_of_40_ = 0;
    DrawingState drawing_;
    TextState text_;
    std::optional<LineAttributes> line_sent_;
    std::optional<int> text_colours_sent_;
};

// Called when the pointing device has started and before it stops. No program has anything to do then.
constexpr void pointer_start_hook() {}
constexpr void pointer_stop_hook() {}

// The printer output calls these around its buffers. They map no addresses, since a far address needs none.
constexpr platform::FarAddress printer_buffer_address(platform::FarAddress buffer) {
    return buffer;
}
constexpr void printer_descriptor_hook() {}
constexpr void printer_line_buffer_before() {}
constexpr void printer_line_buffer_after() {}
constexpr void printer_image_buffer_before() {}
constexpr void printer_image_buffer_after() {}

} // namespace quastell

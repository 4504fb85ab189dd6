#include "foundation/ui/input/graphics.h"

#include "foundation/geom/pools.h"
#include "foundation/support/core/errors.h"
#include "foundation/support/core/integers.h"
#include "foundation/ui/input/input_layer.h"

#include <algorithm>
#include <utility>

namespace quastell {
namespace {

enum Operation {
    query_screen = 2,
    set_line_attributes = 11,
    set_colour = 12,
    set_write_mode = 13,
    move_to = 14,
    draw_point = 15,
    draw_line = 16,
    draw_arc = 17,
    draw_area = 18,
    text_cursor = 23,
    clear_text = 24,
    clear_text_line = 25,
    set_text_colours = 28,
    put_character = 31,
    query_text_size = 34,
    draw_box = 35,
    set_area = 37,
};

enum CursorRequest { cursor_set = 0, cursor_read = 1, cursor_aux = 2 };
enum Capability { scales_itself = 1, has_operation_44 = 2 };

constexpr int plain_write_mode = 0;
constexpr int area_write_mode = 1;

constexpr int mode_mark = 0x40;
constexpr int alternate_mode_mark = 0x60;

DriverRegisters registers_of(int ah, int bx = 0, int cx = 0, int dx = 0) {
    return {make_word(ah, 0), wrap_u16(bx), wrap_u16(cx), wrap_u16(dx)};
}

void update(int& kept, int value) {
    if (value != unchanged)
        kept = value;
}

/// Rounded to a degree as a display driver counts: half a degree is added and the division truncates toward zero,
/// and only then is the result brought within a turn. So -1.6 degrees gives 359 and -1 degree gives 0.
int whole_degrees(Angle angle) {
    constexpr int degrees_per_turn = full_turn / degrees(1);
    const int rounded = (angle + degrees(1) / 2) / degrees(1);
    return (rounded % degrees_per_turn + degrees_per_turn) % degrees_per_turn;
}

} // namespace

ScreenGraphics::~ScreenGraphics() {
    if (open_)
        gfx_close();
}

std::optional<Point> ScreenGraphics::load_display() {
    driver_ = libdrv_load(display_name_, loading_);
    if (!driver_)
        return std::nullopt;
    const DriverRegisters screen = call(query_screen);
    if (screen.bx == 0)
        SYEXIT(1);
    capabilities_ = screen.dx == 0 ? screen.ax : 0;
    line_sent_.reset();
    text_colours_sent_.reset();
    return Point{screen.bx, screen.cx};
}

bool ScreenGraphics::gfx_open(std::string_view display_driver, std::string_view pointer_driver) {
    display_name_ = display_driver;
    pointer_name_ = pointer_driver;
    if (!display_name_.empty()) {
        const std::optional<Point> size = load_display();
        if (!size)
            return false;
        geo_init();
        event_post({EventType::screen_size, {size->x, size->y}});
    }
    route_keyboard_through_events();
    pointer_open(pointer_name_, loading_);
    pointer_start_hook();
    open_ = true;
    return true;
}

void ScreenGraphics::gfx_close() {
    gfx_suspend();
    geo_exit();
    open_ = false;
}

void ScreenGraphics::gfx_suspend() {
    libdrv_unload(driver_);
    pointer_stop_hook();
    pointer_close();
}

void ScreenGraphics::gfx_resume() {
    if (!display_name_.empty())
        load_display();
    pointer_open(pointer_name_, loading_);
    pointer_start_hook();
    gfx_reset_state();
}

DriverRegisters ScreenGraphics::call(int operation, DriverRegisters registers) const {
    if (!driver_)
        raise_bad_object(nullptr, "libdrv", __LINE__);
    return driver_->libdrv_call(operation, registers);
}

void ScreenGraphics::gfx_use_capabilities() {
    override_ = has_capability(scales_itself);
}

void ScreenGraphics::gfx_text_colours(int foreground, int background, int spare) {
    update(text_.foreground, foreground);
    update(text_.background, background);
    update(text_.spare, spare);
    const int colours = text_.background * 16 + (text_.foreground & 15);
    if (std::exchange(text_colours_sent_, colours) != colours)
        call(set_text_colours, registers_of(colours));
}

void ScreenGraphics::gfx_put_char(char character) {
    call(put_character, registers_of(character));
}

void ScreenGraphics::gfx_put_string(std::string_view text) {
    for (const char character : text)
        gfx_put_char(character);
}

void ScreenGraphics::gfx_text_clear() {
    call(clear_text);
}

void ScreenGraphics::gfx_text_clear_eol() {
    call(clear_text_line);
}

void ScreenGraphics::ask_text_size() {
    if (text_.rows > 0 && text_.columns > 0)
        return;
    const DriverRegisters size = call(query_text_size);
    text_.columns = wrap16(size.bx);
    text_.rows = wrap16(size.cx);
}

int ScreenGraphics::gfx_text_rows() {
    ask_text_size();
    return text_.rows;
}

int ScreenGraphics::gfx_text_cols() {
    ask_text_size();
    return text_.columns;
}

void ScreenGraphics::gfx_set_cursor(ScreenPosition position) {
    call(text_cursor, registers_of(cursor_set, make_word(position.column, position.row)));
}

ScreenPosition ScreenGraphics::gfx_get_cursor() {
    const std::uint16_t position = call(text_cursor, registers_of(cursor_read)).bx;
    return {.row = low_byte(position), .column = high_byte(position)};
}

int ScreenGraphics::gfx_cursor_aux(int value) {
    return low_byte(call(text_cursor, registers_of(cursor_aux, low_byte(value))).bx);
}

void ScreenGraphics::gfx_reset_state() {
    drawing_ = {};
}

void ScreenGraphics::gfx_style(const DrawingStyle& style) {
    update(drawing_.pattern, style.pattern);
    update(drawing_.line_style, style.line_style);
    update(drawing_.spare, style.spare);
    if (style.colour != unchanged && std::exchange(drawing_.colour, style.colour) != style.colour)
        call(set_colour, registers_of(style.colour));
    if (style.mode == unchanged)
        return;
    drawing_.mode = style.mode;
    if (value_of_40_ == 0 && (style.flags & (drawing_unmarked | drawing_direct)) == 0)
        drawing_.mode += (style.flags & drawing_alternate) != 0 ? alternate_mode_mark : mode_mark;
}

int ScreenGraphics::gfx_write_mode(int mode) {
    if (mode != drawing_.write_mode || override_)
        call(set_write_mode, registers_of(mode));
    return std::exchange(drawing_.write_mode, mode);
}

void ScreenGraphics::send_line_attributes(int width) {
    const LineAttributes line{override_ ? width : std::max(width, 1), drawing_.pattern, drawing_.line_style};
    if (std::exchange(line_sent_, line) != line)
        call(set_line_attributes, registers_of(0, line.width, make_word(line.style, line.pattern)));
}

void ScreenGraphics::draw(int operation, int bx, int cx, int dx) {
    call(operation, registers_of(drawing_.mode, bx, cx, dx));
}

void ScreenGraphics::gfx_move(Point to) {
    call(move_to, registers_of(0, to.x, to.y));
}

void ScreenGraphics::gfx_point(Point at) {
    gfx_move(at);
    draw(draw_point);
}

void ScreenGraphics::gfx_line(Point from, Point to, int width) {
    const Point ends[] = {from, to};
    gfx_polyline(ends, width);
}

void ScreenGraphics::gfx_polyline(std::span<const Point> points, int width) {
    if (points.size() < 2)
        return;
    send_line_attributes(width);
    gfx_move(points.front());
    for (const Point point : points.subspan(1))
        draw(draw_line, point.x, point.y);
}

void ScreenGraphics::gfx_polygon(std::span<const Point> points, int width) {
    if (points.size() < 2)
        return;
    gfx_polyline(points, width);
    draw(draw_line, points.front().x, points.front().y);
}

void ScreenGraphics::gfx_arc(Point centre, int radius, Angle start, Angle sweep, int width) {
    const bool circle = magnitude(sweep) >= full_turn;
    const int first = circle ? 0 : whole_degrees(std::min(start, start + sweep));
    const int last = circle ? full_turn / degrees(1) : whole_degrees(std::max(start, start + sweep));
    const int outer_radius = radius + width / 2;

    const int write_mode = gfx_write_mode(plain_write_mode);
    gfx_move(centre);
    draw(draw_arc, outer_radius, first, last);
    if (width > 1)
        draw(draw_arc, outer_radius - width + 1, first, last);
    gfx_write_mode(write_mode);
}

void ScreenGraphics::gfx_box(Point corner, Point opposite) {
    gfx_move(corner);
    draw(draw_box, opposite.x, opposite.y);
}

void ScreenGraphics::gfx_area(Point at, Point extent, int value) {
    gfx_write_mode(area_write_mode);
    gfx_move(at);
    call(set_area, registers_of(0, extent.x, extent.y));
    draw(draw_area, value);
}

void ScreenGraphics::gfx_operation_3() {
    call(3);
}

void ScreenGraphics::gfx_operation_4(Point values) {
    call(4, registers_of(0, values.x, values.y));
}

int ScreenGraphics::gfx_operation_5(int value) {
    return wrap16(call(5, {.dx = low_byte(value)}).dx);
}

void ScreenGraphics::gfx_operation_8_or_9(int value, bool second) {
    call(second ? 9 : 8, {.dx = low_byte(value)});
}

Point ScreenGraphics::gfx_operation_30() {
    const DriverRegisters answer = call(30);
    return {wrap16(answer.bx), wrap16(answer.cx)};
}

void ScreenGraphics::gfx_operation_38(int bx, int cx, int dx) {
    draw(38, bx, cx, dx);
}

void ScreenGraphics::gfx_operation_39(int ah, int bx, int cx, int dx) {
    call(39, registers_of(ah, bx, cx, dx));
}

int ScreenGraphics::gfx_operation_40(int value) {
    if (!has_capability(scales_itself))
        return value_of_40_;
    call(40, registers_of(value));
    return std::exchange(value_of_40_, value);
}

void ScreenGraphics::send_two_points(int operation, Point first, Point second) {
    if (!has_capability(scales_itself))
        return;
    call(operation, registers_of(0, 0, first.x, first.y));
    call(operation, registers_of(0, 1, second.x, second.y));
}

void ScreenGraphics::gfx_operation_41(Point first, Point second) {
    send_two_points(41, first, second);
}

void ScreenGraphics::gfx_operation_42(Point first, Point second) {
    send_two_points(42, first, second);
}

void ScreenGraphics::gfx_operation_43() {
    if (has_capability(scales_itself))
        call(43);
}

void ScreenGraphics::gfx_operation_44() {
    if (has_capability(has_operation_44))
        call(44);
}

void ScreenGraphics::gfx_operation_45(int bx, int value, int flags) {
    constexpr int value_bits = 0x8F;
    constexpr int alternate_mark = 0x30;
    const int mark = (flags & drawing_unmarked) != 0    ? 0
                     : (flags & drawing_alternate) != 0 ? alternate_mark
                                                        : mode_mark;
    call(45, registers_of(0, bx, (value & value_bits) + mark));
}

} // namespace quastell

/*
 * Paints the text screen of scvipf: a title row, a shaded backdrop, a logo and a box for messages.
 * `show_banner` has to run first, since it defines the styles and draws the one-row box that
 * `paint_status` writes into without drawing it again. `show_progress` takes over the title's row.
 * `restore_screen` gives back the cursor that the banner hid. Status messages and the heading of
 * an internal problem also go to `transcribe_message`.
 */
#include "schematic/scvipf/screen.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/text/format.h"
#include "foundation/support/text/strings.h"
#include "foundation/support/time/timer.h"
#include "foundation/support/video/display.h"
#include "platform/console.h"
#include "schematic/model/version.h"
#include "schematic/plot/plot_file.h"

#include <algorithm>
#include <string>

namespace quastell::scvipf {
namespace {

constexpr std::string_view program_name = "SCVIPF";
constexpr std::string_view program_title = "IPF generator";

constexpr int message_style = 6;
constexpr int backdrop_style = 7;
constexpr int box_width = 60;
constexpr int problem_box_height = 6;
constexpr int logo_row = 17;
// The logo is 42 cells wide, which leaves 19 on either side of 80 columns.
constexpr int logo_column = 19;
// Single bytes, because `draw_logo` exchanges them one for one with the characters of the pattern.
constexpr char light_shade = '\xB0';
constexpr char full_block = '\xDB';

/// Foreground, background, underline colour and fixed bits of the slots 0 to 7.
constexpr VSTSTYLE colour_styles[] = {
    {7, 0, 1},
    {0, 6, 0},
    {6, 4, 0, style_bright},
    {7, 1, 0, style_bright},
    {6, 1, 0, style_bright},
    {4, 0, 0},
    {6, 0, 0, style_bright},
    {1, 0, 0},
};
constexpr VSTSTYLE plain{7, 0, 1};
constexpr VSTSTYLE bright{7, 0, 1, style_bright};
// Slots 1 and 6 are bright, so that messages in slot 6 still stand out from the backdrop in slot 7
// without colours.
constexpr VSTSTYLE monochrome_styles[] = {plain, bright, plain, plain, plain, plain, bright, plain};

constexpr std::string_view logo[] = {
    "######  ######  ##  ##  ##  ######  ######", "##      ##      ##  ##  ##  ##  ##  ##    ",
    "######  ##      ##  ##  ##  ######  ####  ", "    ##  ##       ####   ##  ##      ##    ",
    "######  ######    ##    ##  ##      ##    ",
};

// Indexed by the colour of the pass, so the order has to stay.
constexpr std::string_view colour_names[schematic::colour_count] = {
    "BLACK",     "BLUE",     "GREEN",       "CYAN",       "RED",       "MAGENTA",       "BROWN",  "LIGHT GRAY",
    "DARK GRAY", "SKY BLUE", "LIGHT GREEN", "LIGHT CYAN", "LIGHT RED", "LIGHT MAGENTA", "YELLOW", "WHITE",
};

void define_styles(bool monochrome) {
    VSTTBL(monochrome ? monochrome_styles : colour_styles);
    VSTSETCUR(normal_style);
    VIDSETINTENS(!monochrome);
}

/// The first cell inside a box of that many rows in the middle of the screen.
ScreenPosition box_interior(int rows) {
    // On 25 rows of 80 columns, a box of one row gives (12, 10); `draw_box` then starts at (11, 9)
    // and is 3 high and 62 wide, which leaves the border outside the text.
    return {(VIDNROWS() - rows) / 2, (VIDNCOLS() - box_width) / 2};
}

void draw_box(int rows) {
    const ScopedStyle style(backdrop_style);
    const ScreenPosition inside = box_interior(rows);
    VDSPBOX(inside.row - 1, inside.column - 1, rows + 2, box_width + 2);
}

void write_in_box(int rows, int row, std::string_view text) {
    const ScreenPosition inside = box_interior(rows);
    // The text is padded to the full width, so a short message wipes out a longer one before it.
    display_literal({.row = inside.row + row, .column = inside.column, .style = message_style},
                    STRJUSTFLD(box_width, Justify::centre, ' ', text));
}

void draw_backdrop() {
    const ScopedStyle style(backdrop_style);
    for (int row = 1; row < VIDNROWS(); ++row)
        VDSPCRCN(row, 0, VIDNCOLS(), light_shade);
}

void draw_title() {
    // Eight spaces and dashes, the V and the point, and two digits each for major and minor.
    constexpr int length_besides_names = 14;
    const int length = to_int(program_name.size() + program_title.size()) + length_besides_names;
    const std::string title = STRFMT(" %s - %s - V%d.%02d ", program_name, program_title,
                                     schematic::current_version.major, schematic::current_version.minor);
    display_literal({.row = 0, .column = (VIDNCOLS() - length) / 2, .style = normal_style}, title);
}

void draw_logo() {
    int row = logo_row;
    for (const std::string_view line : logo) {
        std::string cells(line);
        std::ranges::replace(cells, '#', full_block);
        // The gaps take the backdrop's shade, so that just the letters stand out.
        std::ranges::replace(cells, ' ', light_shade);
        display_literal({.row = row++, .column = logo_column, .style = backdrop_style}, cells);
    }
}

} // namespace

void show_banner(bool monochrome) {
    VIDSETCSR(CursorType::hidden);
    define_styles(monochrome || VIDGETMODE() == monochrome_video_mode);
    VIDCLS();
    // Comes before the box and the logo, which it would otherwise cover.
    draw_backdrop();
    draw_title();
    draw_box(1);
    draw_logo();
}

void show_status(std::string_view message) {
    paint_status(message);
    platform::transcribe_message(message);
}

void paint_status(std::string_view message) {
    write_in_box(1, 0, message);
}

void let_message_be_read() {
    constexpr int hundredths = 200;
    SYWAIT(hundredths);
}

void show_progress(int colour) {
    VDSPSRCN(0, 0, VIDNCOLS(), "Generating Intermediate Plot file. Processing color: %s", colour_names[colour]);
}

void clear_progress() {
    VIDCLRLINE(0);
}

void show_internal_problem(int number) {
    const std::string heading = STRFMT("SCVIPF - INTERNAL PROBLEM: Error number %d", number);
    draw_box(problem_box_height);
    write_in_box(problem_box_height, 0, heading);
    write_in_box(problem_box_height, 2, "This is a fault of the program, not of your sheet.");
    write_in_box(problem_box_height, 3, "No schematic has been changed.");
    write_in_box(problem_box_height, 4, "Please report the number, and send the sheet with it.");
    platform::transcribe_message(heading);
}

void restore_screen() {
    VSTSETCUR(normal_style);
    VIDCLRLINE(VIDNROWS() - 1);
    // On 25 rows the cursor goes to row 23, just above the cleared row 24.
    VIDSETLOC(VIDNROWS() - 2, 0);
    VIDSETCSR(CursorType::normal);
    VIDSETINTENS(false);
}

} // namespace quastell::scvipf

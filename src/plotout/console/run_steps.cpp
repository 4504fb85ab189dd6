/*
 * Takes a device run through its common steps, from choosing a definition to the closing report.
 * The Workbench carries what passes between them: the definition name, the scale, the device's
 * lengths, and the flags behind halted(). reset_run clears those flags, so it has to come before
 * the steps that draw, since print_bands gives up as soon as halted() is true. The steps run by
 * with_plot_driver depend on the driver it has loaded.
 */
#include "plotout/console/run_steps.h"

#include "foundation/app/file_names.h"
#include "foundation/support/keyboard/keyboard.h"
#include "foundation/support/text/format.h"
#include "foundation/support/time/timer.h"
#include "foundation/support/video/display.h"
#include "foundation/ui/dialogs/file_chooser.h"
#include "messages/plotting.h"

#include <algorithm>

namespace quastell::plotout {
namespace {

constexpr int alarm_frequencies[] = {600, 300, 600};
constexpr int alarm_tone_length = 50;

// The name is stored before `read` runs, because `read` finds the file through it. A failed read
// comes back as escape, which makes choose_definition clear the name again.
DialogResult pick_definition(Workbench& bench, const DefinitionDialog& dialog, FunctionRef<bool()> read) {
    bench.dialogs.show_msg(msg::choose_definition);
    const FilePick pick = file_pick_from("*.DEF", {bench.definition_name, dialog.shipped});
    if (pick.result == DialogResult::nothing_to_choose)
        bench.dialogs.error_box(msg::no_definition_files);
    if (pick.result != DialogResult::enter)
        return pick.result;
    bench.definition_name = pick.name;
    show_text(STRFMT(dialog.reading_format, bench.msg_get(msg::reading_definition), pick.name));
    const bool sound = read();
    // Leaves the reading line in view for half a second; a key cuts the wait short.
    KBRDYTMO(glance);
    return sound ? DialogResult::enter : DialogResult::escape;
}

/// The margin counts twice because a mirrored plot has it on the other side, and a frame stands in it.
bool fits_plot_coordinates(const plot_device& device) {
    return 2 * device.margin_x + device.board_w <= largest_plot_coordinate &&
           2 * device.margin_y + device.board_h <= largest_plot_coordinate;
}

// Looks at the far corner of the board with the near margin only, after device_point has converted
// it. Failing here is no more than a warning in lay_out_plot, whereas failing
// fits_plot_coordinates refuses the plot.
bool fits_device_area(const plot_device& device) {
    const Point corner = device.device_point({device.margin_x + device.board_w, device.margin_y + device.board_h});
    return corner.x <= device.area_x && corner.y <= device.area_y;
}

} // namespace

bool require_driver(Workbench& bench, const ListedDriver& driver) {
    if (driver.file_name.empty())
        bench.dialogs.error_box(msg::no_driver_chosen);
    return !driver.file_name.empty();
}

DialogResult choose_definition(Workbench& bench, const DefinitionDialog& dialog, FunctionRef<bool()> read) {
    // Preset to Enter and no, so that the code goes straight to the list when there is nothing to
    // ask. A yes gives Enter without calling `read`; Esc at the question skips the list and drops
    // the name.
    YesNo keep{.result = DialogResult::enter, .yes = false};
    if (dialog.offers_current && !bench.definition_name.empty()) {
        show_text(STRFMT("%s '%s'?", bench.msg_get(msg::ask_keep_definition), bench.definition_name));
        keep = yes_no_box(true);
    }
    const bool wants_another = keep.result == DialogResult::enter && !keep.yes;
    const DialogResult result = wants_another ? pick_definition(bench, dialog, read) : keep.result;
    msg_line_clear();
    if (result != DialogResult::enter)
        bench.definition_name.clear();
    return result;
}

bool read_definition_file(Workbench& bench, std::span<const setup_keyword> keywords) {
    bench.definition_name = add_extension(bench.definition_name, ".def");
    bench.info.end_info_window();
    SetupReader reader;
    reader.setup_set_error([&](scanner& file, std::string_view text) { bench.info.info_message(&file, text); });
    if (reader.setup_scan(bench.definition_name, keywords, SetupReport::faults) == SetupResult::ok)
        return true;
    // Asked while the information window still shows the faults. It returns unless the user
    // confirms, and at once in batch mode.
    bench.offer_quit();
    bench.info.end_info_window();
    return false;
}

std::optional<bool> ask_rotation(Workbench& bench) {
    bench.dialogs.show_msg(msg::ask_rotation);
    const YesNo answer = yes_no_box(false);
    msg_line_clear();
    // Only Esc means no answer; after any other result the yes or no in the answer counts.
    return answer.result == DialogResult::escape ? std::nullopt : std::optional(answer.yes);
}

bool ask_scale(Workbench& bench) {
    int& scale = bench.plot.device.scale;
    const DialogResult result = bench.dialogs.ask_int(msg::ask_scale, smallest_scale, largest_scale, scale);
    // A key other than Enter stores nothing, and a plot definition may have left any number there.
    return result != DialogResult::escape && scale >= smallest_scale && scale <= largest_scale;
}

void show_run_heading(Workbench& bench, std::string_view plot_file, int label, std::string_view title) {
    VDSPSTR("\n\r%s \"%s\"", bench.msg_get(msg::plot_file), plot_file);
    VDSPSTR("\n\r     %s %s, ", bench.msg_get(label), title);
    VDSPSTR("%s %d %%.\n\r", bench.msg_get(msg::scale), bench.plot.device.scale);
}

int with_plot_driver(Workbench& bench, std::string_view file_name, FunctionRef<int()> run) {
    if (!bench.driver_selection.load_plot_driver(bench.plot.driver, file_name))
        return driver_failed_code;
    // Kept in a local so that the box is closed exactly when it was opened, even if `run` changes
    // the flag.
    const bool takes_screen = bench.plot.device.has_screen_swap;
    if (takes_screen)
        bench.dialogs.wait_box_open();
    const int result = run();
    if (takes_screen)
        bench.dialogs.wait_box_close();
    return result;
}

void show_device_lines(Workbench& bench, const ListedDriver& driver) {
    bench.dialogs.show_msg(msg::plotting);
    const int kind = bench.plot.device.photoplot ? msg::photoplot_for : msg::pen_plot_for;
    VDSPSTR("\n\r%s %s", bench.msg_get(kind), driver.description);
    VDSPSTR("\n\r%s '%s'.", bench.msg_get(msg::driver), driver.file_name);
    VDSPSTR("\n\r%s '%s'.", bench.msg_get(msg::plot_definition), bench.definition_name);
}

void reset_run(Workbench& bench) {
    plot_device& device = bench.plot.device;
    device.point_count = 0;
    device.skipped_count = 0;
    device.device_error = false;
    bench.stopped = false;
    // Links left over from a run that was halted must not join the next plot.
    bench.plot.chain.free_chain();
}

bool lay_out_plot(Workbench& bench, Point size, Point margins) {
    // Tested in design units, before the lengths are scaled.
    if (std::max(size.x, size.y) > longest_design_length) {
        bench.dialogs.error_box(msg::design_too_large);
        return false;
    }
    plot_device& device = bench.plot.device;
    device.board_w = device.scale_len_x(size.x);
    device.board_h = device.scale_len_y(size.y);
    device.margin_x = device.dev_len_x(margins.x);
    device.margin_y = device.dev_len_y(margins.y);
    // Both fit tests read the four lengths stored above, so they must follow them. With a margin
    // of 100 and a board 1000 wide, this one needs room for 1200, while fits_device_area converts
    // a corner at 1100.
    if (!fits_plot_coordinates(device)) {
        bench.dialogs.error_box(msg::plot_too_large);
        return false;
    }
    if (!fits_device_area(device)) {
        sound_attention();
        bench.dialogs.error_box(msg::plot_exceeds_area);
    }
    return true;
}

bool start_device(Workbench& bench) {
    if (!bench.plot.driver.drv_start())
        return false;
    bench.plot.driver.drv_speed(bench.pen_speed());
    return true;
}

// `draw` has to produce the same page each time: the clip window is moved to the next band before
// each call, and the band is cleared so that nothing of the previous one remains.
bool print_bands(Workbench& bench, bool first, FunctionRef<bool()> draw) {
    prt_band& band = bench.plot.band;
    BandResult result = BandResult::next_band;
    while (result == BandResult::next_band) {
        VDSPSTR("\r\n\n");
        band.prt_clear_band();
        bench.plot.page.set_clip_window(band.prt_band_window());
        // The run can be stopped while `draw` still gives true, so halted() is asked as well. The
        // band just drawn is then not printed.
        if (!draw() || bench.halted())
            return false;
        VDSPSTR("\r\n\n%s...", bench.msg_get(msg::printing_band));
        result = band.prt_band_out(first);
    }
    // The loop also ends on results other than page_finished, and those count as a page given up.
    return result == BandResult::page_finished && !bench.halted();
}

void stop_for_full_disk(Workbench& bench) {
    VDSPSTR("\n\r***  %s  ***", bench.msg_get(msg::disk_full));
    bench.stopped = true;
}

void raise_alarm_if_cut_short(Workbench& bench) {
    if (!bench.plot.device.device_error)
        return;
    for (const int frequency : alarm_frequencies)
        SYTONE(frequency, alarm_tone_length);
    bench.dialogs.error_box(msg::run_cut_short);
    bench.stopped = true;
}

bool report_tools_and_points(Workbench& bench, std::string_view lead) {
    const plot_device& device = bench.plot.device;
    const bool has_wheel = device.photoplot && device.tool_count != 0;
    // A wheel without tools has no list to write. When the list fails, the line about saved points
    // is left out too.
    if (has_wheel && !bench.report.aper_list(bench.design_name, bench.plot.tools.apertures, device.x_res))
        return false;
    if (!device.compress_on || device.point_count == 0)
        return true;
    // The share of all points, rounded down: 300 skipped beside 700 counted gives 30000 / 1000 =
    // 30.
    const std::int64_t percent = device.skipped_count * 100 / (device.point_count + device.skipped_count);
    VSTSETATTR(0);
    VDSPSTR(lead);
    VDSPSTR("%s: %ld (%ld%%)", bench.msg_get(msg::points_saved), device.skipped_count, percent);
    return true;
}

} // namespace quastell::plotout

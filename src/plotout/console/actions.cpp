/*
 * Provides the menu actions that work on a shared Workbench, and the table that ties them to their
 * menu names. Each action asks through the workbench's dialogs, stores the answer in the workbench
 * and returns a MenuResult that tells the menu whether to stay or close the level. Actions that
 * change something on the status display redraw it themselves. VIEW runs in two steps, first
 * choosing a file and then showing it in the information window.
 */
#include "plotout/console/actions.h"

#include "foundation/support/keyboard/keyboard.h"
#include "foundation/ui/dialogs/file_chooser.h"
#include "foundation/ui/dialogs/viewer.h"
#include "messages/plotting.h"
#include "plotout/dialogs/port_choice.h"

#include <functional>

namespace quastell::plotout {
namespace {

constexpr int highest_speed = 30000;
constexpr int largest_offset = 100000;

MenuResult quit(Workbench& bench) {
    bench.offer_quit();
    return MenuResult::stay;
}

MenuResult output(Workbench& bench) {
    if (bench.dialogs.ask_text(msg::ask_output_path, bench.output_path) == DialogResult::enter) {
        bench.output_path = std::string(STRTRIM(bench.output_path));
        bench.redraw_status();
    }
    return MenuResult::stay;
}

// The dialog works on a copy that starts at the present pen speed, so giving up leaves the
// override untouched.
MenuResult speed(Workbench& bench) {
    int wanted = bench.pen_speed();
    if (bench.dialogs.ask_int(msg::ask_speed, 0, highest_speed, wanted) == DialogResult::enter)
        bench.speed_override = wanted;
    return MenuResult::stay;
}

MenuResult compress(Workbench& bench) {
    bench.plot.device.compress_on = !bench.plot.device.compress_on;
    bench.redraw_status();
    return MenuResult::stay;
}

// The second question comes only after the first is confirmed. The closing message appears in
// either case, even if the user gave up.
MenuResult offset(Workbench& bench) {
    plot_device& device = bench.plot.device;
    if (bench.dialogs.ask_long(msg::ask_offset_x, 0, largest_offset, device.offset_x) == DialogResult::enter)
        bench.dialogs.ask_long(msg::ask_offset_y, 0, largest_offset, device.offset_y);
    bench.dialogs.show_msg(msg::offset_applies);
    return MenuResult::stay;
}

// The chooser's path is kept in the workbench whatever the result, so the next VIEW starts from
// it. The message line is cleared except when nothing matched, where the message has to stay
// readable.
DialogResult view_choose(Workbench& bench) {
    // Only an empty directory is filled from the output path; one that is already set is kept.
    if (bench.view_directory.empty())
        bench.view_directory = bench.output_path;
    const FileChoice choice = choose_file(bench.dialogs, {.pattern_question = msg::ask_pattern,
                                                          .name_question = msg::ask_file,
                                                          .path = bench.viewed_file,
                                                          .directory = bench.view_directory,
                                                          .extension = ".*"});
    bench.viewed_file = choice.path;
    if (choice.result == DialogResult::nothing_to_choose)
        bench.dialogs.show_msg(msg::no_matching_file);
    else
        msg_line_clear();
    return choice.result;
}

// Borrows the main window for the text: it gets the file name as its title and goes on top, and
// afterwards it is hidden and its title emptied. If the file cannot be shown, the error replaces
// the key help and is left standing.
void show_in_information_window(Workbench& bench, std::string_view file) {
    constexpr ScreenArea area = PlotWindows::information_area;
    WND* const window = bench.main_window();
    const ActiveWindow active(window);
    VIDCLS();
    WNDTITLE(*window, 1, TitleAlignment::centred, file);
    WNDTOP(window);
    bench.dialogs.show_msg(msg::viewer_keys);
    if (view_text(file, area.height, area.width))
        msg_line_clear();
    else
        bench.dialogs.show_msg(msg::cannot_view);
    WNDHIDE(window);
    WNDTITLE(*window, 1, TitleAlignment::centred, "");
}

MenuResult view(Workbench& bench) {
    const DialogResult choice = view_choose(bench);
    if (choice == DialogResult::enter)
        show_in_information_window(bench, bench.viewed_file);
    // With no file to choose, the menu level closes; giving up in the chooser or finishing the
    // text returns to the same menu.
    return choice == DialogResult::nothing_to_choose ? MenuResult::close_level : MenuResult::stay;
}

} // namespace

// The entries refer to the workbench and to its aperture editor and driver selection without
// copying them, so the workbench must outlive the table and stay where it is in memory.
std::vector<action_entry> common_actions(Workbench& bench) {
    const auto apertures = [&](auto action) { return std::bind_front(action, &bench.aperture_editor); };
    const auto drivers = [&](auto action) { return std::bind_front(action, &bench.driver_selection); };
    // std::ref is needed because bind_front would otherwise store a copy of the workbench, and the
    // actions would change that copy.
    const auto own = [&](auto action) { return std::bind_front(action, std::ref(bench)); };
    return {
        {"APERDEL", apertures(&ApertureEditor::aper_del)},
        {"APEREDIT", apertures(&ApertureEditor::aper_edit)},
        {"APERINS", apertures(&ApertureEditor::aper_ins)},
        {"APERREAD", apertures(&ApertureEditor::aper_read)},
        {"APERSAVE", apertures(&ApertureEditor::aper_save)},
        {"APERTO", apertures(&ApertureEditor::aper_to)},
        {"COMPRESS", own(compress)},
        {"OFFSET", own(offset)},
        {"OUTPUT", own(output)},
        {"PRTPORT", [&bench] { return prt_port(bench.plot.port.settings, bench.dialogs); }},
        {"QUIT", own(quit)},
        {"SELGERB", drivers(&DriverSelection::sel_gerb)},
        {"SELPEN", drivers(&DriverSelection::sel_pen)},
        {"SELPRNT", drivers(&DriverSelection::sel_prnt)},
        {"SPEED", own(speed)},
        {"VIEW", own(view)},
    };
}

// Repeats the choice until open succeeds or the chooser returns anything but enter. The status is
// redrawn and the menu stays in both cases, so the result does not tell whether a file was opened.
MenuResult file_name(Workbench& bench, std::string_view extension, FunctionRef<bool()> open) {
    while (bench.choose_design(extension) == DialogResult::enter) {
        if (open()) {
            msg_line_clear();
            break;
        }
        // After a failure this wait comes before the next chooser, which gives the user time to
        // read why open refused the file.
        KBRDYTMO(reading_time);
    }
    bench.redraw_status();
    return MenuResult::stay;
}

} // namespace quastell::plotout

/*
 * Implements the start-up steps, the shared dialogs and the ways out of the program. Setup comes
 * first, since its values decide the video method, the font file, the drivers and the output path;
 * options then override it, and open_screen builds the screen from the result. Until that call
 * there are no windows, which main_window and redraw_status allow for. Endings by way of
 * quit_program meet in end_program, which releases the driver and the screen before it exits.
 */
#include "plotout/console/workbench.h"

#include "drivers/back_ends.h"
#include "foundation/app/driver/driver_header.h"
#include "foundation/app/file_helpers.h"
#include "foundation/app/file_names.h"
#include "foundation/support/core/errors.h"
#include "foundation/support/keyboard/keyboard.h"
#include "foundation/support/memory/memory.h"
#include "foundation/support/time/clock.h"
#include "foundation/support/video/display.h"
#include "foundation/ui/dialogs/file_chooser.h"
#include "foundation/ui/window/screen_gate.h"
#include "messages/plotting.h"
#include "plotout/dialogs/port_choice.h"

#include <utility>

namespace quastell::plotout {
namespace {

constexpr int memory_ceiling = 1'000'000;
constexpr int least_free_memory = 1024;
constexpr int screen_width = 80;

// Consecutive rows, so that the faults of all three drivers can be read together.
constexpr int plotter_fault_row = 10;
constexpr int photoplotter_fault_row = 11;
constexpr int printer_fault_row = 12;
constexpr ScreenPosition farewell_position{.row = 7, .column = 27};

// For failures before the screen is taken over: it prints plain text without the message file and
// exits directly, not through end_program.
template <class... Arguments>
[[noreturn]] void refuse_to_start(std::string_view format, const Arguments&... arguments) {
    VDSPSTR(format, arguments...);
    SYEXIT(1);
}

// Clears the bottom two rows and puts the cursor on the upper one: rows 23 and 24 on a screen of
// 25.
void make_room_for_last_words() {
    const int row = VIDNROWS() - 2;
    VIDCLRLINE(row);
    VIDCLRLINE(row + 1);
    VIDSETLOC(row, 0);
}

} // namespace

// "/Oout" gives the letter O and the value "out". A lone "/" or "-" is still an option, with the
// letter '\0', and not a plain word. The value is a view into `word`, whose text must outlive it.
std::optional<Option> as_option(std::string_view word) {
    if (!word.starts_with('/') && !word.starts_with('-'))
        return std::nullopt;
    return word.size() > 1 ? Option{to_upper(word[1]), word.substr(2)} : Option{};
}

Workbench::Workbench(int units_per_inch, FontRules font_rules, PlotHooks& hooks)
    : font(font_rules), plot(units_per_inch, font, hooks, console), report(dialogs, CALNOW()) {
    drivers::register_back_ends();
}

void Workbench::check_memory() {
    MEMDET(no_memory_bound, memory_ceiling);
    if (MEMFREE() < least_free_memory)
        refuse_to_start("\n\rNot enough ram available for memory allocation\n\r");
}

void Workbench::read_setup(std::string_view file_name, std::vector<setup_keyword> own_keywords) {
    int video_method = 0;
    int printer_port = 0;
    std::vector<setup_keyword> keywords = std::move(own_keywords);
    keywords.insert(keywords.end(), {
                                        setup_path("DIGIT", setup.pointer_driver),
                                        setup_flag("MONOC", setup.monochrome),
                                        setup_int("VIDMO", video_method),
                                        setup_path("DRVPA", setup.drivers.directory),
                                        setup_path("PLOTT", setup.drivers.plotter.file_name),
                                        setup_path("GERBE", setup.drivers.gerber.file_name),
                                        setup_path("PRINT", setup.drivers.printer.file_name),
                                        setup_int("PRTPO", printer_port),
                                        setup_path("APERT", aperture_editor.file_name),
                                        setup_flag("PAPER", setup.paper_save),
                                        setup_path("FONTF", setup.font_file),
                                    });
    // The result is not looked at, so start-up goes on with the defaults for whatever was not
    // read.
    setup_scan(file_name, keywords, SetupReport::silent);
    plot.port.settings.prt_set_port(printer_port);
    VIDSETMETHOD(video_method);
    // Has to follow the scan, which may change the directory, and has to precede take_option,
    // whose O would otherwise be overwritten.
    output_path = setup.design_directory;
}

void Workbench::load_messages(std::string_view file_name) {
    if (!messages_.msg_load(file_name))
        refuse_to_start("\n\rNo message file %s!!", file_name);
}

// Call it after read_setup, and before open_screen, which passes the monochrome flag on when it
// creates the screen.
bool Workbench::take_option(const Option& option) {
    if (option.letter == 'M')
        setup.monochrome = true;
    else if (option.letter == 'O')
        output_path = option.value;
    else
        return take_serial_option(plot.port.settings, dialogs, option.letter, option.value);
    return true;
}

void Workbench::load_font() {
    const FontLoad outcome = font.load_font(setup.font_file);
    if (outcome == FontLoad::missing)
        refuse_to_start("\n\rFontfile %s not found!!", setup.font_file);
    if (outcome == FontLoad::bad)
        refuse_to_start("\n\rFontfile %s is not a stroke font!!", setup.font_file);
}

void Workbench::open_screen(LogoColumns logo, StatusPainter painter) {
    // On a later call the screen and windows stay as they are and `painter` is not used;
    // set_status_painter is the way to change it.
    if (!screen_) {
        screen_.emplace(MenuScreenOptions{.monochrome = setup.monochrome, .pointer_driver = setup.pointer_driver});
        windows_.emplace(std::move(painter));
        info.window = windows_->information();
    }
    check_drivers();
    draw_logo_screen(logo);
    redraw_status();
}

// Each result goes into its own variable so that all three drivers are described and every fault
// is shown; joining the calls with && would stop at the first.
void Workbench::check_drivers() {
    const bool plotter = describe_driver(setup.drivers.plotter, driver_type::pen_plotter, plotter_fault_row);
    const bool gerber = describe_driver(setup.drivers.gerber, driver_type::photoplotter, photoplotter_fault_row);
    const bool printer = describe_driver(setup.drivers.printer, driver_type::printer, printer_fault_row);
    if (!plotter || !gerber || !printer)
        offer_quit();
}

bool Workbench::describe_driver(ListedDriver& driver, char type_letter, int row) {
    // A device without a driver is no fault.
    if (driver.file_name.empty())
        return true;
    const std::optional<DriverHeader> header = drv_read_header(setup.drivers.directory, driver.file_name);
    // The description is taken even when the type turns out wrong, so the status page can still
    // name the driver.
    if (header)
        driver.description = header->description;
    if (header && header->type == type_letter)
        return true;
    VIDSETLOC(row, 1);
    VDSPSTR("\n\r%s: %s", msg_get(msg::unreadable_driver), driver.file_name);
    return false;
}

// Leaving the choice by anything but Enter, an empty list included, ends the program with code 1.
void Workbench::open_first_design(std::string_view extension, PauseKey pause_key, FunctionRef<bool()> open) {
    while (!open()) {
        if (pause_key == PauseKey::taken)
            KBNECTMO(reading_time);
        else
            KBRDYTMO(reading_time);
        if (choose_design(extension) != DialogResult::enter)
            quit_program(1);
        redraw_status();
    }
}

DialogResult Workbench::choose_design(std::string_view extension) {
    const FileChoice choice = choose_file(dialogs, {.pattern_question = msg::ask_pattern,
                                                    .name_question = msg::ask_file,
                                                    .path = design_name,
                                                    .directory = setup.design_directory,
                                                    .extension = std::string(extension)});
    // The old design name survives unless Enter was pressed. The remark that no file matches stays
    // on the message line, which is cleared only after other ways out.
    if (choice.result == DialogResult::enter)
        design_name = choice.path;
    else if (choice.result == DialogResult::nothing_to_choose)
        dialogs.show_msg(msg::no_matching_file);
    else
        msg_line_clear();
    return choice.result;
}

void Workbench::load_menu(std::string_view file_name, std::vector<action_entry> actions) {
    if (menus.menu_load(file_name, std::move(actions)) == 0)
        return;
    VDSPSTR("\r\n%s (%s).", msg_get(msg::bad_menu_file), file_name);
    quit_program(1);
}

void Workbench::show_version(std::string_view line) {
    VDSPSRCN(0, 0, screen_width, "%s", line);
}

// The loop has no exit of its own; the program ends from within an action.
void Workbench::run_menu() {
    for (;;)
        menus.menu_run();
}

WND* Workbench::main_window() {
    return windows_ ? windows_->information() : nullptr;
}

void Workbench::redraw_status() {
    if (windows_)
        windows_->redraw_status();
}

// Needs the windows, so open_screen must have run. Gives back the painter that was replaced.
StatusPainter Workbench::set_status_painter(StatusPainter painter) {
    return windows_->set_status_painter(std::move(painter));
}

void Workbench::show_status_page_in_submenu(StatusPainter painter) {
    // The capture installs the new painter at once and keeps the old one, which the closing menu
    // puts back. The redraw below then shows the new page.
    menus.when_menu_closes([this, previous = set_status_painter(std::move(painter))] {
        set_status_painter(previous);
        redraw_status();
    });
    redraw_status();
}

// With the design "work/amp.pcb", the path "out" and the extension ".plt", this names amp.plt in
// "out"; with an empty path it is amp.plt in "work".
std::string Workbench::output_name(std::string_view extension) const {
    return set_extension(output_path.empty() ? design_name : make_path(file_part(design_name), output_path), extension);
}

bool Workbench::output_disk_full() const {
    return output.failed() || disk_full(output_path);
}

void Workbench::program_error(int code, std::string_view text) {
    VDSPSTR("Error : %s ", text);
    SYLONGJMP(code);
}

bool Workbench::confirms_quit() {
    dialogs.show_msg(msg::ask_quit);
    if (yes_no_box(false).confirmed())
        return true;
    // Only a refusal has to clear the question; after a yes take_leave clears the whole screen.
    msg_line_clear();
    return false;
}

void Workbench::offer_quit() {
    if (!batch_mode && confirms_quit())
        take_leave();
}

void Workbench::take_leave() {
    WNDTOP(nullptr);
    WNDACTV(nullptr);
    VSTSETCUR(normal_style);
    VIDCLS();
    VSTSETCUR(list_style);
    VSTSETATTR(0);
    VDSPSRC(farewell_position.row, farewell_position.column, " %s ", msg_get(msg::farewell));
    font.unload_font();
    quit_program(0);
}

// The screen is closed before the last words are printed, so that they land on the display that
// stays behind. It may not exist yet when start-up fails early.
void Workbench::end_program(int exit_code, std::span<const std::string> last_words) {
    plot.driver.drv_unload();
    if (screen_)
        screen_->close();
    if (exit_code != 0)
        make_room_for_last_words();
    for (const std::string& line : last_words)
        VDSPSTR("\n\r%s", line);
    VDSPSTR(exit_code == 0 ? "\n\rDone.\n\r" : "\n\rEnded after an error.\n\r");
    SYEXIT(exit_code);
}

} // namespace quastell::plotout

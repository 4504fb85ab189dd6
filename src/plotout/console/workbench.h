// What nemet and plotscv are both built around: their common settings, the plotter, the screen with its two windows
// and its menus, and the steps from start-up to the end of the program. A program takes the steps in its own order.
#pragma once

#include "foundation/app/messages.h"
#include "foundation/app/setup.h"
#include "foundation/support/core/function_ref.h"
#include "foundation/ui/dialogs/dialogs.h"
#include "foundation/ui/menu/menus.h"
#include "foundation/ui/startup/backdrop.h"
#include "foundation/ui/startup/menu_screen.h"
#include "foundation/ui/startup/plot_windows.h"
#include "plotout/console/plot_output.h"
#include "plotout/dialogs/aperture_editor.h"
#include "plotout/dialogs/driver_selection.h"
#include "plotout/dialogs/info_window.h"
#include "plotout/dialogs/report_file.h"
#include "plotout/dialogs/screen_console.h"
#include "plotout/plotter.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quastell::plotout {

/// How long a remark stays on the message line unless a key is pressed, in hundredths of a second.
inline constexpr int glance = 50;
inline constexpr int reading_time = 200;

/// What the setup file says. The program fills in the first two with its defaults before it reads the file.
struct CommonSetup {
    std::string design_directory;
    std::string font_file;
    std::string pointer_driver;
    bool monochrome = false;
    bool paper_save = true; ///< a printed page does not end with a form feed
    DriverSettings drivers;
};

/// A word of the command line that begins with '/' or '-'.
struct Option {
    char letter = '\0'; ///< in upper case
    std::string_view value;
};

std::optional<Option> as_option(std::string_view word);

class Workbench final : public DialogHost {
public:
    /// The hooks outlive the workbench. Registers the back ends of the shipped drivers.
    Workbench(int units_per_inch, FontRules font_rules, PlotHooks& hooks);
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

private:
    // These come first so that the screen outlives every window of the members below.
    ProgramMessages messages_;
    std::optional<MenuScreen> screen_;
    std::optional<PlotWindows> windows_;

public:
    CommonSetup setup;
    std::string design_name; ///< with its directory; an extension does not count
    std::string output_path; ///< when empty, the output goes beside the design
    std::string definition_name;
    std::string viewed_file;
    std::string view_directory;
    int speed_override = 0; ///< 0 leaves the speed to the plot definition
    int definition_speed = 0;
    bool batch_mode = false; ///< nobody is there: nothing waits for a key, and a failure does not lead to QUIT
    bool stopped = false;    ///< the run under way must end; the user's Esc sets it

    Dialogs dialogs{*this};
    ScreenConsole console{dialogs};
    stroke_font font;
    Plotter plot;
    PlotOutput output{plot.device, dialogs};
    InfoWindow info{dialogs};
    ApertureEditor aperture_editor{plot.tools.apertures, plot.device, dialogs, info};
    DriverSelection driver_selection{setup.drivers, dialogs, [this] { redraw_status(); }};
    ReportFile report;
    Menus menus;

    // Start-up. A step that fails says why and ends the program with exit code 1.

    static void check_memory();

    /// Reads the keywords that both programs have, and the program's own. The output path becomes the design directory.
    void read_setup(std::string_view file_name, std::vector<setup_keyword> own_keywords);

    void load_messages(std::string_view file_name);

    /// Takes the options M and O and those of the serial port. False for any other.
    bool take_option(const Option& option);

    void load_font();

    /// Takes the screen over, unless that has been done, checks the drivers and shows the logo and the status.
    void open_screen(LogoColumns logo, StatusPainter painter);

    /// What becomes of the key that ends a pause: it is left for what reads next, or taken with the pause.
    enum class PauseKey { left, taken };

    /// Lets the user choose other plot files until `open` succeeds with `design_name`. Before each choice a pause lets
    /// the user read why the last one failed.
    void open_first_design(std::string_view extension, PauseKey pause_key, FunctionRef<bool()> open);

    void load_menu(std::string_view file_name, std::vector<action_entry> actions);
    void show_version(std::string_view line);
    [[noreturn]] void run_menu();

    /// Asks for a plot file, which becomes `design_name` on Enter. That no file matches is said here.
    DialogResult choose_design(std::string_view extension);

    /// Reads the descriptions of the three drivers, and offers QUIT when one cannot be read.
    void check_drivers();

    /// Shows another page in the status window until the menu that the current item opens is left.
    void show_status_page_in_submenu(StatusPainter painter);
    StatusPainter set_status_painter(StatusPainter painter);

    int pen_speed() const { return speed_override != 0 ? speed_override : definition_speed; }

    /// The design's name in the output path, with that extension.
    std::string output_name(std::string_view extension) const;

    /// Whether the drive of the output path has no room left, or a write to the output file has failed.
    bool output_disk_full() const;

    /// Whether the run under way has been stopped or cut short.
    bool halted() const { return stopped || plot.device.device_error; }

    /// Shows the text and raises the code.
    [[noreturn]] static void program_error(int code, std::string_view text);

    /// Ends the program as QUIT does, without the question.
    [[noreturn]] void take_leave();

    /// Gives the screen back, says the last words, which stay readable, and exits.
    [[noreturn]] void end_program(int exit_code, std::span<const std::string> last_words);

    std::string msg_get(int number) override { return messages_.msg_get(number); }
    bool no_wait() const override { return batch_mode; }
    WND* main_window() override;
    void redraw_status() override;
    void set_abort_flag() override { stopped = true; }
    void offer_quit() override;
    [[noreturn]] void quit_program(int exit_code) override { end_program(exit_code, {}); }

private:
    bool describe_driver(ListedDriver& driver, char type_letter, int row);
    bool confirms_quit();
};

} // namespace quastell::plotout

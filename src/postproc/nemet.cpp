/*
 * Starts the program and hands it to the menu. The setup is read first, because it holds the
 * design directory, and the messages next, because a bad command line is answered with their
 * texts; only then come the font and the screen. The menu does not return, so the way back into
 * start is a jump with an error code, which ends in system_error_exit.
 */
#include "postproc/nemet.h"

#include "foundation/app/file_names.h"
#include "foundation/support/core/program.h"
#include "foundation/support/text/format.h"
#include "foundation/support/video/display.h"
#include "messages/nemet.h"
#include "postproc/menu/actions.h"
#include "postproc/menu/status_pages.h"

#include <span>

namespace quastell::nemet {
namespace {

using plotout::Workbench;

[[noreturn]] void show_usage(Workbench& bench) {
    VDSPSTR("\n\r%s", bench.msg_get(msg::usage_purpose));
    VDSPSTR("\n\r\n  %s", bench.msg_get(msg::usage_command));
    VDSPSTR("\n\r  %S", bench.msg_get(msg::usage_options));
    SYEXIT(1);
}

void read_command_line(Workbench& bench, const platform::Arguments& arguments) {
    if (arguments.empty() || plotout::as_option(arguments.front()))
        show_usage(bench);
    bench.design_name = make_path(arguments.front(), bench.setup.design_directory);
    // show_usage does not return, so there is a first word here and the subspan is valid. A word
    // that as_option accepts and take_option refuses ends the program with code 1.
    for (const std::string& word : std::span(arguments).subspan(1)) {
        if (const auto option = plotout::as_option(word); option && !bench.take_option(*option)) {
            VDSPSTR("\n\r%s %s.", bench.msg_get(msg::unknown_option), word);
            SYEXIT(1);
        }
    }
}

[[noreturn]] void menu_main(Session& session) {
    Workbench& bench = session.bench;
    bench.open_screen({.emblem = 10, .name = 37}, [&session] { main_status_painter(session); });
    bench.open_first_design(plot_file_extension, Workbench::PauseKey::left, [&] { return session.open_design(); });
    bench.load_menu("nemet.mnu", action_table(session));
    bench.show_version(STRFMT("                                Nemet V%d.%02d", major_version, minor_version));
    bench.run_menu();
}

// Prints the closing line for any code; the two known ones get a text of their own before it.
[[noreturn]] void system_error_exit(Workbench& bench, int code) {
    if (code == error_out_of_memory) {
        VDSPSSTD("\r\nOut of memory");
        VDSPSSTD("\n\rFree memory: %ld", MEMFREE());
    } else if (code == error_bad_object) {
        VDSPSSTD("\r\nMemory corrupted or program error");
    }
    VDSPSSTD("\r\nSystem error");
    bench.quit_program(1);
}

[[noreturn]] void start(const platform::Arguments& arguments) {
    Workbench::check_memory();
    VDSPSTR("\n\rInitializing... ");
    Session session;
    session.read_setup();
    session.bench.load_messages("NEMET.MSG");
    read_command_line(session.bench, arguments);
    session.bench.load_font();
    // Without a code the 0 matches neither known error, so just the closing line is printed.
    system_error_exit(session.bench, SYPUSHJMP([&] { menu_main(session); }).value_or(0));
}

} // namespace

int run(const platform::Arguments& arguments) {
    return run_guarded({.wording = BadObjectWording::hexadecimal}, [&]() -> int { start(arguments); });
}

} // namespace quastell::nemet

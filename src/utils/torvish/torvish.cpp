/*
 * Runs the menus on a full screen until a command is chosen, writes it to the batch file and ends
 * the program. run_shell sets up the screen, reads the menu file and hooks shell_run_command into
 * the menus, which then call it for the chosen items.
 */
#include "utils/torvish/torvish.h"

#include "foundation/app/setup.h"
#include "foundation/support/core/program.h"
#include "foundation/support/video/display.h"
#include "foundation/ui/menu/menus.h"
#include "foundation/ui/startup/backdrop.h"
#include "foundation/ui/startup/menu_screen.h"
#include "utils/torvish/batch_file.h"

namespace quastell::torvish {
namespace {

constexpr std::string_view menu_file_name = "TORVISH.mnu";
constexpr int major_version = 1;
constexpr int minor_version = 11;
constexpr int version_column = 32;
constexpr int failure = 1;

MenuScreenOptions shell_read_setup() {
    MenuScreenOptions options;
    const setup_keyword keywords[] = {
        setup_path("DIGIT", options.pointer_driver),
        setup_flag("MONOC", options.monochrome),
    };
    setup_scan("PELOR.SET", keywords, SetupReport::silent);
    return options;
}

void shell_logo() {
    draw_logo_screen({.emblem = 5, .name = 38});
    VDSPSRC(0, version_column, "%s V%d.%02d", "TORVISH", major_version, minor_version);
}

// The format needs one place for the file name. The message comes before the screen is closed, the
// banner after it.
[[noreturn]] void give_up(MenuScreen& screen, std::string_view format, std::string_view file_name) {
    VDSPSTR(format, file_name);
    screen.close();
    VDSPSA(banner_style, "\r\nEnd of Torvish.");
    SYEXIT(failure);
}

/// An item that is not a plain command answers with its own action number, and the menus go on as that says.
MenuResult shell_run_command(MenuScreen& screen, int action, std::string_view command) {
    if (command.empty() || action != 0)
        return static_cast<MenuResult>(action);
    if (!write_batch_file(command))
        give_up(screen, "\r\nCannot write %s.", shell_batch_file);
    // Reached only with the batch file in place, so exit code 0 means that there is a command to
    // run.
    screen.close();
    VIDCLS();
    SYEXIT(0);
}

[[noreturn]] void run_shell() {
    MenuScreen screen(shell_read_setup());
    shell_logo();
    Menus menus;
    if (menus.read(menu_file_name) != 0)
        give_up(screen, "\r\nMenu file %s not found.", menu_file_name);
    // The hook holds the screen by reference, which stays valid because run_shell does not return.
    menus.menu_set_action_hook([&](int action, std::string_view command, MenuPath, LeaveHook&) {
        return shell_run_command(screen, action, command);
    });
    // When menu_run comes back, the menus start again; the way out is SYEXIT in the hook.
    for (;;)
        menus.menu_run();
}

} // namespace

int run(const platform::Arguments&) {
    return run_guarded({}, []() -> int { run_shell(); });
}

} // namespace quastell::torvish

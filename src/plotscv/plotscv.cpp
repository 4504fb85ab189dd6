/*
 * Brings the program up in a fixed order (messages, setup, command line, font) and then takes one
 * of two ways: a batch run, or the main screen with the first design and the menu. Neither way
 * returns, so the session made in start serves until the program ends.
 */
#include "plotscv/plotscv.h"

#include "foundation/support/core/program.h"
#include "plotscv/actions.h"
#include "plotscv/batch.h"

namespace quastell::plotscv {
namespace {

[[noreturn]] void menu_main(Session& session, std::string_view name) {
    // Goes first because it also settles plot_file_extension, which open_first_design is handed
    // below.
    session.name_design(name);
    session.main_screen();
    session.bench.open_first_design(session.plot_file_extension, plotout::Workbench::PauseKey::taken,
                                    [&] { return session.ipf_open_read(); });
    load_menu(session);
    session.bench.run_menu();
}

[[noreturn]] void start(const platform::Arguments& arguments) {
    plotout::Workbench::check_memory();
    Session session;
    session.bench.load_messages("PLOTSCV.MSG");
    require_a_name(session.bench, arguments);
    session.read_setup();
    session.command_line = read_command_line(session.bench, arguments);
    session.load_font();
    if (session.bench.batch_mode)
        run_batch(session);
    menu_main(session, *session.command_line.next_ipf_name());
}

} // namespace

int run(const platform::Arguments& arguments) {
    return run_guarded({.wording = BadObjectWording::hexadecimal}, [&]() -> int { start(arguments); });
}

} // namespace quastell::plotscv

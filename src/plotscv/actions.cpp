/*
 * Builds the program's menu table by adding its own file-name and run items to the common actions,
 * then binds it to the menu file. The entries hold a reference to the session, which must
 * therefore outlive the table.
 */
#include "plotscv/actions.h"

#include "foundation/support/text/format.h"
#include "plotout/console/actions.h"
#include "plotscv/run/device_run.h"

namespace quastell::plotscv {
namespace {

constexpr int major_version = 1;
constexpr int minor_version = 10;

MenuResult file_name(Session& session) {
    const std::string extension = session.plot_file_extension;
    return plotout::file_name(session.bench, extension, [&] { return session.ipf_open_read(); });
}

} // namespace

std::vector<action_entry> action_table(Session& session) {
    // Wraps a run function as a menu action. Its result is dropped, so the menu stays whatever the
    // outcome. `go` is captured by copy, as the parameter is gone when the action runs.
    const auto running = [&session](RunResult (*go)(Session&)) {
        return [&session, go] {
            go(session);
            return MenuResult::stay;
        };
    };
    std::vector<action_entry> table = plotout::common_actions(session.bench);
    table.push_back({"FILENAME", [&session] { return file_name(session); }});
    table.push_back({"GO_GERBER", running(go_gerber)});
    table.push_back({"GO_PEN", running(go_pen)});
    table.push_back({"GO_PRINT", running(go_print)});
    return table;
}

void load_menu(Session& session) {
    session.bench.load_menu("plotscv.mnu", action_table(session));
    session.bench.show_version(STRFMT("                              PLOTSCV V%d.%02d", major_version, minor_version));
}

} // namespace quastell::plotscv

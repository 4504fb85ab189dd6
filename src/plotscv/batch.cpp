/*
 * Works through the queued plot names, opens each file that matches one of them and runs the
 * devices chosen on the command line on it. A file that fails is noted and the batch goes on,
 * while a run that is called off ends the whole batch. The notes gather in last_words_ until the
 * end, where having one or more of them means exit code 1.
 */
#include "plotscv/batch.h"

#include "foundation/support/files/directory.h"
#include "foundation/support/keyboard/keyboard.h"
#include "foundation/support/text/format.h"
#include "messages/plotscv.h"
#include "plotout/console/run_steps.h"
#include "plotscv/actions.h"
#include "plotscv/run/device_run.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace quastell::plotscv {
namespace {

// The devices run in the order of this table, whatever their order on the command line.
constexpr struct {
    bool CommandLine::* chosen;
    RunResult (*go)(Session&);
} runs_in_order[] = {
    {&CommandLine::batch_print, go_print},
    {&CommandLine::batch_photo, go_gerber},
    {&CommandLine::batch_pen, go_pen},
};

class Batch {
public:
    explicit Batch(Session& session) : session_(session), bench_(session.bench) {}

    [[noreturn]] void run() {
        while (const std::optional<std::string> name = session_.command_line.next_ipf_name())
            if (!plot_matches(*name))
                break;
        if (!last_words_.empty())
            bench_.end_program(1, last_words_);
        bench_.take_leave();
    }

private:
    /// False when the batch cannot go on.
    bool plot_matches(const std::string& pattern) {
        const std::string directory(DOSNAMEPART(pattern).directory);
        // The names come without their directory, so it is put in front of them. Returning 1 stops
        // the walk, and that is how a run called off reaches the loop over the names.
        const int stopped = DRWALK(
            pattern, attribute_normal, false, [](const std::string&) { return 0; },
            [&](const std::string&, const std::string& name) { return plot_one_file(directory + name) ? 0 : 1; });
        if (DRWALKCOUNT().files == 0)
            note_failure(msg::no_plot_file_matches, pattern);
        return stopped == 0;
    }

    bool plot_one_file(const std::string& name) {
        session_.name_design(name);
        session_.main_screen();
        const RunResult result = open_and_plot();
        if (result != RunResult::plotted)
            note_failure(msg::not_plotted, name);
        return result != RunResult::called_off;
    }

    /// The worst result of the devices' runs.
    RunResult open_and_plot() {
        if (!session_.ipf_open_read()) {
            KBRDYTMO(plotout::reading_time);
            return RunResult::failed;
        }
        if (!std::exchange(has_menu_, true))
            load_menu(session_);
        // Set again for each file, so that a scale left by the run before does not carry over.
        bench_.plot.device.scale = plotout::true_size;
        // A failed device does not keep the next one from running. Taking the maximum relies on
        // the values of RunResult rising with severity, with called_off at the top.
        RunResult worst = RunResult::plotted;
        for (const auto& [chosen, go] : runs_in_order)
            if (session_.command_line.*chosen && worst != RunResult::called_off)
                worst = std::max(worst, go(session_));
        return worst;
    }

    /// The screen is painted afresh for every file, so the failures are told at the end.
    void note_failure(int message, std::string_view name) {
        last_words_.push_back(STRFMT("%s: %s ", bench_.msg_get(message), name));
    }

    Session& session_;
    plotout::Workbench& bench_;
    std::vector<std::string> last_words_;
    bool has_menu_ = false;
};

} // namespace

void run_batch(Session& session) {
    Batch(session).run();
}

} // namespace quastell::plotscv

/*
 * Checks three save commands of the plotting program against disk faults. For each, prepare lays
 * out a directory in which the target file already has contents, save types the command and quits,
 * and expect_safe_under_disk_faults() gets both along with a way to ask whether the program
 * complained.
 */
#include "postproc/nemet_fixture.h"
#include "support/disk_faults.h"

namespace quastell::nemet {
namespace {

using namespace test;
using platform::ScriptedMachine;

TEST(Saving, NoDiskFaultHarmsAPlotListDrillSettingsOrApertures) {
    const struct {
        std::string first_keys, command, file;
    } cases[] = {
        {"", "WRITETO", "kept.pls"},
        {"", "DRWRITETO", "kept.drs"},
        {"ar\r", "APERTO", "kept.APR"},
    };
    for (const auto& saving : cases) {
        SCOPED_TRACE(saving.command);
        bool complained = false;
        const auto prepare = [&](ScriptedMachine& machine) {
            machine.write_file("PELOR.SET", standard_setup + "APERTURE = DEFAULT.APR\n");
            machine.write_file("board.ipf", Board().plot_file());
            machine.write_file(saving.file, "the work of a week");
        };
        const auto save = [&](ScriptedMachine& machine) {
            machine.type(saving.first_keys + keys_to("nemet.mnu", saving.command) + "kept\r");
            // Looks at the screen before the next key can clear the message. The plain assignment
            // also replaces the answer of an earlier run, so reported speaks for the latest one.
            machine.then([&] { complained = testing::Value(machine, Shows("Cannot write this file")); });
            machine.type("." + keys_to("nemet.mnu", "QUIT") + "y");
            return machine.run(run, {"board"}, platform::Display::full_screen);
        };
        expect_safe_under_disk_faults(
            {.prepare = prepare, .run = save, .reported = [&](const ScriptedMachine&, int) { return complained; }});
    }
}

} // namespace
} // namespace quastell::nemet

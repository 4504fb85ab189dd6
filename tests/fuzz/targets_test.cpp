/*
 * Checks the table of targets itself, by putting its runs through examine with sound, senseless
 * and cut input. The first seed of a target matters most: each of its runs has to succeed on it,
 * and the cut inputs are taken from it.
 */
#include "foundation/support/files/output_file.h"
#include "fuzz/targets.h"

#include <gtest/gtest.h>

namespace quastell::fuzz {
namespace {

// A run whose keys no longer fit the menus would fuzz nothing.
TEST(FuzzTargets, EveryRunSucceedsOnItsSeed) {
    for (const Target& target : targets())
        for (const fuzz::Run& run : target.runs) {
            const Verdict verdict = examine(target, run, target.seeds.front());
            EXPECT_TRUE(verdict.exit_code == 0 && verdict.made_its_file && verdict.fault.empty())
                << target.name << ' ' << run.makes << ' ' << verdict.fault << '\n'
                << verdict.output;
        }
}

// Nor would one that takes its input from another file.
TEST(FuzzTargets, EveryTargetNoticesNonsenseInItsFile) {
    for (const Target& target : targets()) {
        const Verdict sound = examine(target, target.runs.front(), target.seeds.front());
        const Verdict spoilt = examine(target, target.runs.front(), "?,?,?,?,?,? = (\n");
        // A program may accept nonsense with exit code 0, so a change in what it says also counts
        // as noticing.
        EXPECT_TRUE(spoilt.exit_code != 0 || spoilt.output != sound.output) << target.name;
    }
}

TEST(FuzzTargets, NoProgramMisbehavesOnAFileThatIsEmptyOrCutShort) {
    for (const Target& target : targets())
        for (const std::size_t length : {std::size_t{0}, target.seeds.front().size() / 2})
            EXPECT_EQ(examine(target, target.runs.front(), target.seeds.front().substr(0, length)).fault, "")
                << target.name << " cut at " << length;
}

TEST(FuzzTargets, AProgramThatSpoilsItsInputIsFoundOut) {
    // Returns 1 once the file has been opened for writing, so the run fails and its right to
    // rewrite board.net no longer applies.
    const auto spoil = [](const platform::Arguments&) {
        return OutputFile::create("board.net", FileMode::text) ? 1 : 0;
    };
    const fuzz::Run run = {.program = spoil, .rewrites = "board.net"};
    EXPECT_EQ(examine({.file = "board.net"}, run, "* GND").fault, "changes board.net");
}

} // namespace
} // namespace quastell::fuzz

/*
 * Installs the build, renames the installed tree and runs each program of the jobs table from its
 * new place, in one shared project directory. A job passes if the program exits with 0 and the
 * expected text is in its result file or its output. The names of the programs run are collected
 * on the way and at the end compared with the installed programs and manual pages, so an installed
 * program without a row in the table fails the test.
 */
#include "platform/scripted/scripted_machine.h"
#include "support/process.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

namespace quastell {
namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;

struct Job {
    std::vector<std::string> words;
    std::string keys;
    std::string result; ///< the file to look into; empty for standard output
    std::string expected;
};

// The rows run in this order on the same files, so a later one sees what an earlier one has
// changed. The result "printer" is the file to which the test directs LPT1.
const Job jobs[] = {
    {{"nemet", "beacon"}, "jltwolayer\r.pgstandard\rn\r\r.qy", "beacon.g0", "M02*"},
    {{"scvipf", "counter"}, "", "sch/counter.IPF", "= Scavo"},
    {{"plotscv", "counter", "/O.", "/TP", "hpgl", "/DSVPLOT.DEF", "/Cn", "/Z100"}, "", "counter.plt", "PD"},
    {{"vdx", "counter"}, "", "sch/counter.sch", "*M2"},
    {{"svcomp", "counter", "records"}, "", "lib/records.lib", "Quastell LIB"},
    {{"tolvar", "sch\\counter.sch", "texts"}, "", "lib/texts.lib", "Quastell-LIB"},
    {{"pkgcheck", "PKG.DAT"}, "", "", "No errors found."},
    {{"drell", "board"}, "", "board.plc", "U1,7400,DIP14,"},
    {{"mivosk", "board.net"}, "", "board.net", "\r\n\r\n* CLOCK"},
    {{"kesto", "PKG.DAT"}, "", "printer", "7400 : DIP14;"},
    {{"pnconfig"}, "h\x1bwqy", "PELORSET.BAK", "DDFPATH"},
    {{"svconfig"}, "h\x1bwqy", "SCAVOSET.BAK", "SCHPATH"},
    {{"torvish"}, "cb", "mnu.bat", "pnconfig"},
};

void lay_out_project(const platform::ScriptedMachine& project) {
    for (const char* example :
         {"examples/board/PELOR.SET", "examples/board/beacon.ipf", "examples/schematic/SCAVO.SET"})
        fs::copy(test::source_path(example), ".");
    // Without the recursive option this copies the files in sch but no directories below it.
    fs::copy(test::source_path("examples/schematic/sch"), "sch");
    fs::create_directory("lib");
    project.write_file("PKG.DAT", "7400 : DIP14;\n");
    project.write_file("board.plc", "U1,7400,no_shp,1200,2400,90.00,;\n");
    project.write_file("board.net", "* CLOCK\nU1-3,\n* GND\nU1-7, C1-2,\n");
}

std::set<std::string> names_in(const fs::path& directory) {
    std::set<std::string> names;
    // The stem drops the last extension, so a manual page compares equal to the program it is
    // named after.
    for (const fs::directory_entry& entry : fs::directory_iterator(directory))
        names.insert(entry.path().stem());
    return names;
}

TEST(InstalledSuite, EveryProgramDoesItsJobFromAMovedCopyAndHasAManualPage) {
    const platform::ScriptedMachine project; // for its directory
    ASSERT_EQ(test::run_command({.words = {"cmake", "--install", QUASTELL_BUILD_DIR, "--prefix", "first"}}).exit_code,
              0);
    // A program that still looked for its files under the install prefix would now fail, as first
    // no longer exists.
    fs::rename("first", "moved");
    lay_out_project(project);

    std::set<std::string> programs;
    // Takes a copy, since the table is constant and the program's name gets its path put in front.
    // The bare name is noted before that, to match names_in().
    for (Job job : jobs) {
        programs.insert(job.words.front());
        job.words.front().insert(0, "moved/bin/");
        const test::Outcome outcome = test::run_command({job.words, job.keys, {{"LPT1", "printer"}}});
        ASSERT_EQ(outcome.exit_code, 0) << job.words.front() << '\n' << outcome.output << outcome.errors;
        EXPECT_THAT(job.result.empty() ? outcome.output : project.read_file(job.result), HasSubstr(job.expected));
    }
    EXPECT_EQ(names_in("moved/bin"), programs);
    EXPECT_EQ(names_in("moved/share/man/man1"), programs);
}

} // namespace
} // namespace quastell

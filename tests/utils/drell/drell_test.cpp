/*
 * Runs the shape-filling utility as a whole on a scripted machine and checks its exit code, its
 * output and the files it leaves. The fixture starts with a small project in which one resistor
 * lacks its shape, and the tests write over the files they care about. drell() runs the program
 * and board() reads the placement back, which by default is both source and target. Tests that
 * need a fresh machine for each case, or bring their own, do without the fixture.
 */
#include "support/disk_faults.h"
#include "utils/drell/drell.h"

#include <gmock/gmock.h>

#include <random>

namespace quastell::drell {
namespace {

using platform::Arguments;
using platform::DiskStep;
using platform::ScriptedMachine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The shape no_shp marks a component still to be given one.
const std::string open_resistor = "R1,RES,no_shp,1,2,0;\n";
// What a run makes of the line above: the shape from PKG.DAT, the angle with two decimals, an
// empty seventh field, a DOS line end and the closing 0x1A.
const std::string shaped_resistor = "R1,RES,R400,1,2,0.00,;\r\n\x1a";

// Tests below count on exactly these four files when they check that a run leaves nothing else
// behind.
void write_project(ScriptedMachine& machine) {
    machine.write_file("PELOR.SET", "");
    machine.write_file("PKG.DAT", "RES:R400;\n");
    machine.write_file("$PKG.DAT", "");
    machine.write_file("board.plc", open_resistor);
}

class Drell : public testing::Test {
protected:
    Drell() {
        write_project(machine);
        machine.set_watched(false);
    }

    int drell(const Arguments& arguments = {"board", "/Q"}) {
        // Without this, a test with several runs would also find the messages of the earlier ones.
        machine.clear_output();
        return machine.run(run, arguments);
    }

    std::string board() const { return machine.read_file("board.plc"); }

    ScriptedMachine machine;
};

TEST_F(Drell, FillsInShapesFromBothPackageFilesAndListsWhatIsLeft) {
    // The first record spreads its names over two lines and has remarks in brackets, and 74hc00
    // must match 74HC00 in spite of its case.
    machine.write_file("PKG.DAT", "7400(TTL),74LS00,\r\n74hc00:DIP14\r\n(G A 1,2,3)\r\n(G B 4,5,6);\r\n"
                                  "RES:R400;\r\nSMALL:R200;\r\n");
    // RES:LATE must lose, since PKG.DAT is read first and has already given R2 its shape. XTAL is
    // found here alone.
    machine.write_file("$PKG.DAT", "RES:LATE;\nXTAL:HC18;\n");
    // Each line tries something of its own: U2 has blanks, the largest coordinate and a remark, U3
    // a shape that must stay, and R1 a seventh field, SMALL, that decides instead of RES. R2 lacks
    // its semicolon and has an angle to round, J1 has no record, J2 has no package name, and X1
    // ends without a line end.
    machine.write_file("board.plc", "* Placement, 100% done  \r\n"
                                    "U1,7400,no_shp,100,200,90;\r\n"
                                    " U2 ,\t74HC00 , NO_SHP , 0 , 65535 , -22.5 ; a remark\r\n"
                                    "\r\n"
                                    "U3,7400,SO14,1,2,0;\r\n"
                                    "R1,RES,no_shp,1,2,0,SMALL,more;\r\n"
                                    "R2,RES,no_shp,1,2,1234.567\r\n"
                                    "J1,PLUG,no_shp,1,2;\r\n"
                                    "J2,,no_shp,1,2,0;\r\n"
                                    "X1,XTAL,no_shp,1,2,0,;");
    // Components left without a shape are listed but do not make the run fail.
    EXPECT_EQ(drell({"board"}), 0);
    EXPECT_EQ(board(), "* Placement, 100% done  \r\n"
                       "U1,7400,DIP14,100,200,90.00,;\r\n"
                       "U2,74HC00,DIP14,0,65535,-22.50,;\r\n"
                       "U3,7400,SO14,1,2,0.00,;\r\n"
                       "R1,RES,R200,1,2,0.00,SMALL;\r\n"
                       "R2,RES,R400,1,2,1234.57,;\r\n"
                       "J1,PLUG,no_shp,1,2,0.00,;\r\n"
                       "J2,,no_shp,1,2,0.00,;\r\n"
                       "X1,XTAL,HC18,1,2,0.00,;\r\n\x1a");
    EXPECT_EQ(machine.output(), "\n    Pelorin conversion Utility:\n"
                                "    Add shape names to the Pelorin .PLC                         V4.01\n"
                                "Line    0   PKG.DAT                       \n"
                                "Line    0   $PKG.DAT                      \n"
                                "No shape for J1.\nNo shape for J2.\n"
                                "+++ 2 components must be handled manually +++\n");
    // A second run over its own result must change nothing, and above all not add another 0x1A.
    const std::string once = board();
    EXPECT_EQ(drell(), 0);
    EXPECT_EQ(board(), once);
}

TEST_F(Drell, CutsNamesToFifteenCharactersAndNewShapesToFourteenButNoLine) {
    const std::string header = '*' + std::string(300, 'h');
    // This package and the one in the placement differ from their sixteenth character on, so they
    // match just because both are cut to fifteen.
    machine.write_file("PKG.DAT", "P23456789012345xx:S23456789012345;\n");
    // The 301 characters of the header must come through whole as a comment line, while the same
    // text behind the semicolon is dropped as a remark.
    machine.write_file("board.plc", header + "\nN234567890123456,P23456789012345yy,no_shp,1,2,0;" + header);
    EXPECT_EQ(drell(), 0);
    EXPECT_EQ(board(), header + "\r\nN23456789012345,P23456789012345,S2345678901234,1,2,0.00,;\r\n\x1a");
}

TEST_F(Drell, GivesEachComponentTheShapeOfTheFirstRecordThatNamesIt) {
    // The fixed seed gives the same data in each run.
    std::mt19937 random(7);
    const auto any_package = [&] { return std::to_string(random() % 150); };
    // 120 records draw 240 names out of 150, so some names are bound to repeat and the order of
    // the records matters.
    std::vector<std::vector<std::string>> records(120);
    std::string packages;
    for (std::size_t index = 0; index < records.size(); ++index) {
        records[index] = {any_package(), any_package()};
        // The two names differ in the case of their P, and each record takes two lines. The file
        // therefore has 240 lines, the last number that the output below shows for it.
        packages += 'p' + records[index][0] + "(x),\nP" + records[index][1] + ":S" + std::to_string(index) + ";\n";
    }
    std::string before;
    std::string after;
    for (int component = 0; component < 400; ++component) {
        const std::string package = any_package();
        // A plain search from the front serves as the model: a package named in records 5 and 9
        // must get S5.
        const auto record =
            std::ranges::find_if(records, [&](auto& names) { return std::ranges::count(names, package); });
        const std::string shape = record == records.end() ? "no_shp" : 'S' + std::to_string(record - records.begin());
        before += "U,P" + package + ",no_shp,1,2,0;\n";
        after += "U,P" + package + ',' + shape + ",1,2,0.00,;\r\n";
    }
    machine.write_file("PKG.DAT", packages);
    machine.write_file("board.plc", before);
    EXPECT_EQ(drell(), 0);
    EXPECT_EQ(board(), after + '\x1a');
    EXPECT_THAT(machine.output(), HasSubstr("\nLine  230\nLine  240\nLine    0   $PKG.DAT"));
}

TEST_F(Drell, ANameThatEndsOnePackageFileTakesNoShapeFromTheNext) {
    // The list of names breaks off before its shape. If RES were carried over into the next file,
    // it would wrongly get C200 from the first record there.
    machine.write_file("PKG.DAT", "RES,\n");
    machine.write_file("$PKG.DAT", "CAP:C200;\nRES:R400;\n");
    EXPECT_EQ(drell(), 0);
    EXPECT_EQ(board(), shaped_resistor);
}

TEST_F(Drell, TakesThePackageFileThatTheSetupNamesFromThePath) {
    // A name of 54 characters, far longer than a DOS file name.
    const std::string name = std::string(50, 'p') + ".dat";
    machine.write_file("PELOR.SET", "GRID = 5\nPACKAGE = " + name);
    // PKG.DAT still offers R400 for the same package, so FAR in the result shows that the setup's
    // name took its place.
    machine.write_file("lib/" + name, "RES:FAR;\n");
    machine.set_environment("PATH", "/nowhere:" + machine.directory() + "/lib");
    EXPECT_EQ(drell(), 0);
    EXPECT_THAT(board(), HasSubstr(",FAR,"));
}

TEST_F(Drell, NamesItsTargetAfterTheInputAndTheOutputPath) {
    // The dot in the directory must not be taken for the start of an extension.
    const std::string deep = "rev.2/" + std::string(60, 'd') + "/board";
    const struct {
        Arguments arguments;
        std::string source;
        std::string target;
    } cases[] = {
        {{"a", "/Oout\\"}, "a.plc", "out/a.plc"}, {{"in/b", "-o", "out/", "-v", "stray"}, "in/b.plc", "out/b.plc"},
        {{"c", "/Onew_"}, "c.plc", "new_c.plc"},  {{"d.v2.txt", "/O"}, "d.v2.txt", "d.v2.plc"},
        {{deep}, deep + ".plc", deep + ".plc"},
    };
    // Puts a directory named out in place for the first two cases.
    machine.write_file("out/other", "");
    for (const auto& [arguments, source, target] : cases) {
        machine.write_file(source, open_resistor);
        EXPECT_EQ(drell(arguments), 0) << source;
        EXPECT_EQ(machine.read_file(target), shaped_resistor) << source;
        // The source may change just where it is also the target.
        EXPECT_EQ(machine.read_file(source), source == target ? shaped_resistor : open_resistor) << source;
    }
}

TEST_F(Drell, ShowsItsUsageAndPassesOverAnIllegalOption) {
    EXPECT_EQ(drell({}), 0);
    EXPECT_EQ(machine.output(), "\nUsage : DRELL <filename[.ext]> [/<option>]\n Options:  /O<Output path>\n\n"
                                " Input and output is Pelorin .PLC\n");
    // The %s has to come out as typed, which shows that the option is not used as a format string.
    // With -q the title is missing.
    EXPECT_EQ(drell({"board", "/x%s", "-q"}), 0);
    EXPECT_THAT(machine.output(), testing::AllOf(HasSubstr("Illegal option /x%s."), Not(HasSubstr("Pelorin"))));
    EXPECT_EQ(board(), shaped_resistor);
}

TEST_F(Drell, AFaultyComponentLineLeavesTheTargetAsItWas) {
    for (const std::string place :
         {"65536,2,0", "1,-2,0", "1,4294967297,0", "1.5,2,0", "x,2,0", "1", "1,2,1e999", "1,2,R90", "1,2,9O"}) {
        const std::string placement = open_resistor + "R2,RES,no_shp," + place + ";\n";
        machine.write_file("board.plc", placement);
        EXPECT_EQ(drell(), 1) << place;
        EXPECT_THAT(machine.output(), HasSubstr("Error in line 2, File board.plc : ")) << place;
        EXPECT_EQ(board(), placement);
        // No scratch file may be left over either.
        EXPECT_THAT(machine.files(), ElementsAre("$PKG.DAT", "PELOR.SET", "PKG.DAT", "board.plc"));
    }
}

TEST_F(Drell, AFaultyPackageFileFailsTheRunButKeepsTheShapesFound) {
    // The order matters, because a faulty file stays for the next round: $PKG.DAT is tried while
    // PKG.DAT is still good, and then PKG.DAT itself.
    for (const std::string file : {"$PKG.DAT", "PKG.DAT"}) {
        // C1 finds no shape, which keeps the program reading until it meets the faulty second
        // record.
        machine.write_file("board.plc", open_resistor + "C1,CAP,no_shp,1,2,0;\n");
        machine.write_file(file, "RES:R400;\nCAP;\n");
        EXPECT_EQ(drell(), 1);
        EXPECT_THAT(machine.output(), HasSubstr("Error in line 2, File " + file + " :  : expected.\nToken : CAP\n"));
        EXPECT_THAT(machine.output(), Not(HasSubstr("No shape")));
        EXPECT_EQ(board(), "R1,RES,R400,1,2,0.00,;\r\nC1,CAP,no_shp,1,2,0.00,;\r\n\x1a");
    }
}

TEST_F(Drell, AByteFFInAPackageFileIsNotTakenForItsEnd) {
    // Held in a signed char, 0xFF equals the usual EOF of -1. Taken for the end, it would let the
    // run pass without a word about the rest.
    machine.write_file("PKG.DAT", "CAP:C200;\n\xFF\nRES:R400;\n");
    EXPECT_EQ(drell(), 1);
    EXPECT_THAT(machine.output(), HasSubstr("Cannot read 'PKG.DAT' beyond line 2."));
}

TEST_F(Drell, StopsReadingOnceEveryComponentHasItsShape) {
    // The second record lacks its colon, but R1 is the only component and has its shape after the
    // first, so the fault is never met.
    machine.write_file("PKG.DAT", "RES:R400;\nFAULTY;\n");
    EXPECT_EQ(drell(), 0);
}

TEST(DrellWithoutAFile, OnlyTheSetupAndTheSecondPackageFileMayBeMissing) {
    const struct {
        std::string missing;
        int exit_code;
        std::string message;
    } cases[] = {
        {"PELOR.SET", 0, "SETUP-file PELOR.SET not found"},
        {"$PKG.DAT", 0, "Package file $PKG.DAT not found."},
        {"PKG.DAT", 1, "Package file PKG.DAT not found."},
        {"board.plc", 1, "V4.01\nFile 'board.plc' not found or 'board.plc' has no room."},
    };
    for (const auto& [missing, exit_code, message] : cases) {
        ScriptedMachine machine;
        write_project(machine);
        std::remove(missing.c_str());
        EXPECT_EQ(machine.run(run, {"board"}), exit_code) << missing;
        EXPECT_THAT(machine.output(), HasSubstr(message));
        // Three of the four files are left, so the run has put nothing in the place of the missing
        // one.
        EXPECT_EQ(machine.files().size(), 3) << missing;
    }
}

TEST_F(Drell, AReadErrorIsNotTakenForTheEndOfAFile) {
    // The number of reads that succeed first picks the file: after one the placement fails, after
    // two the package file.
    for (const auto& [reads_before, file] : {std::pair(1, "board.plc"), std::pair(2, "PKG.DAT")}) {
        machine.fail(DiskStep::read, reads_before);
        EXPECT_EQ(drell(), 1);
        EXPECT_THAT(machine.output(), HasSubstr(std::string("Cannot read '") + file));
        // A read error taken for the end of the file would have cut the placement short or
        // finished it without shapes.
        EXPECT_THAT(board(), HasSubstr("R1,RES,no_shp,1,2,0"));
    }
}

TEST_F(Drell, NeedsFiveHundredFreeBytesBehindItsOutput) {
    // The output has 25 bytes, so 525 must be free: 3 do not even hold the output, 524 are one too
    // few, and 525 are enough.
    const int room = static_cast<int>(shaped_resistor.size()) + 500;
    for (const int free_space : {3, room - 1}) {
        machine.set_free_space(free_space);
        EXPECT_EQ(drell(), 1);
        EXPECT_THAT(machine.output(), HasSubstr("***  Disk FULL  ***"));
        EXPECT_EQ(board(), open_resistor);
        EXPECT_EQ(machine.files().size(), 4);
    }
    machine.set_free_space(room);
    EXPECT_EQ(drell(), 0);
}

TEST(DrellOnAFailingDisk, KeepsTheOldPlacementAndSaysSo) {
    // Set-up and run are handed over as functions, so the helper supplies the machine and can set
    // its faults between the two.
    test::expect_safe_under_disk_faults({
        .prepare = write_project,
        .run = [](ScriptedMachine& machine) { return machine.run(run, {"board"}); },
    });
}

} // namespace
} // namespace quastell::drell

/*
 * Runs setup texts through a reader and checks which fields change, what result comes back and
 * what is shown. The fixture writes each text to a scripted machine, scans it there with one table
 * of keywords, and the rows of that table store the values straight into the fixture's fields.
 * Faults travel either to an error handler or to the machine's output, so the tests look at both.
 */
#include "foundation/app/setup.h"
#include "platform/scripted/scripted_machine.h"

#include <gmock/gmock.h>

namespace quastell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The rows of the table refer to the fields of the same object, so a field must live as long as
// the table does.
struct SetupFile : testing::Test {
    SetupResult read(std::string_view text, SetupReport report = SetupReport::faults,
                     const SetupReader& reader = SetupReader()) {
        // Written in small letters and read in capitals, so each scan also needs file names that
        // ignore case.
        machine.write_file("a.set", text);
        return reader.setup_scan("A.SET", keywords, report);
    }

    platform::ScriptedMachine machine;
    // A start value that no text sets tells an untouched field from one set to zero.
    int grid = -7;
    int visible_grid = 0;
    bool monochrome = false;
    std::int32_t memory = 0;
    std::uint32_t layers = 1;
    char bell = 'Y';
    std::string customer;
    std::string directory;
    int pens[4] = {9, 9, 9, 9};
    // A match needs the first five characters: VISGRID finds VISGR and MEMUS finds MEMUSEMAX, but
    // GRIDS differs from GRID in the fifth.
    const std::vector<setup_keyword> keywords = {
        setup_int("GRID", grid),           setup_int("VISGR", visible_grid),
        setup_flag("MONOC", monochrome),   setup_long("MEMUSEMAX", memory),
        setup_bits("LAYER", layers),       setup_letter("BELL", bell),
        setup_text("CUSTO", customer, 12), setup_path("DRVPA", directory),
        setup_list("PENS", pens),          setup_ignored("FUTUR"),
    };
};

// Hexadecimal needs no prefix, so 1F is 31, and a value wraps at 16 bits, so 0xFFFF is -1. A
// missing value gives 0 at the end of a line but leaves the field alone at the end of the file.
TEST_F(SetupFile, StatementsFollowTheSyntax) {
    const struct {
        std::string_view text;
        int grid;
    } cases[] = {
        {"GRID = 25 ; GRID = 1\r\n", 25},
        {"\tgrid=0x19\n", 25},
        {"GRID = 1F\n", 31},
        {"GRID = -3\n", -3},
        {"GRID = 0xFFFF\n", -1},
        {"GRID = 1\nGRID = 2\n", 2},
        {"GRID = 25", 25},
        {"GRID = 25\x1A", 25},
        {"GRID = ", -7},
        {"GRID =\n5\n", 0},
        {"; GRID = 1\n", -7},
        {"GRID 5\n\n", -7},
        {"GRID = 4=5;\n", 4},
        {";\nFUTURE = 1\nGRID = 6;", 6},
    };
    for (const auto& [text, expected] : cases) {
        // A text that sets nothing would otherwise show the value of the case before.
        grid = -7;
        EXPECT_EQ(read(text), SetupResult::ok) << text;
        EXPECT_EQ(grid, expected) << text;
    }
}

TEST_F(SetupFile, ValuesAreReadByTheTypeOfTheirRow) {
    const std::string long_path(400, 'd');
    // The signs of LAYERS count up from bit 12: those at 0, 2 and 19 set bits 12, 14 and 31, and
    // the last plus has no bit left.
    read("VISGRID = 70000\nMONOCHROME = 2\nMEMUS = 0x10000\nLAYERS = +-+----------------++\nBELL = no\n"
         "CUSTOMER = my long name here\nPENS = 1, 2\nDRVPATH = " +
         long_path);
    // 70000 - 65536, as the value wraps at 16 bits.
    EXPECT_EQ(visible_grid, 4464);
    EXPECT_TRUE(monochrome);
    EXPECT_EQ(memory, 65536);
    EXPECT_EQ(layers, 0x8000'5000);
    EXPECT_EQ(bell, 'N');
    EXPECT_EQ(customer, "my_long_name");
    EXPECT_THAT(pens, ElementsAre(1, 2, 0, 0));
    EXPECT_EQ(directory, long_path);

    // Blanks part values as commas do, and values beyond the four places are dropped.
    read("PENS = 6,-5 4,3,2,1\nBELL =\n");
    EXPECT_THAT(pens, ElementsAre(6, -5, 4, 3));
    EXPECT_EQ(bell, '\0');
}

TEST_F(SetupFile, AnUnknownKeywordCostsItsLineAndIsReportedOnRequest) {
    constexpr std::string_view text = "\nGRIDS = GRID = 1\nVISGRID = 2\n";
    EXPECT_EQ(read(text, SetupReport::silent), SetupResult::ok);
    EXPECT_EQ(machine.output(), "");
    EXPECT_EQ(grid, -7);
    EXPECT_EQ(visible_grid, 2);

    SetupReader reader;
    std::string heard;
    reader.setup_set_error([&](scanner&, std::string_view message) { heard += message; });
    EXPECT_EQ(read(text, SetupReport::faults, reader), SetupResult::faulty);
    EXPECT_EQ(heard, "Unknown keyword");
    EXPECT_EQ(machine.output(), "");

    reader.setup_default_error();
    read(text, SetupReport::faults, reader);
    EXPECT_THAT(machine.output(), HasSubstr("Error in line 2, File A.SET : Unknown keyword\nOn word : GRIDS"));
}

// The message appears even in a silent scan, and the wait is read from the machine's own clock.
// The kind of report decides only the result.
TEST_F(SetupFile, AMissingFileIsShownForASecond) {
    EXPECT_EQ(setup_scan("NO.SET", keywords, SetupReport::silent), SetupResult::ok);
    EXPECT_THAT(machine.output(), HasSubstr("SETUP-file NO.SET not found"));
    EXPECT_EQ(machine.elapsed_hundredths(), 100);
    EXPECT_EQ(setup_scan("NO.SET", keywords, SetupReport::faults), SetupResult::faulty);
}

// Reading 1F stops at the F and gives 1. The list row is refused with a message even in a silent
// scan, and the next line is still read.
TEST_F(SetupFile, TheDecimalDialectKnowsNeitherHexadecimalNorLists) {
    read("PENS = 1;\nGRID = 1F", SetupReport::silent, SetupReader(SetupDialect::decimal_only));
    EXPECT_EQ(grid, 1);
    EXPECT_EQ(pens[0], 9);
    EXPECT_THAT(machine.output(), HasSubstr("Illegal type for this keyword\nToken : 1"));
}

} // namespace
} // namespace quastell

#include "platform/scripted/scripted_machine.h"
#include "setupedit/file/setup_file.h"

#include <gmock/gmock.h>

namespace quastell::setupedit {
namespace {

constexpr SetupFile file{"A.SET", "A.BAK"};
constexpr setup_param rows[] = {{"GRID", "20"}, {"TITLE", ""}, {"FONT", "IBM.FNT", 0, 0, path}};

struct SetupFileText : testing::Test {
    platform::ScriptedMachine machine;
    ParameterTable table{rows};

    ReadOutcome read(const std::string& text) {
        machine.write_file("A.SET", text);
        table = ParameterTable(rows);
        return cfg_read_setup(file, table);
    }
};

TEST_F(SetupFileText, WritingTidiesTheLinesAndLosesNone) {
    const std::string long_text(300, 'x');
    const struct {
        std::string before, after;
    } cases[] = {
        {" grid\t= 25 ; why\n", "GRID = 25\r\n"},
        {"\n \t\r\n;  a = b; c  \r\n;\n", ";a = b; c \r\n; \r\n"},
        {"other name = two words\nGRID = 20\n", "OTHER NAME = two_words\r\n"},
        {"GRID = 1\nGRID = 2\n", "GRID = 2\r\nGRID = 2\r\n"},
        {"GRID = 25", "GRID = 25\r\n"},
        {"X = 1 ;", "X = 1\r\n"},
        {"; last", ";last \r\n"},
        {"X = 1\n  ", "X = 1\r\n"},
        {"X = 100%s\n\x1a", "X = 100%s\r\n"},
        {"TITLE = " + long_text, "TITLE = " + long_text.substr(0, 68) + "\r\n"},
        {"FONT = " + long_text, "FONT = " + long_text + "\r\n"},
        {"X = " + long_text + "\n;" + long_text, "X = " + long_text + "\r\n;" + long_text + " \r\n"},
    };
    for (const auto& [before, after] : cases) {
        EXPECT_EQ(read(before).faulty_line, std::nullopt) << before;
        EXPECT_EQ(cfg_write_setup(file, table), WriteOutcome::written) << before;
        EXPECT_EQ(machine.read_file("A.SET"), after);
        EXPECT_EQ(machine.read_file("A.BAK"), before);
    }
}

TEST_F(SetupFileText, NewSettingsFollowTheOldLinesInTableOrder) {
    read("TITLE = old\nX = 1\n");
    table.cfg_set_value("FONT", "b.fnt");
    table.cfg_set_value("TITLE", " a b ");
    table.cfg_set_value("GRID", "5");
    EXPECT_EQ(cfg_write_setup(file, table), WriteOutcome::written);
    EXPECT_EQ(machine.read_file("A.SET"), "TITLE = a_b\r\nX = 1\r\nGRID = 5\r\nFONT = b.fnt\r\n");
}

TEST_F(SetupFileText, AFaultyLineStopsTheReadingAndProtectsTheFile) {
    for (const std::string line : {"NAME", "NAME ; x", "= 1", "NAME =", "NAME = ; x", "\xFF"}) {
        for (const std::string rest : {"", "\nTITLE = late\n"}) {
            const std::string text = "GRID = 25 ; c\r\n\r\n" + line + rest;
            EXPECT_EQ(read(text).faulty_line, 3) << text;
            EXPECT_EQ(table.Fndvalue("GRID") + table.Fndvalue("TITLE"), "25");
            EXPECT_EQ(cfg_write_setup(file, table), WriteOutcome::failed);
            EXPECT_EQ(machine.read_file("A.SET"), text);
            EXPECT_THAT(machine.files(), testing::ElementsAre("A.SET"));
        }
    }
}

TEST_F(SetupFileText, NothingIsWrittenWithoutAFileOrWithoutRoom) {
    EXPECT_EQ(cfg_write_setup(file, table), WriteOutcome::no_setup_file);
    read("GRID = 25\n");
    EXPECT_FALSE(create_empty_setup(file));
    machine.set_free_space(505);
    EXPECT_EQ(cfg_write_setup(file, table), WriteOutcome::failed);
    EXPECT_EQ(machine.read_file("A.SET"), "GRID = 25\n");
}

TEST(LayerSet, TheFirstSignIsTheLastLayer) {
    EXPECT_EQ(layer_set_mask("+"), 0x8000'0000);
    EXPECT_EQ(layer_set_mask(std::string(31, 'x') + "++"), 1);
    EXPECT_EQ(layer_set_text(0x8000'0002), "+" + std::string(29, '-') + "+-");
}

} // namespace
} // namespace quastell::setupedit

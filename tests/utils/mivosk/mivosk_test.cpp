/*
 * Feeds netlists to the sorter on a scripted machine and compares the file it writes back in place
 * of its input. Nets come out by falling pin count with their pins reversed, in padded columns,
 * between the header text and a closing line. Two helpers render one net in its input and its
 * output form, so that tests can build long or random netlists along with the expected result. The
 * failure tests check that the input stays as it was.
 */
#include "support/disk_faults.h"
#include "utils/mivosk/mivosk.h"

#include <gmock/gmock.h>

#include <random>

namespace quastell::mivosk {
namespace {

using platform::ScriptedMachine;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string end_line = "\r\n+++++ End of List +++++";

struct Net {
    std::string name;
    std::vector<std::string> pins;
};

std::string as_read(const Net& net) {
    std::string text = "* " + net.name + '\n';
    for (const std::string& pin : net.pins)
        text += pin + ' ';
    return text + '\n';
}

// Counts pins from 1 and takes them from the back: with five pins, count 1 reads index 4 and count
// 5 reads index 0. The same count breaks the line after every fourth pin. The closing line end is
// added regardless, so a net of exactly four pins is followed by an empty line.
std::string as_written(const Net& net) {
    std::string text = "\r\n* " + net.name + "\r\n";
    for (std::size_t count = 1; count <= net.pins.size(); ++count) {
        // The comma belongs to the 18 columns. The max keeps a longer field whole, since resize
        // alone would cut a pin of 18 or more characters.
        std::string field = net.pins[net.pins.size() - count] + ',';
        field.resize(std::max<std::size_t>(field.size(), 18), ' ');
        text += field + (count % 4 == 0 ? "\r\n" : "");
    }
    return text + "\r\n";
}

/// Enough for several reads and writes.
std::string large_netlist() {
    // The 4000 nets take 21 to 24 bytes each, 94,890 in all.
    std::string text;
    for (int net = 0; net < 4000; ++net)
        text += as_read({"N" + std::to_string(net), {"U1-1", "U2-2", "U3-3"}});
    return text;
}

class Mivosk : public testing::Test {
protected:
    int sort(const std::string& netlist) {
        machine.clear_output();
        machine.write_file("board.net", netlist);
        return machine.run(run, {"board"});
    }

    std::string board() const { return machine.read_file("board.net"); }

    ScriptedMachine machine;
};

TEST_F(Mivosk, WritesTheLargestNetsFirstWithTheirPinsReversed) {
    // Covers blank, comma, tab and line end as separators, two commas in a row that make no empty
    // pin, a star that starts a net right behind a pin, and +++ that ends the list so that LATE is
    // dropped. FIRST FIVE and SECOND tie at five pins and keep their input order.
    EXPECT_EQ(sort("  Board 100%  \r\n\r\n"
                   "* TWO\r\nA,B\r\n"
                   "*EMPTY\r\n"
                   "* FIRST FIVE\r\nA B,\tC\r\nD,,E"
                   "* FOUR\r\nA B C D\r\n"
                   "* SECOND\r\n1 2 3 4 5\r\n"
                   "+++ the end\r\n* LATE\r\nA\r\n"),
              0);
    EXPECT_EQ(board(), "Board 100%\r\n\r\n"
                       "\r\n* FIRST FIVE\r\n"
                       "E,                D,                C,                B,                \r\n"
                       "A,                \r\n"
                       "\r\n* SECOND\r\n"
                       "5,                4,                3,                2,                \r\n"
                       "1,                \r\n"
                       "\r\n* FOUR\r\n"
                       "D,                C,                B,                A,                \r\n\r\n"
                       "\r\n* TWO\r\n"
                       "B,                A,                \r\n"
                       "\r\n+++++ End of List +++++");
    EXPECT_EQ(machine.output(), "Pelorin netlist Sorting Utility V4.01\n\n\n"
                                "Ordering Pelorin netlist 'board.net'\nLoading netlist . . \n"
                                "WARNING Net 'EMPTY' has no pins. Net will be ignored.\n"
                                "Sorting netlist . . \n          --- Done ---\n");
    EXPECT_THAT(machine.files(), ElementsAre("board.net"));
}

TEST_F(Mivosk, AgreesWithPickingTheLargestNetAgainAndAgain) {
    // The fixed seed makes a failure repeatable. With 1 to 9 pins each, 300 nets must tie often,
    // and pin names of 1 to 20 characters fall on both sides of the column width.
    std::mt19937 random(3);
    std::vector<Net> nets(300);
    std::string netlist;
    for (Net& net : nets) {
        net = {std::to_string(random()), std::vector<std::string>(1 + random() % 9)};
        for (std::string& pin : net.pins)
            pin = std::string(1 + random() % 20, static_cast<char>('A' + random() % 26));
        netlist += as_read(net);
    }
    std::string expected;
    while (!nets.empty()) {
        // max_element returns the first of equal elements and erase keeps the order of the rest,
        // so nets of equal size are expected in input order.
        const auto largest = std::ranges::max_element(nets, {}, [](const Net& net) { return net.pins.size(); });
        expected += as_written(*largest);
        nets.erase(largest);
    }
    EXPECT_EQ(sort(netlist), 0);
    EXPECT_EQ(board(), expected + end_line);
}

TEST_F(Mivosk, LosesNothingThatIsLongOrUnended) {
    // Stars inside a header line must not start a net, and the header is longer than 65,535 bytes.
    const std::string header = "Rev * 2 ** " + std::string(70'000, 'h');
    const Net long_names = {std::string(300, 'n'), {std::string(300, 'p'), "Q"}};
    EXPECT_EQ(sort(header + '\n' + as_read(long_names) + "* LAST\nZ"), 0);
    EXPECT_EQ(board(), header + "\r\n" + as_written(long_names) + as_written({"LAST", {"Z"}}) + end_line);
}

TEST_F(Mivosk, CountsMorePinsThanSixteenBitsHold) {
    // 65,537 cut to 16 bits is 1, which would put GND behind SMALL with its two pins.
    EXPECT_EQ(sort("* SMALL\nA B\n" + as_read({"GND", std::vector<std::string>(65'537, "P")})), 0);
    EXPECT_TRUE(board().starts_with("\r\n* GND\r\n"));
    EXPECT_EQ(std::ranges::count(board(), 'P'), 65'537);
}

TEST_F(Mivosk, KeepsTheTextOfAFileWithoutNets) {
    EXPECT_EQ(sort("Only\na header"), 0);
    EXPECT_THAT(machine.output(), HasSubstr("Not a begin of a net"));
    EXPECT_EQ(board(), "Only\r\na header\r\n" + end_line);
}

TEST_F(Mivosk, AByteFFLeavesTheInputAloneUnlessItIsBehindTheEnd) {
    const std::string netlist = "Head * line\n* N1\nA B\n* N2\nC\n";
    for (std::size_t place = 0; place < netlist.size(); ++place) {
        const std::string broken = std::string(netlist).insert(place, "\xFF");
        EXPECT_EQ(sort(broken), 1) << place;
        EXPECT_THAT(machine.output(), HasSubstr("at a byte FFh"));
        EXPECT_EQ(board(), broken);
        EXPECT_THAT(machine.files(), ElementsAre("board.net"));
    }
    // Text behind +++ no longer belongs to the list, so the same byte is accepted there.
    EXPECT_EQ(sort(netlist + "+++\xFF"), 0);
}

TEST_F(Mivosk, AReadErrorOrAFullDiskLeavesTheInputAlone) {
    const std::string netlist = large_netlist();
    machine.fail(platform::DiskStep::read, 1);
    EXPECT_EQ(sort(netlist), 1);
    EXPECT_THAT(machine.output(), HasSubstr("at a read error"));
    EXPECT_EQ(board(), netlist);

    machine.set_free_space(499);
    EXPECT_EQ(sort("* N\nA\n"), 1);
    EXPECT_THAT(machine.output(), HasSubstr("***  Disk FULL  ***"));
    EXPECT_EQ(board(), "* N\nA\n");
    EXPECT_THAT(machine.files(), ElementsAre("board.net"));
}

TEST_F(Mivosk, SortsTheNetFileOfTheNameGivenAndNoOther) {
    for (const std::string name : {"board.net", "board.v2.net", "board.v2.n$$"})
        machine.write_file(name, "* N\nA\n");
    // The last extension, .txt, gives way to .net while .v2 stays. The neighbours board.net and
    // board.v2.n$$ must come through unchanged.
    EXPECT_EQ(machine.run(run, {"board.v2.txt"}), 0);
    EXPECT_EQ(machine.read_file("board.v2.net"), as_written({"N", {"A"}}) + end_line);
    EXPECT_EQ(machine.read_file("board.v2.n$$"), "* N\nA\n");
    EXPECT_EQ(board(), "* N\nA\n");
}

TEST_F(Mivosk, FailsWithoutAnInput) {
    EXPECT_EQ(machine.run(run), 1);
    EXPECT_THAT(machine.output(), HasSubstr("\nUsage : MIVOSK <file.ext>\n"));
    EXPECT_EQ(machine.run(run, {"board"}), 1);
    EXPECT_THAT(machine.output(), HasSubstr("\nFile 'board.net' not found\n"));
    EXPECT_THAT(machine.files(), testing::IsEmpty());
}

TEST(MivoskOnAFailingDisk, KeepsTheOldNetlistAndSaysSo) {
    test::expect_safe_under_disk_faults({
        .prepare = [](ScriptedMachine& machine) { machine.write_file("board.net", large_netlist()); },
        .run = [](ScriptedMachine& machine) { return machine.run(run, {"board"}); },
    });
}

} // namespace
} // namespace quastell::mivosk

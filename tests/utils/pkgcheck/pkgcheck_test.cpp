/*
 * Feeds package records to the checker on a scripted machine and compares its report and exit
 * code. A report line holds the file name, line number, component and fault, and a total closes
 * the output. The fixture's helper stores the records as a file named p, so expected lines start
 * with that name; tests of several, missing or prompted files run the checker directly.
 */
#include "platform/scripted/scripted_machine.h"
#include "utils/pkgcheck/pkgcheck.h"

#include <gmock/gmock.h>

namespace quastell::pkgcheck {
namespace {

using testing::HasSubstr;
using testing::Not;

const std::string banner = "Check package file               V 1.00\n";

const std::string sound_records = "Lines without a separator are remarks\r\n\r\n"
                                  "7400(TTL), 74LS00 ,\r\n"
                                  "74H\r\nC00(a b):DIP14\r\n"
                                  "(G A 1,2,3) (G B4, 5,\r\n6)\r\n"
                                  "(S 1,1,1);\r\n"
                                  "7404:DIP14\n(I A 1)(I B 2,3)(I C 300,70000);\n"
                                  "RES:R400;CAP:C200;";

class Pkgcheck : public testing::Test {
protected:
    int check(const std::string& records) {
        machine.clear_output();
        machine.write_file("p", records);
        return machine.run(run, {"p"});
    }

    platform::ScriptedMachine machine;
};

TEST_F(Pkgcheck, AcceptsEveryFormOfSoundRecord) {
    EXPECT_EQ(check(sound_records), 0);
    EXPECT_EQ(machine.output(), banner + "No errors found.\n");
}

TEST_F(Pkgcheck, ReportsEachFaultOnceAndGoesOnWithTheNextRecord) {
    // The number in front of each report is the line where the fault is found. Pins are compared
    // as numbers: 03 repeats 3, but 1, 65537 and 4294967297 differ, although all three would be 1
    // if cut to 16 bits.
    const struct {
        std::string record;
        std::string report;
    } cases[] = {
        {"A,B C:S;", "1 Error: A Comma Expected  B C"},
        {"A B(x):S;", "1 Error: A B Comma Expected  A B"},
        {"A,,B:S;", "1 Error: A No Component Name  "},
        {"A,B):S;", "1 Error: A Parenthesis Error  B)"},
        {"A(x:S;", "1 Error: A Parenthesis Error  (x"},
        {"A(x(y)):S;", "1 Error: A Parenthesis Error  ((xy))"},
        {"A(x))):S;", "1 Error: A Parenthesis Error  (x)))"},
        {"A(x) y:S;", "1 Error: A Comma Expected  (x)y"},
        {"A,B;", "1 Error: A No ':' or Shape name  B"},
        {"A:S (G A 1);", "1 Error: A Blanks in Shape name  S (G A 1)"},
        {"A:\nS;", "1 Error: A No Shape name  "},
        {"A:S\nG A 1,2);", "2 Error: A Parenthesis Error Expected  ("},
        {"A:S\n(G A 1));", "2 Error: A Parenthesis Error Expected  ("},
        {"A:S\n(G A(1,2);", "2 Error: A Parenthesis Error (( G A"},
        {"A:S\n(G A 1,2\n(G B 3,4);", "2 Error: A Parenthesis Error Expected  )"},
        {"A:S\n(S 1,2);", "2 Error: A Expected G or I not  S"},
        {"A:S\n(G A 1)(GB 2);", "2 Error: A Expected  S or G not GB"},
        {"A:S\n(G A 1)(I B 2);", "2 Error: A Expected  G not I"},
        {"A:S\n(G A 1)(G C 2);", "2 Error: A Gate char C , Expected B  "},
        {"A:S\n(G AA 1);", "2 Error: A Gate char AA , Expected A  "},
        {"A:S\n(G A 1 2);", "2 Error: A Comma Expected   1 2"},
        {"A:S\n(G A 1,2x);", "2 Error: A No pin number   "},
        {"A:S\n(G A 1,2)(S 1,);", "2 Error: A No number   "},
        {"A:S\n(G A 1,3)\n(G B 2,03);", "3 Error: A Duplicate pin number  3"},
        {"A:S\n(G A 1,65537,4294967297,4294967297);", "2 Error: A Duplicate pin number  4294967297"},
        {"A:S\n(G A 1,2,3)\n(G B 4,5);", "3 Error: A 2 pin number's, Expected 3 pin number's  "},
        {"A:S\n(G A 1,2)\n(S 4,5,\n6);", "3 Error: A 3 number's, Expected 2 number's  "},
        {"%s^B\x1b:S T;", "1 Error: %s^B← Blanks in Shape name  S T"},
    };
    for (const auto& [record, report] : cases) {
        // The sound record behind the faulty one shows that checking resumes at the right place.
        // It starts at gate A and uses pin 1 again, so both must be tracked anew for each record.
        EXPECT_EQ(check(record + "\nNEXT:S\n(I A 1,3);\n"), 1) << record;
        EXPECT_EQ(machine.output(), banner + "p " + report + "\n1 Error found.\n") << record;
    }
}

TEST_F(Pkgcheck, ALongLineIsOneLine) {
    std::string pins = "0";
    for (int pin = 1; pin < 500; ++pin)
        pins += ',' + std::to_string(pin);
    EXPECT_EQ(check("A:S\n(G A " + pins + ");\nB:;\n"), 1);
    EXPECT_EQ(machine.output(), banner + "p 3 Error: B No Shape name  \n1 Error found.\n");
}

TEST_F(Pkgcheck, EndsWhereverTheFileDoes) {
    // The tail adds unbalanced parentheses. Cutting the text at each length ends the file inside
    // names, remarks and pin lists, and the checker has to reach its closing total each time. Exit
    // codes vary with the cut and are not compared.
    const std::string records = sound_records + "A((x)):S;B(x))y:S;C:S\n((G A 1);";
    for (std::size_t length = 0; length < records.size(); ++length) {
        check(records.substr(0, length));
        EXPECT_THAT(machine.output(), testing::EndsWith(" found.\n")) << length;
    }
}

TEST_F(Pkgcheck, CountsOverAllFilesButNotTheMissingOnes) {
    const std::string long_name = std::string(60, 'n') + ".dat";
    machine.write_file(long_name, "A:;\n");
    // The same file counts twice, and the missing one in between is reported without adding to the
    // total of two.
    EXPECT_EQ(machine.run(run, {long_name, "gone", long_name}), 1);
    const std::string error = long_name + " 1 Error: A No Shape name  \n";
    EXPECT_EQ(machine.output(), banner + error + "\nFile Not Found : gone\n" + error + "2 Errors found.\n");
}

TEST_F(Pkgcheck, AFileThatWasNotReadIsNotCalledSound) {
    EXPECT_EQ(machine.run(run, {"gone"}), 1);
    EXPECT_THAT(machine.output(), Not(HasSubstr("found.")));

    machine.fail(platform::DiskStep::read);
    EXPECT_EQ(check(sound_records), 1);
    EXPECT_EQ(machine.output(), banner + "\nCannot read 'p' to its end.\n");
}

TEST_F(Pkgcheck, AsksForANameWhenItHasNone) {
    machine.write_file("PKG.DAT", sound_records);
    // The blank in front and the lower case must not keep the answer from finding PKG.DAT.
    machine.type(" pkg.dat\r");
    EXPECT_EQ(machine.run(run), 0);
    EXPECT_EQ(machine.output(), banner + "\nGive name of package file :\n\nNo errors found.\n");
}

} // namespace
} // namespace quastell::pkgcheck

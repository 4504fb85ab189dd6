/*
 * Runs the two library compilers, tolvar and svcomp, and checks the library's bytes, its directory
 * and the messages. tolvar stores items as text; svcomp does so too when only PELOR.SET is there,
 * but under SCAVO.SET it turns symbols into binary records with shared string pools. A library has
 * a header and 2500 directory entries, sorted by name, and then the members in the order of the
 * input. The fixture's run() drops earlier output but keeps the machine's files, so steps within a
 * test build on each other.
 */
#include "foundation/support/text/format.h"
#include "libbuild/svcomp.h"
#include "libbuild/tolvar.h"
#include "schematic/library/reader.h"
#include "support/disk_faults.h"
#include "support/process.h"

#include <gmock/gmock.h>

namespace quastell::libbuild {
namespace {

using namespace std::string_literals;
using platform::ScriptedMachine;
using testing::ElementsAre;
using testing::HasSubstr;

// The last 13 of these bytes hold the name and its closing zero, so CONNECTOR_2X20 is cut to the
// 12 characters CONNECTOR_2X.
constexpr std::size_t entry_size = 22;

std::string free_entries(std::size_t count) {
    return std::string(count * entry_size, '\0');
}

// A size, three lists that each end at a semicolon, the last two of them empty here, then the
// attributes up to a closing semicolon.
std::string symbol(const std::string& name, const std::string& attribute_lines = "") {
    return "*S" + name + "\n40 80\n0,0,40,0;\n;\n;\n" + attribute_lines + ";\n";
}

std::string attribute(const std::string& text) {
    return "1 2 3 4 35 7 128 " + text + "\n";
}

/// `format` with each of the numbers 0 to count - 1.
std::string numbered(const std::string& format, int count) {
    std::string text;
    for (int number = 0; number < count; ++number)
        append_data(text, format, number);
    return text;
}

class Compilers : public testing::Test {
protected:
    // The old library lets a test tell a run that left it alone from one that replaced it.
    Compilers() { machine.write_file("LIB/out.lib", "the old library"); }

    void use_setup(const std::string& name) { machine.write_file(name, "; the defaults\r\n"); }

    int run(platform::Program program, const platform::Arguments& arguments) {
        machine.clear_output();
        return machine.run(program, arguments);
    }

    int compile_symbols(const std::string& sheet) {
        use_setup("SCAVO.SET");
        machine.write_file("SCH/a.sch", sheet);
        return run(svcomp::run, {"a", "out"});
    }

    std::string image() const { return machine.read_file("LIB/out.lib"); }

    /// The names of the directory, each with a blank behind it.
    static std::string names_in(const std::string& path = "LIB/out.lib") {
        // Stays empty if the archive can't be opened, as with the text of the old library.
        std::string names;
        const auto archive = library::lb_open(path);
        for (int index = 0; archive && archive->lb_entry_name(index); ++index)
            names += *archive->lb_entry_name(index) + ' ';
        return names;
    }

    static std::string member(std::string_view name) {
        const auto archive = library::lb_open("LIB/out.lib");
        return archive->read_member(archive->lb_find(name).value()).value();
    }

    ScriptedMachine machine;
};

TEST_F(Compilers, TolvarWritesAClassicLibraryByteForByte) {
    use_setup("PELOR.SET");
    machine.write_file("PCBS/a.ddf", "*P x\r\n4 80\r\n*SR4  \r\n1,2;\r\n*SBoard\r\n9\r\n*SC\r\n*C R1\r\n**\r\n");
    EXPECT_EQ(run(tolvar::run, {"a", "out"}), 0);
    // The header takes 20 bytes and the 2500 entries 55,000, so R4 starts at 55,020 = D6EC. It has
    // 5 bytes, CR LF being stored as LF, and a zero byte behind them that its size leaves out, so
    // C starts at 55,026 = D6F2. Board gets no entry.
    EXPECT_TRUE(image() == "Quastell-LIB\0\0\x1a\0\xc4\x09\x0c\0"
                           "\1\0\xf2\xd6\0\0\0\0\0C\0\0\0\0\0\0\0\0\0\0\0\0"
                           "\1\0\xec\xd6\0\0\5\0\0R4\0\0\0\0\0\0\0\0\0\0\0"s +
                               free_entries(2498) + "1,2;\n\0\0"s);
    EXPECT_THAT(machine.output(), HasSubstr("    TOLVAR Library compiler V4.21\nReading PELOR.SET.\n"));
    EXPECT_THAT(machine.output(), HasSubstr("Creating library LIB\\out.lib\n"));
    EXPECT_THAT(machine.output(), HasSubstr("PCBS\\a.ddf"));
    EXPECT_THAT(machine.output(), HasSubstr("Number of shapes in the library is 2\n"));
    EXPECT_THAT(machine.files(), ElementsAre("LIB/out.lib", "PCBS/a.ddf", "PELOR.SET"));
}

TEST_F(Compilers, SvcompWritesAnExtendedLibraryByteForByte) {
    EXPECT_EQ(compile_symbols("*P SCV\r\n1 10 00000000\r\n0, 0, 9, 9, 50;\r\n"
                              "*SR           \r\n40 80\r\n1,4612,-2,300;\r\n1,2,10,20;\r\n20,40,8,0,-5760,4,1,2;\r\n"
                              "1 -2 3 4 35 7 195 REFDES=R?\r\n;\r\n"
                              "*SC\r\n6 8\r\n;\r\n;\r\n;\r\n"
                              "0 0 0 0 9 1 0 DEVICE=C\r\n0 0 0 0 9 1 64 REFDES=R?\r\n;\r\n**\r\n"),
              0);
    // The members begin at 55034 = D6FA. R has 55 bytes and C 44, so the pools follow at D75F and D76D.
    const std::string header = "Quastell LIB\0\0\x1a\0\xc4\x09\x0c\0\x22\0"
                               "\1\0\x0a\0\x5f\xd7\0\0\x6d\xd7\0\0"s;
    // C comes first by name, though its record lies behind that of R, at D6FA + 55 + 1 for the
    // zero byte = D732.
    const std::string directory = "\1\0\x32\xd7\0\0\x2c\0\0C\0\0\0\0\0\0\0\0\0\0\0\0"
                                  "\1\0\xfa\xd6\0\0\x37\0\0R\0\0\0\0\0\0\0\0\0\0\0\0"s;
    // Four counts (2 points, 1 and 1 for the next two lists, 1 attribute) and the size 40, 80 come
    // first. That makes 12 + 2 * 4 + 6 + 13 + 16 = 55 bytes, without the zero at the end. Some
    // fields change on the way: 1,2,10,20 is stored as 10, 20, 1, 2, and 0,-5760 as -5760 and
    // 5760.
    const std::string r = "\2\0\1\0\1\0\1\0\x28\0\x50\0"
                          "\1\0\4\x12\xfe\xff\x2c\1"
                          "\x0a\0\x14\0\1\2"
                          "\x14\0\x28\0\x08\0\x80\xe9\x80\x16\4\1\2"
                          "\1\0\xfe\xff\3\0\4\0\x23\0\7\xc3\0\0\0\0"
                          "\0"s;
    // The last two words of an attribute are offsets into the pools of names and of values. DEVICE
    // stands at 7, behind REFDES and its zero, and C at 3, behind R?. The second attribute shares
    // both strings with the symbol R, so its offsets are 0 and 0.
    const std::string c = "\0\0\0\0\0\0\2\0\6\0\x08\0"
                          "\0\0\0\0\0\0\0\0\x09\0\1\0\7\0\3\0"
                          "\0\0\0\0\0\0\0\0\x09\0\1\x40\0\0\0\0"
                          "\0"s;
    EXPECT_EQ(image().substr(0, 78), header + directory);
    // EXPECT_TRUE keeps some 55 KB of zero bytes out of the report of a failure.
    EXPECT_TRUE(image().substr(78, 2498 * entry_size) == free_entries(2498));
    EXPECT_EQ(image().substr(55'034), r + c + "REFDES\0DEVICE\0R?\0C\0"s);
}

TEST_F(Compilers, TheSetupFileChoosesTheProductAndTheDirectories) {
    // With no setup file svcomp gives up, while tolvar warns and falls back on the schematic
    // directory and extension.
    EXPECT_EQ(run(svcomp::run, {}), 1);
    EXPECT_THAT(machine.output(), HasSubstr("Setup file SCAVO.SET or PELOR.SET NOT found."));
    machine.write_file("SCH/a.sch", symbol("SYMBOL"));
    EXPECT_EQ(run(tolvar::run, {"a", "out"}), 0);
    EXPECT_THAT(machine.output(), HasSubstr("SETUP-file SCAVO.SET not found"));
    EXPECT_EQ(names_in(), "SYMBOL ");

    // With PELOR.SET alone, svcomp too reads boards/a.ddf. It keeps the CR LF of a shape, which
    // tolvar turns into LF.
    machine.write_file("PELOR.SET", "GRID = 5\r\nDDFPATH = boards\r\nLIBPATH = .\r\n");
    machine.write_file("boards/a.ddf", "*SSHAPE\r\n1\r\n*SNEXT\r\n2\r\n");
    EXPECT_EQ(run(svcomp::run, {"a", "LIB\\out"}), 0);
    EXPECT_EQ(member("SHAPE") + member("NEXT"), "1\r\n2\r\n");

    // With both setup files there, tolvar still goes by PELOR.SET and svcomp by SCAVO.SET. Nothing
    // has made the directory symbols, so svcomp fails at its temporary file.
    machine.write_file("SCAVO.SET", "LIBPATH = symbols\r\n");
    EXPECT_EQ(run(tolvar::run, {"a", "here"}), 0);
    EXPECT_EQ(names_in("here.lib"), "NEXT SHAPE ");
    EXPECT_EQ(run(svcomp::run, {"a", "out"}), 1);
    EXPECT_THAT(machine.output(), HasSubstr("LB-file not found (symbols\\SHAPE.$$$)"));
    EXPECT_EQ(run(svcomp::run, {}), 1);
    EXPECT_THAT(machine.output(),
                HasSubstr("path/ext is SCH\\ / .sch\n   The default output file path/ext is symbols /"));
    // Without arguments tolvar shows a blank and LIB\, not the boards and . that PELOR.SET gives.
    EXPECT_EQ(run(tolvar::run, {}), 1);
    EXPECT_THAT(machine.output(),
                HasSubstr("path/ext is  / .ddf\n   The default output file path/ext is LIB\\ / .lib"));
}

TEST_F(Compilers, TheCommandLineNamesInputsJoinedByPlusAndThenTheLibrary) {
    use_setup("PELOR.SET");
    machine.write_file("PCBS/a.ddf", "*SA\n");
    machine.write_file("PCBS/b.ddf", "*SB\n");
    // A missing input is passed over if another is found, as in B.DDF+none. In a+out nothing is
    // left to name the library, and the last case would write over a drawing. An empty message
    // matches any output.
    const struct {
        platform::Arguments arguments;
        std::string names; ///< none: the run fails and leaves the old library
        std::string message;
    } cases[] = {
        {{"a+b", "out"}, "A B "},
        {{"a", "+", "b", "out"}, "A B "},
        {{"*", "out"}, "A B "},
        {{"PCBS\\B.DDF+none", "LIB\\out.lib"}, "B "},
        {{"a", "out", "b"}, "A ", "Superfluous arguments b ignored."},
        {{"-x", "a", "out"}, "A ", "Illegal option x."},
        {{"a", "/x", "out"}, "A ", "Illegal option x."},
        {{"a-b", "out"}, "A ", "Illegal option b."},
        {{"a+out"}, "", "Libarary outfile expected.\nUsage : TOLVAR"},
        {{"a", "out", std::string(250, 'x')}, "", "Command line too long."},
        {{"typo+x*", "out"}, "", "File 'PCBS\\typo.ddf' not found."},
        {{"PCBS\\a.ddf", "PCBS\\b.ddf", "out"}, "", "PCBS\\b.ddf is a drawing"},
    };
    for (const auto& [arguments, names, message] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        // Put back for each case, since one that succeeds replaces it.
        machine.write_file("LIB/out.lib", "the old library");
        EXPECT_EQ(run(tolvar::run, arguments), names.empty() ? 1 : 0);
        EXPECT_EQ(names_in(), names);
        EXPECT_EQ(image() == "the old library", names.empty());
        EXPECT_THAT(machine.output(), HasSubstr(message));
        EXPECT_THAT(machine.files(), ElementsAre("LIB/out.lib", "PCBS/a.ddf", "PCBS/b.ddf", "PELOR.SET"));
    }
    EXPECT_EQ(machine.read_file("PCBS/b.ddf"), "*SB\n");
}

TEST_F(Compilers, TheFirstItemOfANameWins) {
    use_setup("PELOR.SET");
    // The name %s^R would garble the message if it were used as a format. first*2 is cut at the
    // asterisk, while *slower and **SNOT start no items. The two CONNECTOR names differ only past
    // the 12th character, so both are kept, under the same cut name.
    machine.write_file("PCBS/a.ddf", "*S%s^R\nfirst*2\n*SBOARD1\n*slower\n**SNOT\n*SCONNECTOR_2X20\nwide\n");
    machine.write_file("PCBS/b.ddf", "*S%s^R\nsecond\n*SCONNECTOR_2X10\nnarrow\n");
    for (const auto& [program, message] : {std::pair(&tolvar::run, "Item %s^R already exsists"),
                                           std::pair(&svcomp::run, "PCBS\\b.ddf) already exists")}) {
        EXPECT_EQ(run(program, {"a+b", "out"}), 0);
        EXPECT_THAT(machine.output(), HasSubstr(message));
        EXPECT_EQ(names_in(), "%s^R BOARD1 CONNECTOR_2X CONNECTOR_2X ");
        EXPECT_EQ(member("%s^R"), "first");
        EXPECT_EQ(member("CONNECTOR_2X"), "wide\n");
    }
}

TEST_F(Compilers, ASymbolThatCannotBeCompiledIsReportedAndLeavesNoTrace) {
    const std::string before = symbol("A", attribute("REFDES=U?"));
    // Z uses OWN and new again, which M brings in first. If M's strings were removed but still
    // remembered, Z would point at the wrong places and the images would differ.
    const std::string after = symbol("Z", attribute("OWN=U?") + attribute("VALUE=new"));
    ASSERT_EQ(compile_symbols(before + after), 0);
    const std::string without_it = image();

    const std::string own = attribute("OWN=new");
    // The 4096 attributes of 16 bytes each take the fourth record past 65,535 bytes. The last one
    // needs only 14,436 bytes, but its 900 numbered values come to 66,490 with their zeros.
    const struct {
        std::string symbol;
        std::string message;
    } cases[] = {
        {symbol("M", own + attribute("NO VALUE")), "Read error!"},
        {"*SM\n40 80\n0,0,40", "Read error!"},
        {"*SM\n", "Read error!"},
        {symbol("M", own + numbered(attribute("N=%d"), 4095)), "Item larger than 65535 bytes!"},
        {symbol("M", own + numbered(attribute("N=%d" + std::string(70, 'v')), 900)), "String pool full!"},
    };
    for (const auto& [faulty, message] : cases) {
        SCOPED_TRACE(faulty.substr(0, 80));
        machine.write_file("LIB/out.lib", "the old library");
        EXPECT_EQ(compile_symbols(before + faulty + after), 1);
        EXPECT_THAT(machine.output(), HasSubstr("M" + std::string(24, ' ') + "\n**** ERROR: " + message));
        EXPECT_TRUE(image() == without_it);
    }
}

TEST_F(Compilers, ARecordThatEndsAnAttributeListIsNotLost) {
    // The attributes of A have no closing semicolon, so the reader meets *SB in the list and has
    // to hand it on as the next symbol.
    EXPECT_EQ(compile_symbols("*SA\n4 4\n;\n;\n;\n" + attribute("N=1") + symbol("B")), 0);
    EXPECT_EQ(names_in(), "A B ");
}

TEST_F(Compilers, AShapeThatIsTooLargeOrCutShortIsLeftOut) {
    use_setup("PELOR.SET");
    // No line break stands before *SFITS, as it would count towards the size of HUGE. 65,535 is
    // the most that a two-byte size can hold, and the zero byte behind FITS makes the 65,536
    // below.
    machine.write_file("PCBS/a.ddf", "*SHUGE\n" + std::string(65'536, 'x') + "*SFITS\n" + std::string(65'535, 'x'));
    for (const platform::Program program : {tolvar::run, svcomp::run}) {
        EXPECT_EQ(run(program, {"a", "out"}), 1);
        EXPECT_EQ(names_in(), "FITS ");
        EXPECT_EQ(image().size(), 55'020U + 65'536U);
    }
    // The byte FF stops the reading: CUT is dropped in the first design, and UNSEEN is not reached
    // in the second.
    for (const char* design : {"*SWHOLE\n1\n*SCUT\n2\xff\n", "*SWHOLE\n1\n*C\xff\n*SUNSEEN\n"}) {
        machine.write_file("PCBS/a.ddf", design);
        EXPECT_EQ(run(svcomp::run, {"a", "out"}), 1);
        EXPECT_THAT(machine.output(), HasSubstr("Read error!"));
        EXPECT_EQ(names_in(), "WHOLE ");
    }
}

TEST_F(Compilers, AFullLibraryIsWrittenWithWhatFitted) {
    // N0 to N2500 are one more than the directory can hold. LATE in the next file must not even be
    // mentioned, and as names sort as text, N999 comes last.
    machine.write_file("SCH/a.sch", numbered("*SN%d\n", 2501));
    machine.write_file("SCH/b.sch", "*SLATE\n");
    EXPECT_EQ(run(tolvar::run, {"*", "out"}), 1);
    EXPECT_THAT(machine.output(), HasSubstr("N2500" + std::string(20, ' ') + "\n**** ERROR: Library full!"));
    EXPECT_THAT(machine.output(), testing::Not(HasSubstr("LATE")));
    EXPECT_THAT(machine.output(), HasSubstr("Number of shapes in the library is 2500"));
    EXPECT_THAT(names_in(), testing::EndsWith(" N998 N999 "));
}

TEST_F(Compilers, TheExecutablesTakeHostPathsWithTheirBlanksAndHyphens) {
    use_setup("SCAVO.SET");
    machine.write_file("rev-2/my parts.sch", symbol("NAND"));
    machine.write_file("rev-2/ttl-parts.sch", symbol("NOR"));
    const std::string folder = "/proc/self/cwd/rev-2/";
    // A slash or a hyphen starts an option in the cases above, but here both belong to the paths,
    // and only -x is an option.
    const std::string inputs = folder + "my parts+" + folder + "ttl-parts";
    for (const std::string program : {"tolvar", "svcomp"}) {
        const test::Outcome outcome =
            test::run_command({{test::program_path(program), inputs, "-x", folder + "by-" + program}});
        EXPECT_EQ(outcome.exit_code, 0) << outcome.output;
        EXPECT_EQ(names_in("rev-2/by-" + program + ".lib"), "NAND NOR ");
    }
}

TEST(CompilersOnABadDisk, KeepTheOldLibrary) {
    for (const platform::Program program : {tolvar::run, svcomp::run})
        test::expect_safe_under_disk_faults({
            .prepare =
                [](ScriptedMachine& machine) {
                    machine.write_file("SCAVO.SET", "");
                    // The attribute gives svcomp string pools to write as well as a record.
                    machine.write_file("SCH/a.sch", symbol("A", attribute("N=1")));
                    machine.write_file("LIB/out.lib", "the old library");
                },
            .run = [&](ScriptedMachine& machine) { return machine.run(program, {"a", "out"}); },
        });
}

} // namespace
} // namespace quastell::libbuild

/*
 * Feeds small sources to the data compilers for messages, drivers and plain texts, and checks what
 * comes out. Good message and driver sources are read back through the program's own readers, so
 * both sides must agree on the format. Faulty ones must throw a CompileError whose report contains
 * the expected words.
 */
#include "compiler/driver.h"
#include "compiler/messages.h"
#include "compiler/source.h"
#include "compiler/text.h"
#include "foundation/app/driver/driver_header.h"
#include "foundation/app/messages.h"
#include "platform/scripted/scripted_machine.h"

#include <gmock/gmock.h>

namespace quastell::data {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct DataCompiler : testing::Test {
    // Returns the full path for the compiler. A second call with the same name replaces the first
    // source.
    std::string source(std::string_view text, const std::string& name = "source.txt") {
        machine.write_file(name, text);
        return machine.directory() + '/' + name;
    }

    platform::ScriptedMachine machine;
};

TEST_F(DataCompiler, MessagesReachTheProgramUnderTheNumbersOfTheirNames) {
    // These 11 characters are the most that a slot of 12 takes, since one place stays free.
    source("slot 12\n0 shared \"11 letters.\"\n", "library.txt");
    const std::string path = source(R"(# A comment
        include library.txt
        3  escapes  "\"\xC4\n\\x"
    )");
    write_file(machine.directory() + "/out/a.msg", compile_messages(path));

    const auto messages = msg_open("out\\a.msg", MessageAccess::preload, 12);
    ASSERT_TRUE(messages);
    EXPECT_EQ(messages->msg_text(0), "11 letters.");
    // Number 2 lies in the gap between 0 and 3 and reads as empty, while 4 is past the last
    // message and gives a substitute text.
    EXPECT_EQ(messages->msg_text(2), "");
    EXPECT_EQ(messages->msg_text(3), "\"\xC4\n\\x");
    EXPECT_EQ(messages->msg_text(4), "MSG : 4");
    EXPECT_THAT(compile_message_names(path, "a::msg"),
                testing::AllOf(HasSubstr("namespace a::msg {"), HasSubstr("int slot_length = 12;"),
                               HasSubstr("int shared = 0;"), HasSubstr("int escapes = 3;")));
}

struct Fault {
    std::string_view source;
    std::string_view report;
};

TEST_F(DataCompiler, AFaultyMessageSourceStopsTheBuildAtItsLine) {
    const Fault faults[] = {
        {"slot 4\n\n1 a \"1234\"", "source.txt:3: the text has 4 characters, but its slot holds 3"},
        {"slot 4\n1 a \"\\n\\n\"", ":2: the text has 4 characters"},
        {"1 a \"\"", ":1: a line 'slot <length>' must come"},
        {"slot 9\nslot 8", ":2: the slot length is already 9"},
        {"slot 9\n1 a \"\"\n1 b \"\"", ":3: number 1 is taken by a"},
        {"slot 9\n1 a \"\"\n2 a \"\"", ":3: the name a is taken"},
        {"slot 9\n1 9a \"\"", "not a name"},
        {"slot 9\n-1 a \"\"", "not a number"},
        {"slot 9\n1 a \"\\q\"", "unknown escape"},
        {"slot 9\n1 a \"\\x00\"", "hexadecimal digits"},
        {"slot 9\n1 a \"\xC3\xA4\"", "printable ASCII"},
        {"slot 9\n1 a \"open\\\"", "no closing quote"},
        {"slot 9\n1 a \"\" more", "unexpected 'more'"},
        {"include source.txt", "include each other"},
        {"include missing.txt", "cannot open"},
        {"slot 9", "holds no message"},
    };
    // Each source is stored as source.txt, which is why the one that includes source.txt includes
    // itself.
    for (const Fault& fault : faults)
        EXPECT_THAT([&] { compile_messages(source(fault.source)); },
                    ThrowsMessage<CompileError>(HasSubstr(fault.report)));
}

TEST_F(DataCompiler, ADriverSourceBecomesHeaderAndImage) {
    const std::string file = compile_driver(source("type=G\n# wheel\ndescription = Film, 24 tools\nbackend = gerber\n"
                                                   "area =  10 x 20\r\n"));
    machine.write_file("a.drv", file);

    const auto header = drv_read_header("", "a.drv");
    ASSERT_TRUE(header);
    EXPECT_EQ(header->type, 'G');
    EXPECT_EQ(header->description, "Film, 24 tools");
    // The header fills the first 256 bytes. The remaining settings follow without comments, with
    // single spaces around the equals sign and a bare line feed at the end.
    EXPECT_EQ(file.substr(256), "backend = gerber\narea = 10 x 20\n");
}

TEST_F(DataCompiler, AFaultyDriverSourceStopsTheBuild) {
    // The long description has 31 characters, two more than allowed.
    const Fault faults[] = {
        {"type = X", "the type must be"},
        {"type P", "expected '='"},
        {"description = 9-pin printer", "must begin with a letter"},
        {"description = A printer with a very long name", "longer than 29"},
        {"pens = 1\npens = 2", ":2: pens is given twice"},
        {"type = P\ndescription = Plotter", "'backend = ...' is missing"},
    };
    for (const Fault& fault : faults)
        EXPECT_THAT([&] { compile_driver(source(fault.source)); },
                    ThrowsMessage<CompileError>(HasSubstr(fault.report)));
}

TEST_F(DataCompiler, TextsGetOneCarriageReturnBeforeEachLineFeed) {
    // The pair already present after b is not doubled, and the last line gets no ending of its
    // own.
    EXPECT_EQ(compile_text(source("a\n\nb\r\nc")), "a\r\n\r\nb\r\nc");
}

} // namespace
} // namespace quastell::data

#include "foundation/app/file_helpers.h"
#include "foundation/app/messages.h"
#include "foundation/support/core/errors.h"
#include "foundation/support/files/file_system.h"
#include "platform/scripted/scripted_machine.h"

#include <gtest/gtest.h>

namespace quastell {
namespace {

struct FileHelpers : testing::Test {
    platform::ScriptedMachine machine;
};

TEST_F(FileHelpers, AFileIsSoughtAsNamedAndThenAlongPath) {
    for (const std::string name : {"here", "one/here", "one/both", "two/both", "two/last"})
        machine.write_file(name, name);
    const std::string missing(100, 'm');
    const std::string two = machine.directory() + "/two";
    for (const std::string& path : {missing + "::one:" + two, missing + "; one ;C:" + two}) {
        machine.set_environment("PATH", path);
        EXPECT_EQ(path_fopen("here", FileMode::text).value().directory, "");
        EXPECT_EQ(path_fopen("both", FileMode::text).value().directory, "one");
        EXPECT_EQ(path_fopen("last", FileMode::text).value().file.read_rest(), "two/last");
        EXPECT_FALSE(path_fopen("nowhere", FileMode::text));
        EXPECT_FALSE(path_fopen("", FileMode::text));
    }
}

TEST_F(FileHelpers, OnlyALaterFileIsNewer) {
    for (const auto& [name, time] : {std::pair{"old", 700'000'000}, {"same", 700'000'000}, {"new", 700'000'002}}) {
        machine.write_file(name, "");
        ASSERT_TRUE(DOSSETFTIME(name, time));
    }
    EXPECT_EQ(file_newer("new", "old"), FileAge::newer);
    EXPECT_EQ(file_newer("old", "new"), FileAge::not_newer);
    EXPECT_EQ(file_newer("old", "same"), FileAge::not_newer);
    EXPECT_EQ(file_newer("new", "missing"), FileAge::unknown);
}

TEST_F(FileHelpers, ADiskIsFullBelow500Bytes) {
    machine.set_free_space(500);
    EXPECT_FALSE(disk_full("out"));
    EXPECT_FALSE(disk_full("c:out"));
    EXPECT_TRUE(disk_full("A:out"));
    machine.set_free_space(499);
    EXPECT_TRUE(disk_full("out"));
}

struct MessageFile : FileHelpers {
    /// The last slot is written as it is, without padding.
    void write_slots(std::size_t length, std::initializer_list<std::string> slots) {
        std::string bytes;
        std::size_t offset = 0;
        for (const std::string& slot : slots) {
            bytes.resize(std::exchange(offset, offset + length));
            bytes += slot;
        }
        machine.write_file("a.msg", bytes);
    }
};

TEST_F(MessageFile, TextsComeByNumberWithTheirEscapesExpanded) {
    write_slots(12, {"no message", "first", R"(\b\F\n\R\t)", R"(\\n \q \)", "fills a slot", "+", "cut off"});
    for (const auto access : {MessageAccess::preload, MessageAccess::keep_open}) {
        const auto messages = msg_open("A.MSG", access, 12);
        ASSERT_TRUE(messages);
        EXPECT_EQ(messages->msg_text(3), "fills a slot+");
        EXPECT_EQ(messages->msg_text(2), R"(\n \q \)");
        EXPECT_EQ(messages->msg_text(1), "\b\f\n\r\t");

        const bool preloaded = access == MessageAccess::preload;
        EXPECT_EQ(messages->msg_text(5), preloaded ? "MSG : 5" : "cut off");
        EXPECT_EQ(messages->msg_text(99), preloaded ? "MSG : 99" : "");
        EXPECT_EQ(messages->msg_text(-1), preloaded ? "MSG : -1" : "");
        EXPECT_EQ(messages->msg_text(0), "first");
    }
}

TEST_F(MessageFile, AFileWithoutAMessageCannotBePreloaded) {
    write_slots(80, {"no message", "cut off"});
    EXPECT_FALSE(msg_open("a.msg", MessageAccess::preload, 80));
}

TEST_F(MessageFile, AProgramHasItsMessagesWhileTheyAreLoaded) {
    write_slots(60, {"", std::string(200, 'x')});
    ProgramMessages messages;
    EXPECT_FALSE(messages.msg_load("missing.msg"));
    ASSERT_TRUE(messages.msg_load("a.msg"));
    EXPECT_EQ(messages.msg_get(0), std::string(119, 'x'));
    EXPECT_EQ(messages.msg_get(2), std::string(80, 'x'));
    messages.msg_unload();
    EXPECT_EQ(SYPUSHJMP([&] { messages.msg_get(0); }), error_bad_object);
}

} // namespace
} // namespace quastell

/*
 * Checks how DOS file names, patterns and drives are mapped to the files of the host. A scripted
 * machine supplies a directory to work in, and the tests write host files there, reach them
 * through DOS spellings and compare contents, names or error codes. Small helpers reduce opening,
 * reading, writing and scanning to one value that can be compared. Failures of the disk or the
 * printer are set on the machine before the call that is to meet them.
 */
#include "platform/files.h"
#include "platform/scripted/scripted_machine.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace quastell::platform {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Gives nothing if the file does not open. There is a single read into 100 bytes, so only shorter
// contents can be compared whole.
std::optional<std::string> contents(std::string_view path) {
    Result<File> file = File::open(path, OpenMode::read);
    if (!file)
        return std::nullopt;
    std::string bytes(100, '\0');
    bytes.resize(*file->read(bytes));
    return bytes;
}

std::vector<std::string> names(std::string_view file_spec, std::uint16_t mask = 0) {
    std::vector<std::string> found;
    for (const DirectoryEntry& entry : find_files(file_spec, mask))
        found.push_back(entry.name);
    return found;
}

// Returns the first error met. Closing is done explicitly because it can fail as well, and an
// error of the write takes precedence over one of the close.
DosError store(std::string_view path, std::string_view bytes) {
    Result<File> file = File::open(path, OpenMode::create);
    const DosError error = file ? file->write(bytes) : file.error();
    return error != DosError::none ? error : file->close();
}

TEST(Files, DosNamesFindHostFiles) {
    ScriptedMachine machine;
    machine.write_file("Boards/Main.ipf", "mixed");
    machine.write_file("Boards/main.ipf", "lower");
    machine.write_file("readme", "bare");
    machine.write_file("Müller.def", "typed");
    // An exact spelling wins over one that differs in case, which is how the two files main.ipf
    // are told apart. A trailing dot means no extension, and 0x81 is the letter ü in the DOS code
    // page. Another drive, a directory, a name with a zero byte inside and an empty name open
    // nothing.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"Boards/main.ipf", "lower"},
        {"BOARDS\\Main.ipf", "mixed"},
        {"c:boards\\..\\README.", "bare"},
        {"C:" + current_directory() + "\\boards\\main.ipf", "lower"},
        {"m\x81ller.DEF", "typed"},
        {"A:readme", std::nullopt},
        {"Boards", std::nullopt},
        {std::string("readme\0x", 8), std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [path, bytes] : cases)
        EXPECT_EQ(contents(path), bytes) << path;
}

TEST(Files, WritingKeepsAnExistingSpellingAndCreatesTheRestAsSpelled) {
    ScriptedMachine machine;
    // At 401 characters the directory is far longer than a DOS path could be.
    const std::string deep = std::string(200, 'd') + "/" + std::string(200, 'e');
    machine.write_file(deep + "/old.txt", "");
    EXPECT_EQ(store(deep + "\\OLD.TXT", "1"), DosError::none);
    EXPECT_EQ(store(deep + "\\New.Txt", "2"), DosError::none);
    EXPECT_THAT(machine.files(), ElementsAre(deep + "/New.Txt", deep + "/old.txt"));
}

TEST(Files, ScansMatchLikeDosAndAreSorted) {
    ScriptedMachine machine;
    // A scan without a local match falls back to the shipped files, so these are put out of the
    // way.
    machine.set_shipped_directory("/nonexistent");
    for (const char* name : {"b.SCH", "A.sch", "a1.v2.sch", "c", ".hidden.sch", "sub.sch/x"})
        machine.write_file(name, "");
    const struct {
        std::string_view pattern;
        std::uint16_t mask;
        std::vector<std::string> found;
    } cases[] = {
        {"*.sch", 0, {"A.sch", "a1.v2.sch", "b.SCH"}},
        {"*.*", 0, {"A.sch", "a1.v2.sch", "b.SCH", "c"}},
        {"*.", 0, {"c"}},
        {"a??.sch", 0, {"A.sch"}},
        {"B.sch", 0, {"b.SCH"}},
        {"s*.*", attribute::directory, {"sub.sch"}},
        {"sub.sch\\*.*", attribute::directory, {".", "..", "x"}},
        {"*hid*.*", attribute::hidden, {".hidden.sch"}},
        {"none\\*.*", 0, {}},
    };
    for (const auto& [pattern, mask, found] : cases)
        EXPECT_THAT(names(pattern, mask), ElementsAreArray(found)) << pattern;
}

TEST(Files, ShippedFilesAreReadWhenNothingLocalMatchesAndNeverWritten) {
    ScriptedMachine machine;
    machine.write_file("shipped/driver/pen.drv", "shipped");
    machine.write_file("shipped/a.fnt", "shipped");
    machine.write_file("work/b.fnt", "local");
    // The path is absolute because the current directory changes on the next line.
    machine.set_shipped_directory(machine.directory() + "/shipped");
    ASSERT_EQ(change_directory("WORK"), DosError::none);

    EXPECT_EQ(contents("DRIVER\\PEN.DRV"), "shipped");
    EXPECT_THAT(names("C:" + current_directory() + "\\DRIVER\\*.DRV"), ElementsAre("pen.drv"));
    // One local match hides all shipped ones: a.fnt is not added to the list.
    EXPECT_THAT(names("*.fnt"), ElementsAre("b.fnt"));
    EXPECT_FALSE(file_status("a.fnt", Lookup::local_only));
    EXPECT_NE(remove_file("a.fnt"), DosError::none);
    // Writing creates a local file of that name, which from then on is read instead of the shipped
    // one.
    EXPECT_EQ(store("a.fnt", "mine"), DosError::none);
    EXPECT_EQ(contents("a.fnt"), "mine");
    EXPECT_EQ(machine.read_file("shipped/a.fnt"), "shipped");
}

TEST(Files, RealPathsSeeThroughLinksAndSpelling) {
    ScriptedMachine machine;
    machine.write_file("dir/sheet.sch", "");
    std::filesystem::create_symlink("dir/sheet.sch", "link.sch");
    std::filesystem::create_symlink("dir/new.sch", "dangling.sch");
    EXPECT_EQ(real_path("LINK.SCH"), "C:" + current_directory() + "\\dir\\sheet.sch");
    // A link whose target does not exist yet still resolves to the place where the target would
    // be.
    EXPECT_EQ(real_path("dangling.sch"), real_path("DIR\\..\\dir\\new.sch"));
    // The link itself counts as an existing file, so a temporary file is not created through it.
    EXPECT_EQ(File::open("dangling.sch", OpenMode::temporary).error(), DosError::file_exists);
}

TEST(Files, AFailedWriteOrCloseIsReported) {
    ScriptedMachine machine;
    // The Linux device /dev/full refuses what is written to it for lack of space.
    EXPECT_EQ(store("/dev/full", "x"), DosError::disk_full);
    machine.fail(DiskStep::close);
    EXPECT_EQ(store("a", "x"), DosError::write_fault);
    machine.set_free_space(3);
    EXPECT_EQ(store("a", "four"), DosError::disk_full);
}

TEST(Files, FreeSpaceIsThatOfTheDiskAskedFor) {
    ScriptedMachine machine;
    machine.write_file("stick/old.gbr", "");
    machine.mount("stick", 100);
    ASSERT_EQ(store("stick/new.gbr", ""), DosError::none);
    // A path need not exist to be asked about, as next.gbr shows. The empty path gives the stick's
    // 100 after a file was stored there, not the figure of the current directory.
    const std::pair<std::string_view, std::int32_t> cases[] = {
        {"wheel.apr", INT32_MAX}, {"STICK", 100}, {"stick\\", 100}, {"stick\\next.gbr", 100}, {"", 100},
    };
    for (const auto& [path, free] : cases)
        EXPECT_EQ(disk_space(path)->free, free) << path;
    EXPECT_FALSE(disk_space("A:plot"));
}

TEST(Files, PrnIsTheFirstPrinter) {
    ScriptedMachine machine;
    // The first page fills the port exactly, so the second fails and nothing of it is sent.
    machine.port("LPT1").capacity = 4;
    EXPECT_EQ(store("prn:", "page"), DosError::none);
    EXPECT_EQ(store("PRN:", "more"), DosError::write_fault);
    EXPECT_EQ(machine.port("LPT1").sent, "page");
    EXPECT_THAT(machine.files(), IsEmpty());
}

} // namespace
} // namespace quastell::platform

/*
 * Checks buffered reading and writing of files and the replacement of whole files, with disk steps
 * made to fail on demand. Text mode turns CR LF into LF on reading and back on writing, and takes
 * the 0x1A mark as the end; binary mode passes bytes through. A replacement is written to a
 * temporary file, and only a commit puts it in the target's place, so until then, and after a
 * failure, the old contents must still be there. A failure is armed before the call under test,
 * and the outcome is judged by the files left behind as well as by the return value.
 */
#include "foundation/support/core/errors.h"
#include "foundation/support/files/file_system.h"
#include "foundation/support/files/input_file.h"
#include "foundation/support/files/output_file.h"
#include "foundation/support/files/replacement_file.h"
#include "platform/scripted/scripted_machine.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <random>

#include <sys/stat.h>

namespace quastell {
namespace {

namespace fs = std::filesystem;
using namespace std::literals;
using platform::DiskStep;
using testing::ElementsAre;

// Has to agree with the block size of the streams: tests place line ends at this boundary and
// count on one disk read or write for each such block.
constexpr std::size_t buffer_size = 64 * 1024;

// Gives each test a machine of its own. The aliases below add no behaviour; they only sort the
// tests into separately named suites.
struct OnDisk : testing::Test {
    platform::ScriptedMachine machine;
};
using Reading = OnDisk;
using Writing = OnDisk;
using Replacing = OnDisk;

std::string read_by_bytes(InputFile file) {
    std::string text;
    // A stored 0xFF byte has to differ from end_of_file, or this loop would stop in the middle of
    // the text.
    for (int byte = file.get(); byte != InputFile::end_of_file; byte = file.get())
        text += static_cast<char>(byte);
    return text;
}

std::string read_by_blocks(InputFile file) {
    std::string text;
    // 1000 does not divide the buffer size (65536 = 65 * 1000 + 536), so some reads have to take
    // their bytes from two buffers.
    char block[1000];
    while (const std::size_t count = file.read(block))
        text.append(block, count);
    return text;
}

std::vector<std::string> read_by_lines(InputFile file) {
    std::vector<std::string> lines;
    while (const std::optional<std::string_view> line = file.read_line())
        lines.emplace_back(*line);
    return lines;
}

TEST_F(Reading, TextIsTheSameWhereverTheBufferEnds) {
    // A CR goes only when an LF follows it directly: of two CRs before an LF the first stays, as
    // does one at the end of the file or before the 0x1A mark. Zero and 0xFF bytes are ordinary
    // text.
    const struct {
        std::string_view stored;
        std::string_view text;
    } cases[] = {
        {"a\r\nb\nc", "a\nb\nc"},
        {"a\rb\r\r\n\r", "a\rb\r\n\r"},
        {"a\r\x1a\nb", "a\r"},
        {"\0\xff\r\n\x1a"sv, "\0\xff\n"sv},
    };
    const auto open = [] { return InputFile::open("in.txt", FileMode::text).value(); };
    for (const auto& [stored, text] : cases)
        for (std::size_t cut = 0; cut <= stored.size(); ++cut) {
            // Places the buffer's end after the first cut bytes of stored, so that over the rounds
            // it falls between every pair of bytes, also between a CR and its LF.
            const std::string lead(buffer_size - cut, '.');
            const std::string expected = lead + std::string(text);
            machine.write_file("in.txt", lead + std::string(stored));
            // Comparing inside EXPECT_TRUE keeps a failure from printing two texts of 64 KB; the
            // streamed case and cut identify it instead.
            EXPECT_TRUE(read_by_bytes(open()) == expected) << text << cut;
            EXPECT_TRUE(read_by_blocks(open()) == expected) << text << cut;
            EXPECT_TRUE(read_file("in.txt", FileMode::text) == expected) << text << cut;
            EXPECT_TRUE(read_file("in.txt", FileMode::binary) == lead + std::string(stored)) << text << cut;
        }
}

TEST_F(Reading, LinesHaveAnyLengthAndTheLastNeedsNoEnd) {
    const std::string long_line(3 * buffer_size, 'x');
    machine.write_file("in.txt", "one\r\n\n" + long_line + "\r\nlast");
    const std::vector<std::string> expected = {"one", "", long_line, "last"};
    EXPECT_TRUE(read_by_lines(InputFile::open("IN.TXT", FileMode::text).value()) == expected);

    // The end mark after the last line end must not yield a further, empty line.
    machine.write_file("in.txt", "only\r\n\x1a");
    EXPECT_THAT(read_by_lines(InputFile::open("in.txt", FileMode::text).value()), ElementsAre("only"));
}

TEST_F(Reading, SeekReturnsToEveryPositionThatWasTold) {
    std::string stored;
    // The lines come to 198890 bytes, a little over three buffers, so the jumps below often land
    // outside the buffer in hand.
    for (int number = 0; number < 30'000; ++number)
        stored += std::to_string(number) + "\r\n";
    machine.write_file("in.txt", stored + "\x1a");
    InputFile file = InputFile::open("in.txt", FileMode::text).value();
    std::vector<std::int64_t> starts;
    for (; !file.at_end(); file.read_line())
        starts.push_back(file.tell());
    ASSERT_EQ(starts.size(), 30'000u);
    // Positions count stored bytes, CRs included: "0\r\n1\r\n" is 6 long.
    EXPECT_EQ(starts[2], 6);
    // Reading stops in front of the end mark, which size() still counts.
    EXPECT_EQ(file.tell(), file.size() - 1);

    // The fixed seed makes each run try the same jumps. The first one also starts from the end of
    // the text, so seeking has to clear that state.
    std::mt19937 random(1);
    for (int jump = 0; jump < 300; ++jump) {
        const std::size_t number = random() % starts.size();
        ASSERT_TRUE(file.seek(starts[number]));
        ASSERT_EQ(file.read_line(), std::to_string(number));
    }
    EXPECT_FALSE(file.seek(-1));
    EXPECT_TRUE(file.seek(file.size() + 100));
    EXPECT_TRUE(file.at_end());
}

TEST_F(Reading, AnErrorIsToldApartFromTheEnd) {
    machine.write_file("in.bin", std::string(2 * buffer_size, 'x'));
    // Lets one read succeed and fails the second, so exactly one buffer of the two arrives.
    machine.fail(DiskStep::read, 1);
    InputFile file = InputFile::open("in.bin", FileMode::binary).value();
    EXPECT_EQ(file.read_rest().size(), buffer_size);
    EXPECT_TRUE(file.at_end());
    EXPECT_TRUE(file.failed());

    machine.fail(DiskStep::read, 1);
    EXPECT_FALSE(read_file("in.bin", FileMode::binary));
    EXPECT_EQ(DOSERR(), DosError::read_fault);
    EXPECT_FALSE(InputFile::open("missing", FileMode::text));
    EXPECT_EQ(DOSERR(), DosError::file_not_found);
}

TEST_F(Writing, TextGetsDosLineEndsAndNoFieldIsCut) {
    OutputFile file = OutputFile::create("report", FileMode::text).value();
    // Widths are minimums: 1234 is wider than 3 and stays whole. The % inside the string argument
    // must be printed, not taken as a format.
    file.print("%3d vias %-2s|%.2f\n", 1234, "%s^H", 0.5);
    file.put('\n');
    // 19 characters and two line ends of two bytes each; the position counts the CRs added on the
    // way out.
    EXPECT_EQ(file.tell(), 23);
    file.write("end");
    EXPECT_TRUE(file.close());
    EXPECT_EQ(machine.read_file("report"), "1234 vias %s^H|0.50\r\n\r\nend");
}

TEST_F(Writing, SeekPatchesWhatWasWritten) {
    OutputFile file = OutputFile::create("library", FileMode::binary).value();
    file.write("????\nbody");
    // Going back overwrites in place: a and b replace the second and third question mark, and
    // closing here must not cut off the rest.
    file.seek(1);
    file.write("ab");
    EXPECT_EQ(file.tell(), 3);
    EXPECT_TRUE(file.close());
    EXPECT_EQ(machine.read_file("library"), "?ab?\nbody");
}

TEST_F(Writing, AppendingStartsAtTheEndOrOverTheEndMarks) {
    // More marks than the new text covers: three are overwritten and the other 597 stay, so
    // appending does not shorten the file.
    const std::string marks(600, end_of_text_mark);
    const struct {
        std::string before;
        FileMode mode;
        AppendAt place;
        std::string after;
    } cases[] = {
        {"old\x1a", FileMode::binary, AppendAt::end, "old\x1anew"},
        {"old\x1a\x1a", FileMode::binary, AppendAt::end_of_text, "oldnew"},
        {"old\x1a", FileMode::text, AppendAt::end, "oldnew"},
        {"old" + marks, FileMode::text, AppendAt::end, "oldnew" + marks.substr(3)},
        {"\x1a", FileMode::text, AppendAt::end, "new"},
    };
    for (const auto& [before, mode, place, after] : cases) {
        machine.write_file("log", before);
        // The stream is a temporary that ends with this statement, and its destructor has to bring
        // the text to disk before the file is read back.
        OutputFile::append("LOG", mode, place).value().write("new");
        EXPECT_EQ(machine.read_file("log"), after);
    }
    OutputFile::append("fresh", FileMode::text).value().write("new");
    EXPECT_EQ(machine.read_file("fresh"), "new");
}

TEST_F(Writing, AFailureSticksUntilItIsAskedFor) {
    for (const auto& [step, skipped] : {std::pair{DiskStep::write, 0}, {DiskStep::write, 2}, {DiskStep::close, 0}}) {
        OutputFile file = OutputFile::create("plot", FileMode::binary).value();
        machine.fail(step, skipped);
        // Five half buffers make two full blocks and a half one, so with two writes skipped it is
        // the last, partly filled block that fails.
        for (int block = 0; block < 5; ++block)
            file.write(std::string(buffer_size / 2, 'x'));
        EXPECT_FALSE(file.close());
        // With the global code cleared, the second close can only report the failure from what the
        // stream itself remembers.
        DOSERRRESET();
        EXPECT_FALSE(file.close());
        EXPECT_EQ(DOSERR(), DosError::write_fault);
    }
    OutputFile file = OutputFile::create("plot", FileMode::binary).value();
    EXPECT_TRUE(file.close());
    // Writing after a successful close is a failure too, and the next close must tell it.
    file.put('x');
    EXPECT_FALSE(file.close());
}

TEST_F(Writing, DiscardTakesBackOnlyWhatWasWritten) {
    machine.write_file("log", "old");
    // Opening it leads to a device rather than a regular file, and discard must not remove the
    // link.
    fs::create_symlink("/dev/null", "device");
    // plot does not exist yet, so discard deletes it again; log does, so it only loses what was
    // appended. Both happen after the file has been closed.
    for (const char* name : {"plot", "log", "device"}) {
        OutputFile file = OutputFile::append(name, FileMode::binary).value();
        file.write("new");
        EXPECT_TRUE(file.close());
        file.discard();
    }
    EXPECT_THAT(machine.files(), ElementsAre("device", "log"));
    EXPECT_EQ(machine.read_file("log"), "old");
}

TEST_F(Writing, ThePrinterIsAFileToo) {
    OutputFile printer = OutputFile::create("PRN:", FileMode::text).value();
    printer.write("page\n");
    EXPECT_TRUE(printer.flush());
    EXPECT_EQ(machine.port("LPT1").sent, "page\r\n");

    // The port fails only after a flush that worked, so the error belongs to the text still
    // waiting in the buffer.
    machine.port("LPT1").state = platform::PortState::failed;
    printer.write("more");
    EXPECT_FALSE(printer.close());
    EXPECT_THAT(machine.files(), ElementsAre());
}

const std::string new_contents(3 * buffer_size, 'n');

// Returns nullopt when no temporary file could be made. Write results are not looked at here,
// because the commit reports any earlier failure.
std::optional<ReplaceResult> replace(std::string_view target, std::string_view backup = {}) {
    std::optional<ReplacementFile> file = ReplacementFile::create(target, FileMode::binary, "TEMP.SET");
    if (!file)
        return std::nullopt;
    // Pieces of 1024 bytes fill the buffer evenly, so the contents reach the disk in three writes.
    for (std::size_t start = 0; start < new_contents.size(); start += 1024)
        file->output().write(new_contents.substr(start, 1024));
    return backup.empty() ? file->commit() : file->commit_with_backup(backup);
}

TEST_F(Replacing, WhicheverStepFailsTheOldFileStays) {
    using enum ReplaceResult;
    // A row lists the outcome of failing the first, second and later occurrence of its step. For
    // write, the first three are the new contents and the fourth is the backup copy; for rename,
    // the backup goes first and the target second.
    const struct {
        DiskStep step;
        std::vector<std::optional<ReplaceResult>> results; ///< when the first, second, ... such step fails
    } cases[] = {
        {DiskStep::create, {std::nullopt, backup_failed}},
        {DiskStep::write, {write_failed, write_failed, write_failed, backup_failed}},
        {DiskStep::sync, {write_failed, backup_failed}},
        {DiskStep::close, {write_failed, backup_failed}},
        {DiskStep::read, {backup_failed}},
        {DiskStep::rename, {backup_failed, rename_failed}},
    };
    for (const auto& [step, results] : cases) {
        // Written anew for every row, since the successful replacement at the end of a row changes
        // both files.
        machine.write_file("a.set", "old");
        machine.write_file("a.bak", "older");
        for (std::size_t index = 0; index < results.size(); ++index) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(step) << ", " << index);
            machine.fail(step, static_cast<int>(index));
            // Makes sure that the code checked below was set in this round and is not left from
            // the one before.
            DOSERRRESET();
            EXPECT_EQ(replace("a.set", "a.bak"), results[index]);
            EXPECT_NE(DOSERR(), DosError::none);
            EXPECT_THAT(machine.files(), ElementsAre("a.bak", "a.set"));
            EXPECT_EQ(machine.read_file("a.set"), "old");
            // When the target's rename fails, the backup is already in place and holds the same
            // contents as the target.
            EXPECT_EQ(machine.read_file("a.bak"), results[index] == rename_failed ? "old" : "older");
        }
        // Skips as many steps as the row has results. Success here shows that the row is complete;
        // a newly added disk step of this kind would fail and call for another entry.
        machine.fail(step, static_cast<int>(results.size()));
        EXPECT_EQ(replace("a.set", "a.bak"), replaced) << "no step is left that was not failed";
        EXPECT_TRUE(machine.read_file("a.set") == new_contents);
        EXPECT_EQ(machine.read_file("a.bak"), "old");
    }
}

TEST_F(Replacing, AFullDiskIsNamedAsTheReason) {
    machine.set_free_space(1000);
    EXPECT_EQ(replace("new.set"), ReplaceResult::write_failed);
    EXPECT_EQ(DOSERR(), DosError::disk_full);
    EXPECT_THAT(machine.files(), ElementsAre());
}

TEST_F(Replacing, TheTargetKeepsItsSpellingLinksAndPermissions) {
    // An unusual set, 0610 in octal, so permissions that were merely the default for new files
    // would not match.
    constexpr fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_exec;
    machine.write_file("real/Board.Net", "old");
    fs::permissions("real/Board.Net", mode);
    fs::create_symlink("real/Board.Net", "link.net");

    // The name is matched without regard to case, and the link is followed to the real file.
    // Replacing the link itself would leave real/Board.Net with its old contents.
    EXPECT_EQ(replace("LINK.NET", "board.bak"), ReplaceResult::replaced);
    EXPECT_THAT(machine.files(), ElementsAre("board.bak", "link.net", "real/Board.Net"));
    EXPECT_TRUE(fs::is_symlink("link.net"));
    EXPECT_TRUE(machine.read_file("real/Board.Net") == new_contents);
    EXPECT_EQ(fs::status("real/Board.Net").permissions(), mode);
    EXPECT_EQ(fs::status("board.bak").permissions(), mode);
}

TEST_F(Replacing, AWriteProtectedTargetAndItsBackupStayAsTheyAre) {
    machine.write_file("a.set", "old");
    machine.write_file("a.bak", "older");
    fs::permissions("a.set", fs::perms::owner_read);

    EXPECT_EQ(replace("a.set", "a.bak"), ReplaceResult::rename_failed);
    EXPECT_EQ(DOSERR(), DosError::access_denied);
    EXPECT_THAT(machine.files(), ElementsAre("a.bak", "a.set"));
    EXPECT_TRUE(machine.read_file("a.set") == "old");
    // Unlike a rename that fails at the last moment, write protection is noticed before the backup
    // is replaced, so the older backup survives.
    EXPECT_EQ(machine.read_file("a.bak"), "older");
}

TEST_F(Replacing, ForeignFilesUnderTheTemporaryNameAreLeftAlone) {
    machine.write_file("precious", "mine");
    fs::create_symlink("precious", "TEMP.SET");
    // A link to nothing still takes up its name. Creating a file through it would make nowhere
    // appear in the listing below.
    fs::create_symlink("nowhere", "temp.set.1");
    machine.write_file("TEMP.SET.2", "mine too");

    EXPECT_EQ(replace("a.set", "a.bak"), ReplaceResult::replaced);
    // There was no a.set before, so no a.bak is made and the commit still succeeds.
    EXPECT_THAT(machine.files(), ElementsAre("TEMP.SET", "TEMP.SET.2", "a.set", "precious", "temp.set.1"));
    EXPECT_EQ(machine.read_file("precious"), "mine");
    EXPECT_EQ(machine.read_file("TEMP.SET.2"), "mine too");
}

TEST_F(Replacing, TheTemporaryFileLiesBesideTheTargetAndGoesOnEveryWayOut) {
    machine.write_file("lib/parts.lib", "old");
    // The return type is spelled out because the body leaves through SYEXIT and has no return
    // statement to deduce it from.
    const int exit_code = machine.run([&]() -> int {
        // Only the last part of the temporary name is used. The directory is the target's, so the
        // final rename stays within one directory.
        auto file = ReplacementFile::create("lib\\parts.lib", FileMode::binary, "elsewhere\\SHAPE.$$$");
        file.value().output().write(new_contents);
        EXPECT_THAT(machine.files(), ElementsAre("lib/SHAPE.$$$", "lib/parts.lib"));
        SYEXIT(7);
    });
    EXPECT_EQ(exit_code, 7);
    // The exit unwinds the lambda, and destroying the uncommitted file removes the temporary one.
    EXPECT_THAT(machine.files(), ElementsAre("lib/parts.lib"));
    EXPECT_EQ(machine.read_file("lib/parts.lib"), "old");
}

TEST_F(Replacing, AwkwardTargets) {
    EXPECT_EQ(replace("no\\such\\place"), std::nullopt);

    // A pipe must be refused without being opened for reading, which would wait for a writer that
    // never comes.
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    EXPECT_EQ(replace("pipe"), ReplaceResult::rename_failed);
    EXPECT_TRUE(fs::is_fifo("pipe"));

    // 255 bytes is the usual limit for one name on Linux file systems, so a temporary name built
    // by lengthening the target's would fail.
    const std::string longest_name(255, 'n');
    EXPECT_EQ(ReplacementFile::create(longest_name, FileMode::text).value().commit(), ReplaceResult::replaced);

    // The temporary name differs from the target only in letter case and so counts as the same
    // file; another name has to be chosen.
    auto file = ReplacementFile::create("temp.set", FileMode::text, "TEMP.SET");
    EXPECT_FALSE(file_exists("temp.set")) << "the target must not appear before it is whole";
    EXPECT_EQ(file.value().commit(), ReplaceResult::replaced);
    EXPECT_THAT(machine.files(), ElementsAre(longest_name, "pipe", "temp.set"));
}

} // namespace
} // namespace quastell

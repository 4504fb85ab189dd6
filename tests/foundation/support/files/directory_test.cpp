/*
 * Drives path resolution, directory changes, file attributes and times, scans and directory walks
 * against files in the scripted machine's directory. Tests create files by host paths with slashes
 * and ask for them by DOS paths, where letter case does not matter. Failing calls return false or
 * an empty optional; the reason, where a test looks at it, is in DOSERR.
 */
#include "foundation/support/core/errors.h"
#include "foundation/support/files/directory.h"
#include "platform/scripted/scripted_machine.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

namespace quastell {
namespace {

using namespace std::literals;
using testing::ElementsAre;

struct FileSystem : testing::Test {
    FileSystem() { std::ranges::replace(home, '/', '\\'); }

    std::vector<std::string> scan(std::string_view file_spec, int mask = attribute_normal) {
        std::vector<std::string> names;
        DRSCN scan = DRSCNIST(file_spec, mask);
        while (const std::optional<DRENTRY> entry = scan.DRSCNNEXT())
            names.push_back(entry->name);
        return names;
    }

    platform::ScriptedMachine machine;
    // Initialised after machine, whose directory it needs, so the two must keep this order. The
    // constructor then turns the slashes into backslashes, and the closing one lets names be
    // appended directly.
    std::string home = "C:" + machine.directory() + '/';
};

TEST_F(FileSystem, FullPathsResolveLeadingParentStepsOnly) {
    machine.write_file("A/B/file", "");
    ASSERT_TRUE(DOSCHDIR("a\\b"));
    // Forty steps up lead beyond the root, where the path must stop at C:\X.
    std::string far_up;
    for (int step = 0; step < 40; ++step)
        far_up += "..\\";
    // Leading parent steps are resolved, but one after a name stays as written, and ..old is a
    // plain name. Directories come back in their stored spelling, A\B, although a\b was asked for.
    const std::pair<std::string, std::string> cases[] = {
        {"X", home + "A\\B\\X"}, {"..\\X", home + "A\\X"},        {"../../X", home + "X"},
        {"..", home + "A\\"},    {far_up + "X", "C:\\X"},         {"\\X", "C:\\X"},
        {"/X", "C:\\X"},         {"c:X", home + "A\\B\\X"},       {"X\\..\\Y", home + "A\\B\\X\\..\\Y"},
        {"d:Y", "D:\\Y"},        {"..old", home + "A\\B\\..old"},
    };
    for (const auto& [path, full] : cases)
        EXPECT_EQ(DOSFULLPATH(current_drive, path), full) << path;
    EXPECT_EQ(DOSFULLDIR('c', "X"), home + "A\\B\\X\\");
    EXPECT_EQ(DOSFULLDIR('c', ""), home + "A\\B\\");
    EXPECT_EQ(DOSPATHDRIVE("a:x"), 'a');
    EXPECT_EQ(DOSPATHDRIVE("x"), 'C');
}

TEST_F(FileSystem, ASpecificationSplitsIntoDirectoryAndPattern) {
    machine.write_file("drv/a.drv", "");
    // drv exists as a directory, so it becomes the directory part and *.* the pattern, while the
    // file a.drv stays a pattern. Separators and letter case are kept as typed.
    const std::array<std::string_view, 3> cases[] = {
        {"", "", "*.*"},
        {"C:", "C:", "*.*"},
        {"none\\", "none\\", "*.*"},
        {"drv", "drv\\", "*.*"},
        {"drv/a.drv", "drv/", "a.drv"},
        {"C:\\DRV\\*.DRV", "C:\\DRV\\", "*.DRV"},
        {"C:x", "C:", "x"},
    };
    for (const auto& [file_spec, directory, pattern] : cases) {
        EXPECT_EQ(DOSSPLITSPEC(file_spec).directory, directory);
        EXPECT_EQ(DOSSPLITSPEC(file_spec).pattern, pattern);
    }
}

TEST_F(FileSystem, TheCurrentDirectoryChangesAtAnyDepth) {
    // Two names of 200 letters and a separator make 401 characters, far longer than a classic DOS
    // path.
    const std::string deep = std::string(200, 'd') + '\\' + std::string(200, 'e');
    machine.write_file(std::string(200, 'd') + '/' + std::string(200, 'e') + "/file", "");
    EXPECT_TRUE(DOSCHDIR("  " + deep + "\\ "));
    EXPECT_EQ("C:" + DOSGETCWD(), home + deep + '\\');

    EXPECT_FALSE(DOSCHDIR("nowhere"));
    EXPECT_EQ(DOSERR(), DosError::path_not_found);
    for (const char* root : {"C:", "C:\\", "\\"}) {
        // Each round starts from home again; otherwise the later roots would be tried from the
        // root itself and prove nothing.
        ASSERT_TRUE(DOSCHDIR(home));
        EXPECT_TRUE(DOSCHDIR(root));
        EXPECT_EQ(DOSGETCWD('?'), "\\");
    }
    EXPECT_EQ(DOSGETCWD('d'), "");
    EXPECT_TRUE(DOSSETDRIVE('c'));
    EXPECT_FALSE(DOSSETDRIVE('@'));
}

TEST_F(FileSystem, FreeSpaceIsExactWhenItRunsOut) {
    machine.set_free_space(499);
    const DiskSpace space = DOSDISKSPACE(0).value();
    EXPECT_EQ(space.free, 499);
    // 499 is no multiple of a usual sector or cluster size, so any rounding to such units would
    // show.
    EXPECT_EQ(space.used, space.total - 499);
    EXPECT_TRUE(DOSDISKSPACE('C'));
    EXPECT_FALSE(DOSDISKSPACE(1));
}

TEST_F(FileSystem, RenameAndDeleteTouchOnlyTheFileNamed) {
    machine.write_file("a", "first");
    machine.write_file("b", "second");
    EXPECT_FALSE(rename_file("a", "B"));
    EXPECT_TRUE(rename_file("A", "c"));
    // The sv suffix keeps the zero byte and what follows it. Cut at that byte, the name would be
    // b, and the wrong file would be deleted.
    EXPECT_FALSE(DOSDELETE("b\0.tmp"sv));
    EXPECT_THAT(machine.files(), ElementsAre("b", "c"));
    EXPECT_TRUE(is_same_file("B", home + ".\\b"));
    EXPECT_FALSE(is_same_file("b", "c"));

    EXPECT_TRUE(DOSDELETE("B"));
    EXPECT_FALSE(file_exists("b"));
    EXPECT_FALSE(file_exists("."));
    EXPECT_FALSE(DOSGETATTR("b"));
    EXPECT_EQ(DOSGETATTR("c"), attribute_archive);
    EXPECT_EQ(DOSERR(), DosError::file_not_found) << "success keeps the last error";
}

TEST_F(FileSystem, TimeStampsKeepEvenSeconds) {
    const CalendarTime time = CALJOIN({1999, 12, 31, 23, 59, 59}).time;
    // DOS dates count years from 1980, so 1999 is stored as 19. Seconds are stored in steps of
    // two: 59 / 2 = 29, read back as 58, hence the time - 1 below.
    EXPECT_EQ(DOSCALTODT(time), (DosTimestamp{19 * 512 + 12 * 32 + 31, 23 * 2048 + 59 * 32 + 29}));

    machine.write_file("old", "abc");
    machine.write_file("new", "");
    ASSERT_TRUE(DOSSETFTIME("old", time));
    EXPECT_EQ(DOSGETFTIME("old"), time - 1);
    EXPECT_FALSE(DOSGETFTIME("missing"));

    const DRENTRY entry = DOSFINDFIRST("o*.*", attribute_normal).value();
    EXPECT_EQ(entry.time, time - 1);
    EXPECT_EQ(entry.size, 3);
}

TEST_F(FileSystem, ScansGiveWholeNamesAndLeaveTheTransferAddress) {
    for (const char* name : {"b.sch", "a rather long name.v2.sch", " c.SCH", "b.ipf", "sub.sch/d.sch"})
        machine.write_file(name, "");
    const platform::FarAddress transfer_address = DOSGETDTA();

    // The directory sub.sch fits the pattern too, but the normal mask leaves it out.
    EXPECT_THAT(scan("*.SCH"), ElementsAre(" c.SCH", "a rather long name.v2.sch", "b.sch"));
    EXPECT_THAT(scan("s*.*", attribute_directory), ElementsAre("sub.sch"));
    // A name without wildcards that is a directory stands for everything in it.
    EXPECT_THAT(scan("sub.sch"), ElementsAre("d.sch"));
    EXPECT_THAT(scan("nowhere\\*.*"), ElementsAre());
    EXPECT_EQ(DOSGETDTA(), transfer_address);

    DRSCN released = DRSCNIST("sub.sch", attribute_normal);
    EXPECT_EQ(released.DRSCNDIR(), home + "sub.sch\\");
    released.DRSCNRLS();
    EXPECT_EQ(SYPUSHJMP([&] { released.DRSCNNEXT(); }), error_bad_object);
}

TEST_F(FileSystem, AWalkVisitsFilesThenSubdirectoriesAndComesHome) {
    for (const char* name : {"z.sch", "a/1.sch", "a/deep/2.sch", "a/other.txt", "b/3.sch"})
        machine.write_file(name, "");
    // Leads from a back to home, so a walk that followed the link would visit the same files
    // again.
    std::filesystem::create_directory_symlink("..", "a/loop");

    std::string log;
    const auto walk = [&](bool recurse, std::string_view stop_at) {
        log.clear();
        const auto visit = [&](const std::string& directory, const std::string& name) {
            const std::string seen = directory.substr(home.size()) + name;
            log += '<' + seen + '>';
            // Tries to move the current directory in the middle of the walk, which succeeds where
            // a subdirectory a exists. The walk must neither depend on the current directory nor
            // leave it changed.
            DOSCHDIR(directory + "a");
            // A nonzero result ends the walk and becomes its result. No path equals "-", so walks
            // given that run to their end.
            return seen == stop_at ? 5 : 0;
        };
        return DRWALK(
            "*.sch", attribute_normal, recurse, [&](const std::string& directory) { return visit(directory, ""); },
            visit);
    };

    EXPECT_EQ(walk(true, "-"), 0);
    EXPECT_EQ(log, R"(<><z.sch><a\><a\1.sch><a\deep\><a\deep\2.sch><b\><b\3.sch>)");
    EXPECT_EQ(DRWALKCOUNT().directories, 4);
    EXPECT_EQ(DRWALKCOUNT().files, 4);
    EXPECT_EQ(walk(false, "-"), 0);
    EXPECT_EQ(log, "<><z.sch>");
    EXPECT_EQ(walk(true, "a\\1.sch"), 5);
    // z.sch and a\1.sch: the file that ends a walk is counted. The directory that ends the next
    // walk is not, which leaves home alone in that count.
    EXPECT_EQ(DRWALKCOUNT().files, 2);
    EXPECT_EQ(walk(true, "a\\"), 5);
    EXPECT_EQ(DRWALKCOUNT().directories, 1);
    EXPECT_EQ("C:" + DOSGETCWD(), home);
}

} // namespace
} // namespace quastell

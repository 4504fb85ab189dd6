/*
 * Writes, reads and sorts libraries of named members, using two complete images as the reference
 * for the layout. The writer's output must equal those images, and damaged variants are made by
 * overwriting or cutting them. A damaged header or directory prevents opening, while a bad entry
 * makes only its own member unreadable. In the classic image the directory starts at 20 with 14
 * bytes for each entry, so the members start at 20 + 3 * 14 = 62. Two sorting methods must agree,
 * even though one of them limits its depth.
 */
#include "platform/scripted/scripted_machine.h"
#include "schematic/library/depth_sort.h"
#include "schematic/library/reader.h"
#include "schematic/library/writer.h"

#include <gmock/gmock.h>

#include <numeric>
#include <random>

namespace quastell::library {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// Three entries with names of four characters: "B" holds "bee", and "ANTS" is empty.
const std::string classic = "Quastell-LIB\0\0\x1a\0"
                            "\3\0\4\0"
                            "\1\0\x42\0\0\0\0\0\0ANTS\0"
                            "\1\0\x3e\0\0\0\3\0\0B\0\0\0\0"
                            "\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
                            "bee\0\0"s;

/// The same with an extra header of two bytes.
const std::string extended = "Quastell LIB\0\0\x1a\0"
                             "\3\0\4\0\x18\0"
                             "xy"
                             "\1\0\x46\0\0\0\0\0\0ANTS\0"
                             "\1\0\x42\0\0\0\3\0\0B\0\0\0\0"
                             "\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
                             "bee\0\0"s;

// Overwrites as many bytes as are given and so keeps all later offsets valid. A zero byte has to
// be passed as a string with its length, because a plain literal "\0" would convert to an empty
// view.
std::string patched(std::string image, std::size_t offset, std::string_view bytes) {
    return image.replace(offset, bytes.size(), bytes);
}

// Starts, fills and ends one entry. The steps belong together, since a member counts only once its
// entry has been ended.
void add(LibraryWriter& writer, std::string_view name, std::string_view bytes = "") {
    ASSERT_EQ(writer.lb_add_entry(name), AddResult::started);
    writer.put_bytes(bytes);
    ASSERT_TRUE(writer.lb_end_entry());
}

class LibraryFile : public testing::Test {
protected:
    // Replaces the file on every call. The result is null if the image is not accepted as a
    // library.
    std::unique_ptr<liblb_handle> open(std::string_view image) {
        machine.write_file("a.lib", image);
        return lb_open("a.lib");
    }

    platform::ScriptedMachine machine;
};

TEST_F(LibraryFile, BothFormsAreWrittenByteForByte) {
    LibraryWriter writers[] = {lb_create(3, 4), lb_create_ext(3, 4, 2)};
    for (LibraryWriter& writer : writers) {
        add(writer, "B", "bee");
        // Names are cut to the four characters of this library, leaving "ANTS".
        add(writer, "ANTS AND MORE");
        // The low byte is stored first, so the value appears as "xy" in the extended image. The
        // classic form has no extra header, and its image stays as it was.
        write_u16(writer.lb_extra_header(), 0, 'x' | 'y' << 8);
        // Sorting moves just the directory entries. The bytes of B stay ahead of those of ANTS, as
        // the offsets 0x3e and 0x42 show.
        writer.lb_sort();
    }
    EXPECT_EQ(writers[0].image(), classic);
    EXPECT_EQ(writers[1].image(), extended);
}

TEST_F(LibraryFile, MembersAreFoundByNameAndByIndex) {
    // The last two variants alter bytes behind the signature and behind the end of the name B,
    // neither of which matters to a reader.
    for (const std::string& image : {classic, extended, patched(classic, 13, "???"), patched(classic, 44, " \t")}) {
        const auto library = open(image);
        ASSERT_TRUE(library);
        EXPECT_EQ(library->lb_find("B"), 1);
        // The wanted name is cut to the library's name length too, so "ANTSY" finds ANTS.
        EXPECT_EQ(library->lb_find("ANTSY"), 0);
        // The free entry is a by-product of the latest search: none after a hit, and entry 2 after
        // the miss that follows. The order of these calls matters.
        EXPECT_EQ(library->lb_first_free(), std::nullopt);
        EXPECT_EQ(library->lb_find("b"), std::nullopt);
        EXPECT_EQ(library->lb_first_free(), 2);
        EXPECT_EQ(library->lb_entry_name(0), "ANTS");
        EXPECT_EQ(library->read_member(0), "");
        EXPECT_EQ(library->read_member(1), "bee");
        EXPECT_EQ(library->lb_member_by_name("B")->get(), 'b');
        // Entry 2 exists but is free, while -1 and 3 lie outside the directory.
        for (const int no_member : {-1, 2, 3}) {
            EXPECT_EQ(library->lb_entry_name(no_member), std::nullopt);
            EXPECT_EQ(library->lb_member(no_member), nullptr);
        }
    }
    EXPECT_EQ(open(classic)->lb_extra_header(), nullptr);
    EXPECT_EQ(open(extended)->lb_extra_header()->get(), 'x');
}

TEST_F(LibraryFile, AScannerGoesOnReadingAtTheMemberAndOutlivesTheHandle) {
    machine.write_file("a.lib", extended);
    const auto source = scan_open_mode("a.lib", FileMode::binary);
    auto library = lb_open_scan(*source);
    // Looking up the member moves the shared scanner to its first byte. Closing the library leaves
    // the scanner open there, so the next token is the member's text.
    ASSERT_TRUE(library->lb_member_by_name("B"));
    lb_close(library);
    EXPECT_EQ(source->scan_token("\n"), "bee");
}

TEST_F(LibraryFile, AHeaderThatPointsOutsideTheFileIsNoLibrary) {
    // The directory of the classic image ends at 62, so 61 bytes lack its last one. In the
    // extended image 0x7f is 127, past its 71 bytes, and 0x15 is 21, inside the fixed header of 22
    // bytes.
    const struct {
        const char* fault;
        std::string image;
    } cases[] = {
        {"empty", ""},
        {"signature", patched(classic, 8, "_")},
        {"signature goes on", patched(classic, 12, "S")},
        {"header cut short", classic.substr(0, 16)},
        {"directory cut short", classic.substr(0, 61)},
        {"entry count", patched(classic, 16, "\xff\xff")},
        {"name length", patched(classic, 18, "\xff\xff")},
        {"directory behind the end", patched(extended, 20, "\x7f")},
        {"directory within the header", patched(extended, 20, "\x15")},
    };
    for (const auto& [fault, image] : cases)
        EXPECT_FALSE(open(image)) << fault;
    EXPECT_FALSE(lb_open("missing.lib"));
}

TEST_F(LibraryFile, AnEntryThatPointsOutsideTheMembersIsNoMember) {
    // The entry of B starts at 34, with its offset at 36 and its size at 40. Offset 0x14 points
    // into the directory, size 6 would end at 68 in a file of 67 bytes, and the cut at 64 leaves
    // two of the three bytes.
    for (const std::string& image : {patched(classic, 36, "\xff\xff\xff\xff"), patched(classic, 36, "\x14"),
                                     patched(classic, 40, "\x06"), classic.substr(0, 64)}) {
        const auto library = open(image);
        ASSERT_TRUE(library);
        EXPECT_EQ(library->lb_member_by_name("B"), nullptr);
        EXPECT_EQ(library->read_member(1), std::nullopt);
    }
}

TEST_F(LibraryFile, AMemberThatIsAbandonedOrTooLargeLeavesNoTrace) {
    LibraryWriter writer = lb_create(1, 12);
    const std::string empty = writer.image();
    ASSERT_EQ(writer.lb_add_entry("HALF"), AddResult::started);
    writer.lb_put_byte('h');
    // Gives the entry back together with the byte already put, so that the next name can use it.
    writer.abandon_entry();
    ASSERT_EQ(writer.lb_add_entry("HUGE"), AddResult::started);
    // The size field has 16 bits, so 65535 is the largest member. One byte more makes the ending
    // fail and must leave the image as it was.
    writer.put_bytes(std::string(65'536, 'h'));
    EXPECT_FALSE(writer.lb_end_entry());
    EXPECT_EQ(writer.image(), empty);

    add(writer, "LARGEST", std::string(65'535, 'l'));
    // The library was created with a single entry, which the largest member now holds.
    EXPECT_EQ(writer.lb_add_entry("MORE"), AddResult::full);
    EXPECT_EQ(open(writer.image())->read_member(0), std::string(65'535, 'l'));
}

TEST_F(LibraryFile, AReopenedLibraryTakesMembersOnlyIntoFreeEntries) {
    LibraryWriter sound = LibraryWriter::reopen(classic).value();
    add(sound, "C", "sea");
    EXPECT_EQ(open(sound.image())->read_member(2), "sea");

    // Byte 20 is the state of the first entry, and zero marks it as free. C fills that gap, but
    // the entry after it belongs to B, so D is refused rather than overwriting it.
    LibraryWriter with_gap = LibraryWriter::reopen(patched(classic, 20, "\0"s)).value();
    add(with_gap, "C");
    EXPECT_EQ(with_gap.lb_add_entry("D"), AddResult::not_free);
    EXPECT_THAT(machine.output(), HasSubstr("!! Rec. not free liblb1, "));
}

TEST_F(LibraryFile, TheDirectoryIsSortedByCodeAndEqualNamesKeepTheirOrder) {
    for (const DirectorySort method : {DirectorySort::standard, DirectorySort::depth_limited}) {
        LibraryWriter writer = lb_create(9, 2);
        // Two characters are kept, so the three names beginning with CC become equal. Each member
        // contains its full name, which makes their order visible after sorting.
        for (const char* name : {"\x82", "CCz", "B", "a", "CCy", "A1", "CCx", "A"})
            add(writer, name, name);
        writer.lb_sort(method);
        const auto library = open(writer.image());
        std::vector<std::string> members;
        // Ends at the ninth entry, which was never filled and stays behind the others.
        for (int index = 0; const auto member = library->read_member(index); ++index)
            members.push_back(*member);
        // Codes are compared as unsigned bytes, otherwise 0x82 would come before the letters.
        EXPECT_THAT(members, ElementsAre("A", "A1", "B", "CCz", "CCy", "CCx", "a", "\x82"));
    }
}

TEST_F(LibraryFile, TheDepthLimitedSortAgreesWithTheStandardOne) {
    std::mt19937 random(1);
    for (const unsigned count : {0U, 1U, 2U, 3U, 50U, 2500U}) {
        std::vector<int> numbers(count);
        // Drawing below count produces repeated values. With a count of 0 the generator is never
        // called, so there is no division by zero.
        std::generate(numbers.begin(), numbers.end(), [&] { return static_cast<int>(random() % count); });
        std::vector<int> sorted = numbers;
        std::sort(sorted.begin(), sorted.end());
        depth_qsort(std::span(numbers), std::minus());
        EXPECT_EQ(numbers, sorted);
    }
    // No output means that none of these inputs reached the depth limit.
    EXPECT_EQ(machine.output(), "");
}

TEST_F(LibraryFile, TheDepthLimitedSortGivesUpWithoutLosingARecord) {
    // An opponent who gives each pivot, when it is first used, the highest rank that is left.
    std::vector<int> records(300);
    std::iota(records.begin(), records.end(), 0);
    const std::vector<int> all = records;
    std::vector<int> rank(records.size());
    // At most 300 ranks are handed out, so they stay above 700 and never reach 0, which stands for
    // a record not yet used as a pivot.
    int highest_left = 1000;
    // A new pivot outranks all records that have no rank yet, so a partition splits off hardly
    // anything and the recursion grows with the number of records, past the limit of 200.
    depth_qsort(std::span(records), [&](int record, int pivot) {
        if (rank[pivot] == 0)
            rank[pivot] = highest_left--;
        return rank[record] - rank[pivot];
    });
    EXPECT_THAT(machine.output(), HasSubstr(" *** Error in Qsort, recursion > 200"));
    // Giving up may leave the records unsorted, but each must still be there exactly once.
    EXPECT_TRUE(std::is_permutation(records.begin(), records.end(), all.begin()));
}

} // namespace
} // namespace quastell::library

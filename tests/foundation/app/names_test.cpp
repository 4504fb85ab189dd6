#include "foundation/app/file_names.h"
#include "foundation/app/linked_list.h"
#include "foundation/app/numbered_names.h"
#include "foundation/app/tokens.h"

#include <gtest/gtest.h>

namespace quastell {
namespace {

TEST(FileNames, TheExtensionBeginsAtTheLastDotOfTheNamePart) {
    const struct {
        std::string_view name, extension, set, added;
    } cases[] = {
        {"NAME.IPF", ".IPF", "NAME.def", "NAME.IPF"},
        {"name \t", "", "name.def", "name.def"},
        {"board.v2.net", ".net", "board.v2.def", "board.v2.net"},
        {"a.b.cdef", ".cde", "a.b.def", "a.b.cdef"},
        {"rev.2/board", "", "rev.2/board.def", "rev.2/board.def"},
        {"..\\board.", ".", "..\\board.def", "..\\board."},
        {"C:\\rev.2\\", "", "C:\\rev.2\\", "C:\\rev.2\\"},
        {"", "", "", ""},
    };
    for (const auto& [name, extension, set, added] : cases) {
        EXPECT_EQ(file_extension(name), extension);
        EXPECT_EQ(set_extension(name, ".def"), set);
        EXPECT_EQ(add_extension(name, ".def"), added);
    }
    EXPECT_EQ(set_extension("board.ipf", ""), "board");
    EXPECT_EQ(set_extension("board", ".gerber"), "board.ger");
}

TEST(FileNames, OnlyABareNameIsPutIntoTheDirectory) {
    const struct {
        std::string name, directory, path;
    } cases[] = {
        {"X.DRV", "C:\\DRV", "C:\\DRV\\X.DRV"},
        {"X.DRV", "C:\\DRV\\", "C:\\DRV\\X.DRV"},
        {"X.DRV", "drv/", "drv/X.DRV"},
        {"X.DRV", "A:", "A:X.DRV"},
        {"X.DRV", "", "X.DRV"},
        {"A:X.DRV", "DRV", "A:X.DRV"},
        {"my/X.DRV", "DRV", "my/X.DRV"},
        {"X", std::string(300, 'd'), std::string(300, 'd') + "\\X"},
    };
    for (const auto& [name, directory, path] : cases)
        EXPECT_EQ(make_path(name, directory), path);
}

TEST(FileNames, WildcardsMatchCharactersAndRuns) {
    const struct {
        std::string_view text, pattern;
        bool matches;
    } cases[] = {
        {"ABC", "A*C", true}, {"ABC", "A?C", true}, {"ABC", "A*B", false},  {"A", "A*", true},
        {"", "*", true},      {"", "?", false},     {"abc", "ABC", false},  {"AB", "A", false},
        {"A", "A**", false},  {"AB", "A**", true},  {"AXBXC", "*X?", true}, {"A*B", "A*B", true},
    };
    for (const auto& [text, pattern, matches] : cases)
        EXPECT_EQ(wild_match(text, pattern) == 0, matches) << text << ' ' << pattern;
    EXPECT_EQ(wild_match("ABE", "ABC"), 2);
    EXPECT_NE(wild_match(std::string(200, 'a'), "*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*b"), 0) << "and without a hang";
}

TEST(Tokens, AreNormalisedAndSummed) {
    EXPECT_EQ(normalize_token(" \tr 4,7k \t"), "R_4.7K");
    EXPECT_EQ(char_code_sum(std::string(258, '\xFF')), 254);
}

TEST(NumberedNames, SplitAndCountUp) {
    const struct {
        std::string_view name;
        SplitName split;
        std::string_view next;
    } cases[] = {
        {"R12 ", {"R", "12   "}, "R13"},     {"U1/2", {"U", "1/2 "}, "U2"},
        {"A1B", {"A", "1B  "}, "A2"},        {"12A", {"12", "A"}, "13A"},
        {"ABC", {"", "ABC"}, "ABC1"},        {"12", {"", "12  "}, "13"},
        {"/5", {"/", "5   "}, "/6"},         {"", {"", ""}, "1"},
        {"R65535", {"R", "65535   "}, "R0"}, {"7/b.p9", {"7/b.p", "9       "}, "7/b.p10"},
    };
    for (const auto& [name, split, next] : cases) {
        EXPECT_EQ(name_split(name), split) << name;
        EXPECT_EQ(name_next(name), next);
    }
}

TEST(NumberedNames, SuffixesComeOff) {
    EXPECT_EQ(split_number_suffix("ABC 12"), (SplitName{"ABC", " 12"}));
    EXPECT_EQ(split_number_suffix("12"), (SplitName{"", "12"}));
    EXPECT_EQ(name_cut_letter("R1A"), (SplitName{"R1", "A"}));
    for (const std::string name : {"1A", "12A", "RAB", "R12"})
        EXPECT_EQ(name_cut_letter(name), (SplitName{name, ""}));
}

TEST(NumberedNames, SortInNaturalOrder) {
    const std::string_view names[] = {"C9",  "CONNECTOR_2", "CONNECTOR_10", "CONNECTOR_100", "GND", "R2",
                                      "R10", "R10A",        "R10B",         "R11",           "RN1"};
    for (const auto& a : names) {
        for (const auto& b : names)
            EXPECT_EQ(name_compare(a, b) <=> 0, &a <=> &b) << a << ' ' << b;
    }
}

TEST(LinkedList, SortedInsertionKeepsEqualNodesInArrivalOrder) {
    struct Node {
        int key;
        Node* next = nullptr;
    } nodes[] = {{5}, {1}, {5}, {3}};
    Node* head = nullptr;
    for (Node& node : nodes)
        list_insert_sorted(head, node, [](const Node& a, const Node& b) { return a.key - b.key; });

    ASSERT_EQ(list_count(head), 4);
    int position = 0;
    for (const int arrival : {1, 3, 0, 2})
        EXPECT_EQ(list_nth(head, position++), &nodes[arrival]);
    EXPECT_EQ(list_nth(head, 4), nullptr);
    EXPECT_EQ(list_nth(head, -1), nullptr);
    EXPECT_EQ(list_find_link(head, &nodes[0]), &nodes[3]);
    EXPECT_EQ(list_find_link(head, nullptr), &nodes[2]);
    EXPECT_EQ(list_find_link(head, head), nullptr);
}

} // namespace
} // namespace quastell

/*
 * Checks the pool against a plain vector of strings and at the edge of its size. One test applies
 * the same random puts and deletes to both and compares their contents after each step. The other
 * nearly fills a pool with one long text, so that a single byte decides what still fits.
 */
#include "libbuild/string_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace quastell::libbuild {
namespace {

TEST(StringPool, BehavesLikeAListOfStrings) {
    const std::string texts[] = {"", "a", "A", "ab", "REFDES"};
    std::mt19937 random(1);
    string_pool pool = sg_create(4);
    std::vector<std::string> model;
    for (int step = 0; step < 2000; ++step) {
        const std::string& text = texts[random() % std::size(texts)];
        const int index = static_cast<int>(random() % 8) - 1;
        const bool exists = index >= 0 && index < std::ssize(model);
        if (random() % 2 == 0) {
            // An index outside the list, such as -1, appends. The call returns where the text now
            // stands, so the model's size is read before it grows.
            ASSERT_EQ(pool.sg_put(text, index), exists ? index : std::ssize(model));
            (exists ? model[index] : model.emplace_back()) = text;
        } else {
            if (exists)
                model.erase(model.begin() + index);
            ASSERT_EQ(pool.sg_delete(index), std::ssize(model));
        }

        std::string block;
        for (int i = 0; i < std::ssize(model); ++i) {
            ASSERT_EQ(pool.sg_nth(i), model[i]);
            ASSERT_EQ(pool.offset_of(i), block.size());
            block += model[i] + '\0';
        }
        ASSERT_EQ(pool.sg_copy(), block);
        for (const std::string& sought : texts)
            ASSERT_EQ(pool.sg_find(sought).value_or(pool.count()),
                      std::find(model.begin(), model.end(), sought) - model.begin());
    }
}

TEST(StringPool, HoldsEachTextOnceAndStopsAtWhatSixteenBitsAddress) {
    string_pool pool = sg_create(512);
    EXPECT_EQ(pool.pool_find_add(std::string(65'530, 'x')), 0);
    // The long text and its zero byte take 65,531 bytes. "abc" would make that 65,535 and is
    // refused, while "Ab" ends at 65,534 and fits.
    EXPECT_EQ(pool.pool_find_add("abc"), std::nullopt);
    EXPECT_EQ(pool.pool_find_add("Ab"), 1);
    EXPECT_EQ(pool.pool_find_add("Ab"), 1);
    EXPECT_EQ(pool.sg_put("Abc", 1), std::nullopt);
    EXPECT_EQ(pool.sg_used(), 65'534U);
    EXPECT_EQ(pool.sg_find("aB"), std::nullopt);
    EXPECT_EQ(pool.sg_find_nocase("aB"), 1);
}

} // namespace
} // namespace quastell::libbuild

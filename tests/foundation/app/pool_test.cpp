#include "foundation/app/pool.h"
#include "foundation/support/core/errors.h"
#include "platform/scripted/scripted_machine.h"

#include <gmock/gmock.h>

#include <random>

namespace quastell {
namespace {

using testing::HasSubstr;

struct RecordPool : testing::Test {
    platform::ScriptedMachine machine;
};

TEST_F(RecordPool, ABlockHoldsAtMost254Records) {
    EXPECT_FALSE(blkcreate(4, 255));
    EXPECT_THAT(machine.output(), HasSubstr("** blksize > 254"));

    const auto pool = blkcreate(4, 254);
    const auto* first = static_cast<char*>(pool->blkget());
    for (int index = 1; index < 254; ++index)
        EXPECT_EQ(pool->blkget(), first + 4 * index);
    EXPECT_EQ(pool->blkinuse(), 254);
}

TEST_F(RecordPool, TheNewestBlockWithRoomServesTheRecordFreedLast) {
    blk_pool pool(8, 3);
    void* old_block[] = {pool.blkget(), pool.blkget(), pool.blkget()};
    const auto* newer = static_cast<char*>(pool.blkget());
    pool.blkfree(old_block[0]);
    pool.blkfree(old_block[2]);

    EXPECT_EQ(pool.blkget(), newer + 8);
    EXPECT_EQ(pool.blkget(), newer + 16);
    EXPECT_EQ(pool.blkget(), old_block[2]);
    EXPECT_EQ(pool.blkget(), old_block[0]);
}

TEST_F(RecordPool, OnlyItsOwnRecordsInUseCanBeGivenBack) {
    blk_pool pool(8, 4);
    blk_pool other(8, 4);
    auto* kept = static_cast<char*>(pool.blkget());
    void* record = pool.blkget();

    EXPECT_TRUE(pool.blkfree(record));
    for (const void* stranger : {record, other.blkget(), static_cast<void*>(kept + 32), static_cast<void*>(nullptr)})
        EXPECT_FALSE(pool.blkfree(stranger));
    EXPECT_EQ(pool.blkinuse(), 1);
}

TEST_F(RecordPool, RecordsNeverOverlapAndEmptyBlocksGoBackToTheHeap) {
    const auto free_before = MEMFREE();
    Pool<int> pool(7);
    std::vector<std::pair<int*, int>> live;
    std::mt19937 random(1);
    for (int step = 0; step < 6000 || !live.empty(); ++step) {
        if (live.empty() || (step < 6000 && random() % 5 < 3)) {
            live.emplace_back(pool.create(step), step);
            continue;
        }
        std::swap(live[random() % live.size()], live.back());
        ASSERT_EQ(*live.back().first, live.back().second);
        ASSERT_TRUE(pool.destroy(live.back().first));
        live.pop_back();
        ASSERT_EQ(pool.in_use(), std::ssize(live));
    }
    EXPECT_EQ(MEMFREE(), free_before);
}

TEST_F(RecordPool, ADamagedChainIsReportedAndNoRecordIsHandedOutTwice) {
    blk_pool pool(1, 3);
    auto* first = static_cast<char*>(pool.blkget());
    first[3 + 1] = 0; // The link of record 1 now leads to record 0.

    EXPECT_EQ(pool.blkget(), first + 1);
    EXPECT_NE(pool.blkget(), first);
    EXPECT_THAT(machine.output(), HasSubstr("ERROR IN blkget() rec 0"));
}

TEST_F(RecordPool, ExhaustionAndDeletionRaiseTheirCodes) {
    blk_pool pool(100, 10);
    MEM_SETLIMIT(500);
    EXPECT_EQ(SYPUSHJMP([&] { (void)pool.blkget(); }), error_out_of_memory);
    EXPECT_EQ(pool.blkinuse(), 0);

    pool.blkdelete();
    EXPECT_EQ(SYPUSHJMP([&] { pool.blkinuse(); }), error_bad_object);
}

TEST_F(RecordPool, EveryObjectIsDestroyedOnce) {
    struct Node {
        std::shared_ptr<int> witness;
        Pool<Node>::Ptr next;
    };
    const auto witness = std::make_shared<int>();
    {
        Pool<Node> pool(2);
        pool.make(witness, pool.make(witness)).reset();
        EXPECT_EQ(pool.in_use(), 0);

        (void)pool.create(witness, pool.make(witness, pool.make(witness)));
        EXPECT_EQ(witness.use_count(), 4);
    }
    EXPECT_EQ(witness.use_count(), 1);
}

TEST_F(RecordPool, AConstructorThatThrowsLeavesNoRecord) {
    Pool<std::string> pool(4);
    EXPECT_THROW((void)pool.create(std::string("ab"), std::size_t{5}), std::out_of_range);
    EXPECT_EQ(pool.in_use(), 0);
}

} // namespace
} // namespace quastell

/*
 * Checks two ways of handing out memory, a counted heap and a pool built on simulated DOS blocks,
 * mainly by comparing free totals and size words with exact numbers. The general calls work on
 * whichever heap was chosen, while the pool calls address the pool directly. Expected figures
 * include bookkeeping: ten extra bytes for a counted block, a two-byte size word for a pool block.
 * Bounds and limits stay in force for the following statements, so the order of calls matters in
 * each test.
 */
#include "foundation/support/core/errors.h"
#include "foundation/support/memory/dos_memory.h"
#include "foundation/support/memory/far_pool.h"
#include "foundation/support/system/dos_gate.h"
#include "platform/scripted/scripted_machine.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>

namespace quastell {
namespace {

// Also serves as the fixture FarPool through an alias, which gives the pool tests a suite name of
// their own.
class Memory : public testing::Test {
protected:
    platform::ScriptedMachine machine;
};

using FarPool = Memory;

// Valid only for a pool block, whose size sits in the two bytes just before its data.
int size_word(const std::uint8_t* block) {
    return read_u16({block - 2, 2}, 0);
}

/// The size word at the start of the DOS block that holds the given block.
int first_size_word(const std::uint8_t* block) {
    return read_u16(platform::far_bytes({.segment = platform::far_address_of(block).segment}), 0);
}

TEST_F(Memory, ABlockCountsItsSizePlusTen) {
    const std::int32_t at_start = MEMFREE();
    // 1024 chunks of 32,760 bytes make 33,546,240, just short of 32 MB (33,554,432), so the count
    // ends at 1025.
    EXPECT_EQ(at_start, 1025 * (32752 + 8)) << "the first count of chunks beyond 32 MB";
    {
        const MemoryBlock block(100);
        EXPECT_EQ(MEMFREE(), at_start - 110);
    }
    EXPECT_EQ(MEMFREE(), at_start);
}

TEST_F(Memory, ARequestThatReachesTheLimitIsRefused) {
    MEM_SETLIMIT(1000);
    // A request is refused when it reaches the limit, not just when it passes it: 990 + 10 = 1000
    // fails, 989 + 10 = 999 succeeds.
    EXPECT_FALSE(MemoryBlock::if_available(990));
    EXPECT_TRUE(MemoryBlock::if_available(989));
    // SYPUSHJMP runs the function and returns the code of the error raised inside it.
    EXPECT_EQ(SYPUSHJMP([] { MemoryBlock block(990); }), error_out_of_memory);
    // Zero lifts the limit, leaving only the largest block size to refuse a request.
    MEM_SETLIMIT(0);
    EXPECT_TRUE(MemoryBlock::if_available(largest_memory_block));
    EXPECT_FALSE(MemoryBlock::if_available(largest_memory_block + 1));
}

TEST_F(Memory, TheProbeObeysBoundAndLimitButNoSmallCeiling) {
    MEMDET(no_memory_bound, 1'000'000);
    EXPECT_GE(MEMFREE(), 32 << 20);
    const MemoryBlock block(90);
    MEMDET(500'000, 0);
    // The bound caps the free figure itself, so the 100 bytes in use are not taken off it. The
    // limit covers used and free together, hence 299,900 below.
    EXPECT_EQ(MEMFREE(), 500'000);
    MEM_SETLIMIT(300'000);
    EXPECT_EQ(MEMFREE(), 299'900);
    MEMDET(400'000, 0);
    // After a fresh MEMDET the block in use no longer lowers the figure.
    EXPECT_EQ(MEMFREE(), 300'000);
}

/// Takes and returns blocks at random, each filled with a mark that no other block may disturb.
void churn_blocks() {
    // The default seed makes each run take the same steps, so a failure can be repeated.
    std::minstd_rand random;
    // With 200 slots each slot number fits in a byte and can serve as a unique mark.
    std::vector<MemoryBlock> blocks(200);
    for (int step = 0; step < 5000; ++step) {
        const auto slot = static_cast<std::uint8_t>(random() % blocks.size());
        MemoryBlock& block = blocks[slot];
        // Looks for damage before the block is replaced; a slot not yet filled passes with a size
        // of zero.
        ASSERT_EQ(std::ranges::count(block.bytes(), slot), block.size());
        // The new block is created before the old one is given back, so for a moment the slot
        // holds both.
        block = MemoryBlock(1 + random() % 700);
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block.data()) % alignof(std::max_align_t), 0);
        // Returned memory still carries old marks, so zeros here prove that reused blocks are
        // cleared.
        ASSERT_EQ(std::ranges::count(block.bytes(), 0), block.size());
        std::ranges::fill(block.bytes(), slot);
    }
}

TEST_F(Memory, EitherHeapGivesAlignedZeroedSeparateBlocksAndGetsAllBack) {
    for (const Heap heap : {Heap::counted, Heap::far_pool}) {
        choose_heap(heap);
        MEMDET(131'072, 0);
        churn_blocks();
        EXPECT_EQ(MEMFREE(), 131'072);
    }
    EXPECT_NE(MEMPOOLGET(65533), nullptr) << "the free blocks have merged again";
}

TEST_F(Memory, FarDataIsReachedThroughItsAddressUntilItIsReturned) {
    const std::int32_t at_start = MEMFREE();
    FarBlock block = MEMGIVESEG(4000);
    // Copied beforehand, because the address is used again after the block has been given back.
    const platform::FarAddress address = block.address();
    EXPECT_EQ(platform::far_bytes(address).data(), block.bytes().data());
    EXPECT_EQ(MEMFREE(), at_start - 4010);
    MEMTAKESEG(block);
    EXPECT_TRUE(platform::far_bytes(address).empty());
    EXPECT_EQ(MEMFREE(), at_start);
}

TEST_F(Memory, DosBlocksReportTheirFailures) {
    machine.set_dos_memory(160'000);
    // Taking the largest free block leaves nothing, so even a request for one unit fails with 0.
    const std::uint16_t segment = DOSALLOC(DOSMAXALLOC());
    ASSERT_NE(segment, 0);
    EXPECT_EQ(DOSALLOC(1), 0);
    EXPECT_EQ(DOSERR(), DosError::not_enough_memory);
    EXPECT_TRUE(DOSFREE(segment));
    EXPECT_FALSE(DOSFREE(segment));
    EXPECT_TRUE(SYSETMEM(16));
    EXPECT_FALSE(SYSETMEM(0xFFFF));
}

TEST_F(FarPool, GrowsAtTheFirstRequestAndOnceMore) {
    const std::uint8_t* const first = MEMPOOLGET(0);
    // Even a request for 0 gets 4 bytes. They are cut from the top of the 40,960-byte DOS block,
    // at offset 40,956, and cost 6 with the size word.
    EXPECT_EQ(size_word(first), 4);
    EXPECT_EQ(platform::far_address_of(first).offset, 40'956);
    EXPECT_EQ(MEMPOOLLEFT(), 40'960 - 6);
    EXPECT_EQ(MEMPOOLGET(50'000), nullptr);

    MEMPOOLADD(100'000, 100'000);
    EXPECT_EQ(MEMPOOLLEFT(), 100'032 - 6);
    MEMPOOLADD(no_memory_bound, 0);
    EXPECT_EQ(MEMPOOLLEFT(), 100'032 - 6);
    // The second DOS block has 100,032 - 40,960 = 59,072 bytes, or 59,070 after its size word.
    // Taking 59,065 and another size word would leave 3, too few to split off, so the whole block
    // is handed over.
    EXPECT_EQ(size_word(MEMPOOLGET(59'065)), 59'070);
}

TEST_F(FarPool, AFullDosBlockLeavesItsLastByteUnused) {
    MEMPOOLADD(2'000'000, 0);
    EXPECT_EQ(MEMPOOLLEFT(), 2'000'000);
    EXPECT_EQ(MEMPOOLGET(65'534), nullptr);
    // 65,536 less the size word is 65,534, yet the largest size is 65,533. The rest after 65,530
    // is too small to split off.
    EXPECT_EQ(size_word(MEMPOOLGET(65'530)), 65'533);
}

TEST_F(FarPool, SplitsOnlyWhenTheRestCanStayOnTheRing) {
    MEMPOOLADD(64, 0);
    std::uint8_t* const filler = MEMPOOLGET(29);
    // The pool starts as one block of size 62; 62 - 29 - 2 leaves 31.
    ASSERT_EQ(first_size_word(filler), 31);
    std::uint8_t* const split = MEMPOOLGET(24);
    EXPECT_EQ(size_word(split), 24);
    EXPECT_EQ(first_size_word(split), 5);
    // 31 - 24 - 2 leaves 5, enough to remain a free block. With its size word that rest fills
    // offsets 0 to 6, so the new size word is at 7 and the data at 9.
    EXPECT_EQ(platform::far_address_of(split).offset, 7 + 2);
    MEMPOOLREL(split);
    MEMPOOLREL(filler);

    ASSERT_EQ(first_size_word(MEMPOOLGET(30)), 30);
    // Here 30 - 24 - 2 would leave 4, one too few, so the caller gets all 30.
    EXPECT_EQ(size_word(MEMPOOLGET(24)), 30);
    EXPECT_EQ(MEMPOOLLEFT(), 0);
}

TEST_F(FarPool, NeighboursMergeInWhateverOrderTheyAreReleased) {
    MEMPOOLADD(64, 0);
    std::array order{0, 1, 2};
    do {
        // 20 + 20 + 18 and three size words make exactly 64, leaving no gap that could hide a
        // failed merge.
        const std::array blocks{MEMPOOLGET(20), MEMPOOLGET(20), MEMPOOLGET(18)};
        ASSERT_EQ(MEMPOOLLEFT(), 0);
        for (const int index : order)
            MEMPOOLREL(blocks[index]);
        // One block of size 62 again, after each of the six release orders.
        EXPECT_EQ(first_size_word(blocks[0]), 62);
    } while (std::ranges::next_permutation(order).found);
}

TEST_F(FarPool, ARequestThatReachesTheLimitIsRefused) {
    ASSERT_NE(MEMPOOLGET(992), nullptr);
    MEMPOOLLIMIT(1000);
    // 992 and 6 plus one two-byte size word reach 1000 and are refused; with 5 the sum is 999.
    EXPECT_EQ(MEMPOOLGET(6), nullptr);
    EXPECT_NE(MEMPOOLGET(5), nullptr);
}

TEST_F(FarPool, TakesEverSmallerBlocksUntilDosRefusesTwoKilobytes) {
    // The last 2000 bytes stay with DOS because they are fewer than the 2048 the pool still asks
    // for.
    machine.set_dos_memory(65'536 + 8192 + 2048 + 2000);
    MEMPOOLADD(no_memory_bound, 0);
    EXPECT_EQ(MEMPOOLLEFT(), 65'536 + 8192 + 2048);
}

TEST_F(FarPool, WithoutDosMemoryEveryRequestIsRefused) {
    machine.set_dos_memory(1000);
    choose_heap(Heap::far_pool);
    EXPECT_EQ(SYPUSHJMP([] { MemoryBlock block(1); }), error_out_of_memory);
    EXPECT_EQ(MEMFREE(), 0);
}

} // namespace
} // namespace quastell

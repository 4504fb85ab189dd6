/*
 * Exercises raised error codes, nested traps, program exits and object type stamps, often by
 * running a small body as a whole guarded program on a scripted machine. A code raised inside a
 * trap comes back as that trap's value. One that no trap takes ends the program, with a message on
 * the machine's output and the code's low byte as exit code.
 */
#include "foundation/support/core/program.h"
#include "foundation/support/video/standard_output.h"
#include "platform/scripted/scripted_machine.h"

#include <gmock/gmock.h>

#include <memory>
#include <new>

namespace quastell {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;

class Errors : public testing::Test {
protected:
    int run(const std::function<void()>& body, const ProgramOptions& options = {}) {
        return machine.run([&] { return run_guarded(options, [&] { return body(), 0; }); });
    }

    platform::ScriptedMachine machine;
};

TEST_F(Errors, EachCodeUsesUpTheNewestTrap) {
    std::vector<int> caught;
    const int exit_code = run([&] {
        const auto outer = SYPUSHJMP([&] {
            caught.push_back(SYPUSHJMP([] { SYLONGJMP(-1); }).value());
            SYLONGJMP(-2);
        });
        caught.push_back(outer.value());
        // The code stays readable after its trap has returned, so the outer trap's -2 appears a
        // second time.
        caught.push_back(SYERR());
        _SYJMPMSGS([](int code) { VDSPERRS(code == error_out_of_memory ? " full" : " other"); });
        SYLONGJMP(error_out_of_memory);
    });
    EXPECT_THAT(caught, ElementsAre(-1, -2, -2));
    // The low byte of the untrapped code: -258 + 512 = 254.
    EXPECT_EQ(exit_code, 254);
    EXPECT_THAT(machine.output(), HasSubstr("Untrapped error : SyLongJmp (-258 full)\n"));
}

TEST_F(Errors, ATrapClearsTheErrorCode) {
    SYERRSET(7);
    EXPECT_EQ(SYPUSHJMP([] {}), std::nullopt);
    EXPECT_EQ(SYERR(), 0);
}

TEST_F(Errors, ADroppedTrapLetsTheCodePass) {
    SYPOPJMP();
    const auto outer = SYPUSHJMP([] {
        (void)SYPUSHJMP([] {
            // Drops the inner trap while its body still runs, so 5 goes past it to the outer one.
            SYPOPJMP();
            SYLONGJMP(5);
        });
    });
    EXPECT_EQ(outer, 5);
}

TEST_F(Errors, TheHostsHeapRunningOutIsOutOfMemory) {
    EXPECT_EQ(SYPUSHJMP([] { throw std::bad_alloc(); }), error_out_of_memory);
    EXPECT_EQ(run([] { throw std::bad_alloc(); }), 254);
}

TEST_F(Errors, AnExitPassesEveryTrapWithItsLowByte) {
    EXPECT_EQ(run([] { (void)SYPUSHJMP([] { SYEXIT(0x107); }); }), 7);
    EXPECT_EQ(machine.output(), "");
}

TEST_F(Errors, HooksThatRaiseRunOnceAndTheProgramStillEnds) {
    std::string calls;
    const int exit_code = run([&] {
        // Each hook notes its letter before it raises, so a hook entered twice would show as a
        // repeated letter. The exit code still comes from the first code: -321 + 512 = 191.
        _SYWNDJMPSET([&] { calls += 'w', SYLONGJMP(error_short_write); });
        _SYDBJMPSET([&] { calls += 'd'; });
        _SYJMPMSGS([&](int) { calls += 'm', SYLONGJMP(1); });
        SYLONGJMP(error_bad_object);
    });
    EXPECT_EQ(calls, "wdm");
    EXPECT_EQ(exit_code, 191);
    EXPECT_THAT(machine.output(), HasSubstr("(-321)"));
}

TEST_F(Errors, AnEmptyMemoryRequestFailsAnAssertionInTheWordsOfItsHeap) {
    EXPECT_EQ(run([] { (void)MEMGIVE(0); }), abnormal_exit_code);
    EXPECT_EQ(run([] { (void)MEMGIVETRAP(0); }, {.heap = Heap::far_pool}), abnormal_exit_code);
    // Both runs add to the same error text, so the two heaps' messages stand in the order of the
    // runs.
    EXPECT_EQ(machine.errors(), "Assertion failed: siz != 0, file memgive, line 169\n"
                                "assertion failed in file MEMGIVE at line 124.\n");
}

TEST_F(Errors, AnObjectPassesForItsTypeAndItsFamilyOnly) {
    // A trap whose body raises nothing gives nullopt, which differs from error_bad_object and so
    // counts as a pass.
    const auto passes = [](const TypeWord* word, ObjectType expected) {
        return SYPUSHJMP([&] { ADTVERIFY(word, expected); }) != error_bad_object;
    };
    TypeWord menu(ObjectType::menu);
    EXPECT_TRUE(passes(&menu, ObjectType::menu));
    EXPECT_TRUE(passes(&menu, family_of(ObjectType::window)));
    EXPECT_FALSE(passes(&menu, ObjectType::window));
    EXPECT_FALSE(passes(&menu, family_of(ObjectType::box)));
    EXPECT_FALSE(passes(nullptr, ObjectType::menu));
    menu.stamp_released();
    EXPECT_FALSE(passes(&menu, ObjectType::menu));
    EXPECT_THAT(machine.output(), HasSubstr("Adtver : Bad object 0:0 in unknown, line 0"));
}

TEST_F(Errors, ADestroyedObjectLeavesItsStamp) {
    const MemoryBlock memory(sizeof(TypeWord));
    std::destroy_at(new (memory.data()) TypeWord(ObjectType::pad));
    // Read from the block, which outlives the object. The low byte comes first, so the stamp lies
    // in memory as DE AD.
    EXPECT_EQ(read_u16(memory.bytes(), 0), 0xADDE);
}

TEST_F(Errors, TheBadObjectMessageNamesTheCallerInTheChosenWording) {
    // Must stay directly above the line that calls ADTVER: the message is matched against that
    // line's number, and any line put between the two breaks the match.
    const int line = __LINE__ + 1;
    const auto check = [] { ADTVER(TypeWord(ObjectType::arc), ObjectType::timer, "tmr"); };
    EXPECT_EQ(run(check, {.wording = BadObjectWording::hexadecimal}), 255);
    EXPECT_THAT(machine.output(),
                ContainsRegex("Adtverif : Bad object [0-9A-F]{4}:[0-9A-F]{4} in tmr, line " + std::to_string(line)));
}

} // namespace
} // namespace quastell

#include "platform/scripted/scripted_machine.h"
#include "support/process.h"

#include <gtest/gtest.h>

namespace quastell::test {
namespace {

/// Every byte value and every kind of line end, and more than a pipe holds.
std::string binary_page() {
    std::string page;
    for (int index = 0; index < 70'000; ++index)
        page += static_cast<char>(index + index / 256);
    return page + "\r\n\n\r\x1a.";
}

TEST(KestoProgram, DeliversABinaryFileThroughAFifoByteForByte) {
    const platform::ScriptedMachine scratch;
    scratch.write_file("page.prn", binary_page());
    const std::string script = R"(
        mkfifo printer
        timeout 20 cat printer >paper &
        LPT1=printer "$0" page.prn && wait $!
    )";
    const Outcome outcome = run_command({.words = {"sh", "-c", script, program_path("kesto")}});
    EXPECT_EQ(outcome.exit_code, 0) << outcome.output << outcome.errors;
    EXPECT_TRUE(scratch.read_file("paper") == binary_page());
}

} // namespace
} // namespace quastell::test

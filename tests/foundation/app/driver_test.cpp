#include "foundation/app/driver/driver.h"
#include "foundation/app/driver/driver_header.h"
#include "foundation/app/driver/relocation.h"
#include "foundation/support/core/integers.h"
#include "foundation/support/text/ascii.h"
#include "platform/driver_entry.h"
#include "platform/scripted/scripted_machine.h"

#include <gmock/gmock.h>

namespace quastell {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

constexpr DriverLoading with_executables{.accepts_executables = true};
const std::string echo_image = "backend = echo\n";

/// Notes AX of every call and answers with its registers in reverse order.
struct EchoBackEnd : platform::DriverBackEnd {
    explicit EchoBackEnd(std::vector<int>& log) : calls(log) {}

    void call(REGSET& registers) override {
        calls.push_back(registers.ax);
        std::swap(registers.ax, registers.dx);
        std::swap(registers.bx, registers.cx);
    }

    std::vector<int>& calls;
};

std::string with_header(const std::string& start, const std::string& image = echo_image) {
    return start + std::string(256 - start.size(), '\0') + image;
}

/// Its image is 20 bytes long and ends in the words 1 and 2, of which the table names the second.
struct Executable {
    int last_page_bytes = 100;
    int pages = 3;
    int relocations = 1;
    int header_paragraphs = 2;
    int table_offset = 28;
    platform::FarAddress entry = {.segment = 1, .offset = 2};

    std::string bytes() const {
        std::string file = "MZ";
        for (const int word :
             {last_page_bytes, pages, relocations, header_paragraphs, 0, 0, 0, 0, 0, 0, 0, table_offset, 0})
            append_u16(file, word);
        append_u16(file, entry.offset);
        append_u16(file, entry.segment);
        return file + echo_image + "\0\1\0\2\0"s;
    }
};

struct Driver : testing::Test {
    Driver() {
        platform::register_back_end("echo", [this](const auto&) { return std::make_unique<EchoBackEnd>(calls); });
    }

    std::unique_ptr<libdrv_handle> load(const std::string& bytes, const DriverLoading& loading = {}) {
        machine.write_file("a.drv", bytes);
        return libdrv_load("A.DRV", loading);
    }

    std::vector<int> calls;
    platform::ScriptedMachine machine;
};

TEST_F(Driver, IsInitialisedCalledAndReleased) {
    auto driver = load(with_header("\xCD\x20"));
    ASSERT_TRUE(driver);
    EXPECT_EQ(driver->entry().offset, 0x100);
    EXPECT_EQ(driver->libdrv_call(23, {0x02FF, 2, 3, 4}), (DriverRegisters{4, 3, 2, 0x0217}));
    libdrv_unload(driver);
    libdrv_unload(driver);
    EXPECT_THAT(calls, ElementsAre(0, 0x0217, 1));
}

TEST_F(Driver, AFileThatCannotDriveAnythingDoesNotLoad) {
    const auto padded_to = [](std::size_t size) { return echo_image + std::string(size - echo_image.size(), '\0'); };
    const std::string files[] = {
        "",
        echo_image,
        with_header("", ""),
        with_header("", "backend = other\n"),
        with_header("", "\xB8\x01\x4C\xCD\x21"),
        with_header("", padded_to(65'514)),
        Executable{}.bytes(),
    };
    for (const std::string& file : files)
        EXPECT_FALSE(load(file)) << file.size();
    EXPECT_FALSE(libdrv_load("missing.drv"));
    EXPECT_THAT(calls, ElementsAre());
    EXPECT_TRUE(load(with_header("", padded_to(65'513))));
}

TEST_F(Driver, AScrambledTailIsRestored) {
    const std::string file = with_header("", "backend = ec"s + char_of('h' ^ 0xA5) + char_of('o' ^ 0x3A));
    EXPECT_FALSE(load(file));
    EXPECT_TRUE(load(file, {.scrambled_tail = 2}));
}

TEST_F(Driver, AnExecutableIsRelocatedToItsSegment) {
    for (const int relocations : {0, 1}) {
        const auto driver = load(Executable{.relocations = relocations}.bytes(), with_executables);
        ASSERT_TRUE(driver);
        const auto image = platform::far_bytes(driver->entry());
        EXPECT_EQ(driver->entry().offset, 0);
        EXPECT_EQ(image.size(), 1636);
        EXPECT_EQ(read_u16(image, 16), 1);
        EXPECT_EQ(read_u16(image, 18), 2 + relocations * driver->entry().segment);
    }
    EXPECT_THAT(calls, ElementsAre(0, 1, 0, 1));
    EXPECT_TRUE(load(with_header("\xCD\x20"), with_executables));
    EXPECT_FALSE(reloc_open("a.drv"));
}

TEST_F(Driver, AnExecutableThatPointsOutsideItselfDoesNotLoad) {
    const Executable executables[] = {
        {.last_page_bytes = 0, .pages = 0},
        {.last_page_bytes = -1},
        {.pages = 128},
        {.pages = -1},
        {.header_paragraphs = 4},
        {.table_offset = 50},
        {.table_offset = -4},
        {.entry = {.segment = 1, .offset = 3}},
        {.entry = {.segment = 0xFFFF, .offset = 0xFFFF}},
    };
    for (const Executable& executable : executables)
        EXPECT_FALSE(load(executable.bytes(), with_executables)) << &executable - executables;
    EXPECT_FALSE(load("MZ", with_executables));
}

TEST_F(Driver, TheHeaderGivesTypeAndDescription) {
    const auto read = [&](const std::string& bytes) {
        machine.write_file("driver/a.drv", bytes);
        const auto header = drv_read_header("driver", "a.drv");
        return header ? header->type + ("|" + header->description) : "none";
    };
    EXPECT_EQ(read(with_header("\xCD\x20Q\0P\0XY 1\0Z"s)), "P|XY 1");
    EXPECT_EQ(read(with_header("\xCD\x20\0L: 9 "s + std::string(40, 'x'))), "L|" + std::string(29, 'x'));
    EXPECT_EQ(read(with_header("\xCD\x20")), "\0|"s);
    EXPECT_EQ(read(with_header("\xCD\x21\0P\0XY"s)), "none");
    EXPECT_EQ(read(with_header("\xCD\x20\0P\0XY"s).substr(0, 254)), "none");
    EXPECT_FALSE(drv_read_header("driver", "missing.drv"));
}

} // namespace
} // namespace quastell

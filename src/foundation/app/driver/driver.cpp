#include "foundation/app/driver/driver.h"

#include "foundation/app/driver/driver_format.h"
#include "foundation/app/driver/relocation.h"
#include "foundation/app/file_helpers.h"
#include "foundation/support/core/errors.h"
#include "foundation/support/core/integers.h"
#include "foundation/support/system/gate.h"
#include "platform/driver_entry.h"

namespace quastell {
namespace {

constexpr std::string_view module = "libdrv";

constexpr int initialise_operation = 0;
constexpr int release_operation = 1;

constexpr std::int64_t header_size = driver_header_size;

/// The image behind a header lies in its segment where it lies in its file.
constexpr std::uint16_t entry_behind_header = driver_header_size;
constexpr std::uint16_t executable_entry = 0;

/// Each byte is stored exclusive-or a key that changes from byte to byte.
class Descrambler {
public:
    std::uint8_t decrypt(std::uint8_t stored) {
        return low_byte(stored ^ std::exchange(key_, low_byte(key_ * key_factor + 1)));
    }

private:
    static constexpr int key_factor = 5;
    std::uint8_t key_ = 0xA5;
};

void descramble_tail(Bytes image, int length) {
    assert_that(length < std::ssize(image), "act_size - crp_lenght - 256 > 0", module);
    Descrambler descrambler;
    for (std::uint8_t& byte : image.last(to_size(length)))
        byte = descrambler.decrypt(byte);
}

std::optional<DriverImage> read_image_behind_header(InputFile& file) {
    const std::int64_t size = file.size() - header_size;
    if (!DriverImage::is_loadable_size(size) || !file.seek(header_size))
        return std::nullopt;
    DriverImage image(to_size(size), entry_behind_header);
    if (file.read(image.bytes()) != image.bytes().size())
        return std::nullopt;
    return image;
}

/// False when the table is cut short or names a word outside the loaded bytes.
bool relocate(reloc_file& executable, Bytes loaded, std::uint16_t segment) {
    executable.reloc_seek_table();
    while (const auto place = executable.reloc_next()) {
        const std::size_t offset = place->segment * platform::paragraph_size + place->offset;
        if (!holds(loaded, offset, sizeof(std::uint16_t)))
            return false;
        write_u16(loaded, offset, read_u16(loaded, offset) + segment);
    }
    return executable.table_is_read();
}

std::unique_ptr<libdrv_handle> start(DriverImage image) {
    return platform::driver_answers(image.entry()) ? std::make_unique<libdrv_handle>(std::move(image)) : nullptr;
}

} // namespace

libdrv_handle::libdrv_handle(DriverImage image) : image_(std::move(image)) {
    enter(initialise_operation, {});
}

libdrv_handle::~libdrv_handle() {
    enter(release_operation, {});
}

DriverRegisters libdrv_handle::libdrv_call(int operation, DriverRegisters registers) const {
    ADTVER(type_word_, ObjectType::driver, module);
    return enter(operation, registers);
}

DriverRegisters libdrv_handle::enter(int operation, DriverRegisters registers) const {
    const auto [ax, bx, cx, dx] = registers;
    REGSET all{.ax = make_word(high_byte(ax), operation), .bx = bx, .cx = cx, .dx = dx};
    SYFCALL(image_.entry(), all);
    return {.ax = all.ax, .bx = all.bx, .cx = all.cx, .dx = all.dx};
}

std::unique_ptr<libdrv_handle> libdrv_load(std::string_view file_name, const DriverLoading& loading) {
    auto found = path_fopen(file_name, FileMode::binary);
    if (!found)
        return nullptr;
    if (loading.accepts_executables && reloc_read_word(found->file) == executable_signature)
        return libdrv_load_mz(file_name);
    auto image = read_image_behind_header(found->file);
    if (!image)
        return nullptr;
    if (loading.scrambled_tail)
        descramble_tail(image->bytes(), *loading.scrambled_tail);
    return start(std::move(*image));
}

std::unique_ptr<libdrv_handle> libdrv_load_mz(std::string_view file_name) {
    const auto executable = reloc_open(file_name);
    if (!executable || !DriverImage::is_loadable_size(executable->reloc_image_size()))
        return nullptr;
    DriverImage image(to_size(executable->reloc_image_size()), executable_entry);
    const Bytes loaded = executable->reloc_read_image(image.bytes());
    if (loaded.empty() || !relocate(*executable, loaded, image.entry().segment))
        return nullptr;
    return start(std::move(image));
}

} // namespace quastell

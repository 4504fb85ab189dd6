// Loading a device driver (docs/formats/drivers.md) and calling its operations.
#pragma once

#include "foundation/app/driver/driver_image.h"
#include "foundation/support/core/type_word.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace quastell {

/// What goes into a driver call and comes back from it.
struct DriverRegisters {
    std::uint16_t ax = 0; ///< on entry its low half is replaced by the operation
    std::uint16_t bx = 0;
    std::uint16_t cx = 0;
    std::uint16_t dx = 0;

    bool operator==(const DriverRegisters&) const = default;
};

/// A loaded driver. It gets operation 0 when it is made and operation 1 when it is destroyed.
class libdrv_handle {
public:
    explicit libdrv_handle(DriverImage image);
    libdrv_handle(const libdrv_handle&) = delete;
    libdrv_handle& operator=(const libdrv_handle&) = delete;
    ~libdrv_handle();

    /// The registers as the driver leaves them.
    DriverRegisters libdrv_call(int operation, DriverRegisters registers = {}) const;

    platform::FarAddress entry() const { return image_.entry(); }

private:
    DriverRegisters enter(int operation, DriverRegisters registers) const;

    TypeWord type_word_{ObjectType::driver};
    DriverImage image_;
};

struct DriverLoading {
    /// Whether a file that begins with "MZ" is taken for a relocatable executable, as in scvipf and vdx.
    bool accepts_executables = false;
    /// How many bytes at the end of the file are scrambled.
    std::optional<int> scrambled_tail;
};

/// Looks along PATH too. Null when the file is missing, shorter than its header or too large, or when its image is not
/// accepted by a back end that the program has registered.
std::unique_ptr<libdrv_handle> libdrv_load(std::string_view file_name, const DriverLoading& loading = {});

/// Null also when the file is no executable, or its sizes or relocations point outside it.
std::unique_ptr<libdrv_handle> libdrv_load_mz(std::string_view file_name);

inline void libdrv_unload(std::unique_ptr<libdrv_handle>& driver) {
    driver.reset();
}

/// The check that the display layers make before they use their driver. It finds no fault: 0.
constexpr int libdrv_check() {
    return 0;
}

} // namespace quastell

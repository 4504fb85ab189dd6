// The numbers of the DOS functions, and register blocks that ask for them.
#pragma once

#include "foundation/support/system/gate.h"

#include <cstdint>
#include <string_view>

namespace quastell {

enum class DosFunction : std::uint8_t {
    print_character = 0x05,
    read_character = 0x07,
    input_status = 0x0B,
    select_drive = 0x0E,
    get_drive = 0x19,
    set_transfer_address = 0x1A,
    set_vector = 0x25,
    get_transfer_address = 0x2F,
    get_version = 0x30,
    get_vector = 0x35,
    get_disk_space = 0x36,
    change_directory = 0x3B,
    open = 0x3D,
    close = 0x3E,
    write = 0x40,
    remove = 0x41,
    attributes = 0x43,
    get_directory = 0x47,
    find_first = 0x4E,
    find_next = 0x4F,
    file_time = 0x57,
};

/// A register block for DOSGATE with the function in AH.
inline REGSET dos_request(DosFunction function, int al = 0) {
    return service_request(static_cast<int>(function), al);
}

/// DOSGATE with DS:DX pointing at the path. A path that holds a NUL, where DOS would cut it, is not found.
bool dos_call_with_path(REGSET& registers, std::string_view path);

} // namespace quastell

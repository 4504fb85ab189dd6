// Reads a driver that is stored as an MZ executable: its image, and the places in it that hold a segment.
#pragma once

#include "foundation/support/core/bytes.h"
#include "foundation/support/core/type_word.h"
#include "foundation/support/files/input_file.h"
#include "platform/far_memory.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace quastell {

constexpr std::uint16_t executable_signature = 0x5A4D;

class reloc_file {
public:
    reloc_file(InputFile file, ConstBytes header);

    std::int32_t reloc_image_offset() const { return image_offset_; }

    /// Pages x 512 plus the bytes of the last page: a bound, which the file need not reach.
    std::int32_t reloc_image_size() const { return image_size_; }

    /// Gives the part of the destination that was filled; none after a read error.
    Bytes reloc_read_image(Bytes destination);

    void reloc_seek_table();

    /// The next entry, relative to the start of the image. Nothing behind the last one, or when the file ends first.
    std::optional<platform::FarAddress> reloc_next();

    /// Whether as many entries were read as the header counts.
    bool table_is_read() const { return entries_read_ == entry_count_; }

private:
    TypeWord type_word_{ObjectType::relocation_reader};
    InputFile file_;
    std::int32_t table_offset_;
    int entry_count_;
    int entries_read_ = 0;
    std::int32_t image_offset_;
    std::int32_t image_size_;
    bool in_table_ = false;
};

/// Looks along PATH too, and leaves the reader at the relocation table. Null when the file does not open, is no
/// executable or has a negative size in its header.
std::unique_ptr<reloc_file> reloc_open(std::string_view file_name);

inline void reloc_close(std::unique_ptr<reloc_file>& file) {
    file.reset();
}

/// The next little-endian word, or nothing at the end of the file.
std::optional<std::uint16_t> reloc_read_word(InputFile& file);

} // namespace quastell

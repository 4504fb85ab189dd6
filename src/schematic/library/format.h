// The header and the directory of a library file, an archive of named members (docs/formats/library.md).
#pragma once

#include "foundation/support/core/bytes.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quastell::library {

enum class LibraryForm { classic, extended };

/// Where the extra header of the extended form begins. No header is longer than this.
inline constexpr std::size_t extra_header_offset = 22;
inline constexpr std::size_t largest_member = 65'535;

struct lb_header {
    LibraryForm form = LibraryForm::classic;
    int entry_count = 0; ///< used and free
    int name_length = 0;
    std::size_t extra_header_size = 0;

    std::size_t entry_size() const;
    std::size_t entry_offset(int index) const;
    std::size_t directory_offset() const;
    std::size_t directory_end() const { return entry_offset(entry_count); }
};

struct lb_entry {
    bool used = false;
    std::size_t data_offset = 0;
    std::size_t data_size = 0; ///< without the NUL behind the member
    std::string name;
};

/// From the first bytes of a file. Nothing unless they are a library's, and its whole directory lies within the file.
std::optional<lb_header> decode_header(ConstBytes start, std::size_t file_length);

/// Everything in front of the directory; the extra header is all zeros.
std::string encode_header(const lb_header& header);

/// Both work on exactly the bytes of one entry. A name is cut to the length that those leave for it.
lb_entry decode_entry(ConstBytes image);
void encode_entry(const lb_entry& entry, Bytes image);

} // namespace quastell::library

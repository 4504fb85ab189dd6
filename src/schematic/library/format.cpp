#include "schematic/library/format.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/files/file_mode.h"
#include "foundation/support/text/strings.h"

#include <algorithm>

namespace quastell::library {
namespace {

constexpr std::string_view classic_signature = "Quastell-LIB";
constexpr std::string_view extended_signature = "Quastell LIB";

namespace header_field {
constexpr std::size_t end_of_text = 14;
constexpr std::size_t entry_count = 16;
constexpr std::size_t name_length = 18;
constexpr std::size_t directory_offset = 20;
} // namespace header_field

constexpr std::size_t classic_header_size = 20;

namespace entry_field {
constexpr std::size_t used = 0;
constexpr std::size_t data_offset = 2;
constexpr std::size_t data_size = 6;
constexpr std::size_t name = 9;
} // namespace entry_field

/// The fixed fields and the NUL behind the longest name.
constexpr std::size_t entry_overhead = entry_field::name + 1;

} // namespace

std::size_t lb_header::entry_size() const {
    return to_size(name_length) + entry_overhead;
}

std::size_t lb_header::entry_offset(int index) const {
    return directory_offset() + to_size(index) * entry_size();
}

std::size_t lb_header::directory_offset() const {
    return form == LibraryForm::classic ? classic_header_size : extra_header_offset + extra_header_size;
}

std::optional<lb_header> decode_header(ConstBytes start, std::size_t file_length) {
    lb_header header{.entry_count = read_u16(start, header_field::entry_count),
                     .name_length = read_u16(start, header_field::name_length)};
    const std::string_view signature = until_nul(text_of(start));
    const std::size_t directory_offset = read_u16(start, header_field::directory_offset);
    if (signature == extended_signature && directory_offset >= extra_header_offset) {
        header.form = LibraryForm::extended;
        header.extra_header_size = directory_offset - extra_header_offset;
    } else if (signature != classic_signature) {
        return std::nullopt;
    }
    return header.directory_end() <= file_length ? std::optional(header) : std::nullopt;
}

std::string encode_header(const lb_header& header) {
    const bool extended = header.form == LibraryForm::extended;
    std::string bytes(extended ? extended_signature : classic_signature);
    bytes.resize(header_field::end_of_text);
    append_u16(bytes, end_of_text_mark);
    append_u16(bytes, header.entry_count);
    append_u16(bytes, header.name_length);
    if (extended)
        append_u16(bytes, to_int(header.directory_offset()));
    bytes.resize(header.directory_offset());
    return bytes;
}

lb_entry decode_entry(ConstBytes image) {
    return {.used = read_u16(image, entry_field::used) != 0,
            .data_offset = read_u32(image, entry_field::data_offset),
            .data_size = read_u16(image, entry_field::data_size),
            .name = std::string(until_nul(text_of(image).substr(entry_field::name, image.size() - entry_overhead)))};
}

void encode_entry(const lb_entry& entry, Bytes image) {
    std::fill(image.begin(), image.end(), 0);
    write_u16(image, entry_field::used, entry.used);
    write_u32(image, entry_field::data_offset, static_cast<std::int64_t>(entry.data_offset));
    write_u16(image, entry_field::data_size, to_int(entry.data_size));
    const std::string_view name = until_nul(entry.name).substr(0, image.size() - entry_overhead);
    std::copy(name.begin(), name.end(), image.subspan(entry_field::name).begin());
}

} // namespace quastell::library

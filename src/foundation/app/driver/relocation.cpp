#include "foundation/app/driver/relocation.h"

#include "foundation/app/file_helpers.h"
#include "foundation/support/core/integers.h"

#include <algorithm>
#include <array>

namespace quastell {
namespace {

constexpr std::string_view module = "reloc";

constexpr std::size_t header_size = 28;
constexpr int page_size = 512;

namespace field {
constexpr std::size_t signature = 0;
constexpr std::size_t last_page_bytes = 2;
constexpr std::size_t pages = 4;
constexpr std::size_t relocations = 6;
constexpr std::size_t header_paragraphs = 8;
constexpr std::size_t table_offset = 24;
} // namespace field

bool is_sound(ConstBytes header) {
    return read_u16(header, field::signature) == executable_signature && read_i16(header, field::pages) >= 0 &&
           read_i16(header, field::last_page_bytes) >= 0;
}

} // namespace

reloc_file::reloc_file(InputFile file, ConstBytes header)
    : file_(std::move(file)),
      table_offset_(read_i16(header, field::table_offset)),
      entry_count_(read_u16(header, field::relocations)),
      image_offset_(read_u16(header, field::header_paragraphs) * to_int(platform::paragraph_size)),
      image_size_(read_i16(header, field::pages) * page_size + read_i16(header, field::last_page_bytes)) {
    reloc_seek_table();
}

Bytes reloc_file::reloc_read_image(Bytes destination) {
    in_table_ = false;
    if (!file_.seek(image_offset_))
        return {};
    const std::size_t count = file_.read(destination.first(std::min(destination.size(), to_size(image_size_))));
    return destination.first(file_.failed() ? 0 : count);
}

void reloc_file::reloc_seek_table() {
    in_table_ = table_offset_ >= 0 && file_.seek(table_offset_);
}

std::optional<platform::FarAddress> reloc_file::reloc_next() {
    ADTVER(type_word_, ObjectType::relocation_reader, module);
    if (!in_table_ || table_is_read())
        return std::nullopt;
    const auto offset = reloc_read_word(file_);
    const auto segment = reloc_read_word(file_);
    if (!offset || !segment)
        return std::nullopt;
    ++entries_read_;
    return platform::FarAddress{.segment = *segment, .offset = *offset};
}

std::unique_ptr<reloc_file> reloc_open(std::string_view file_name) {
    auto found = path_fopen(file_name, FileMode::binary);
    std::array<std::uint8_t, header_size> header{};
    if (!found || found->file.read(header) != header.size() || !is_sound(header))
        return nullptr;
    return std::make_unique<reloc_file>(std::move(found->file), header);
}

std::optional<std::uint16_t> reloc_read_word(InputFile& file) {
    std::array<std::uint8_t, sizeof(std::uint16_t)> word{};
    if (file.read(word) != word.size())
        return std::nullopt;
    return read_u16(word, 0);
}

} // namespace quastell

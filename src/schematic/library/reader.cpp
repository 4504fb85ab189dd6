/*
 * Opening a library reads its header and then the whole directory into `directory_`; entries are
 * looked up in that copy, and the file is touched again for the bytes of members. Positioning and
 * reading go through `position_at` and `read_at`, which measure against the `file_length_` taken
 * at opening. A handle on a scanner works on that scanner's own file, so a new positioning moves
 * the place for both.
 */
#include "schematic/library/reader.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/text/strings.h"

#include <algorithm>

namespace quastell::library {
namespace {

constexpr std::string_view module = "liblb";

} // namespace

std::unique_ptr<liblb_handle> liblb_handle::lb_attach(Source source) {
    std::unique_ptr<liblb_handle> library(new liblb_handle(std::move(source)));
    return library->read_directory() ? std::move(library) : nullptr;
}

bool liblb_handle::read_directory() {
    // Must come before the first `read_at`: with the length at its initial 0, no header could be
    // read.
    file_length_ = to_size(lb_stream().size());
    // `read_at` refuses a count that reaches beyond the end, so it is cut for a short file and
    // `decode_header` judges what there is.
    const std::optional<std::string> start = read_at(0, std::min(extra_header_offset, file_length_));
    const std::optional<lb_header> header = start ? decode_header(bytes_of(*start), file_length_) : std::nullopt;
    if (!header)
        return false;
    header_ = *header;
    std::optional<std::string> directory =
        read_at(header_.directory_offset(), header_.directory_end() - header_.directory_offset());
    if (!directory)
        return false;
    directory_ = std::move(*directory);
    return true;
}

InputFile& liblb_handle::lb_stream() {
    scanner* const tokens = lb_scanner();
    return tokens ? tokens->scan_fp() : std::get<InputFile>(source_);
}

scanner* liblb_handle::lb_scanner() const {
    return std::holds_alternative<scanner*>(source_) ? std::get<scanner*>(source_) : nullptr;
}

std::optional<lb_entry> liblb_handle::lb_entry_info(int index) const {
    // With entries of 20 bytes, index 3 takes bytes 60 to 79 of `directory_`.
    if (index < 0 || index >= header_.entry_count)
        return std::nullopt;
    return decode_entry(bytes_of(directory_).subspan(to_size(index) * header_.entry_size(), header_.entry_size()));
}

std::optional<lb_entry> liblb_handle::lb_read_entry(int index) const {
    const std::optional<lb_entry> entry = lb_entry_info(index);
    return entry && !entry->name.empty() ? entry : std::nullopt;
}

std::optional<std::string> liblb_handle::lb_entry_name(int index) const {
    const std::optional<lb_entry> entry = lb_read_entry(index);
    return entry ? std::optional(entry->name) : std::nullopt;
}

std::optional<int> liblb_handle::lb_find(std::string_view name) {
    ADTVER(type_word_, ObjectType::library_file, module);
    const std::string_view sought = name.substr(0, to_size(header_.name_length));
    // The search stops at the first unused entry, so used ones must stand together at the front:
    // one behind a gap is not found. In a full directory `lb_entry_info` ends the loop and
    // `first_free_` stays unset.
    for (int index = 0; const std::optional<lb_entry> entry = lb_entry_info(index); ++index) {
        if (!entry->used) {
            first_free_ = index;
            break;
        }
        if (STRTRIMR(entry->name) == sought)
            return index;
    }
    return std::nullopt;
}

std::optional<lb_entry> liblb_handle::member_entry(int index) const {
    const std::optional<lb_entry> entry = lb_entry_info(index);
    // A start before the directory's end would pass off header bytes as a member. In a file of
    // 1000 bytes, offset 990 with size 10 still fits, size 11 does not.
    const bool is_member = entry && entry->used && entry->data_offset >= header_.directory_end() &&
                           entry->data_offset + entry->data_size <= file_length_;
    return is_member ? entry : std::nullopt;
}

InputFile* liblb_handle::lb_member(int index) {
    const std::optional<lb_entry> entry = member_entry(index);
    return entry ? position_at(entry->data_offset) : nullptr;
}

InputFile* liblb_handle::lb_member_by_name(std::string_view name) {
    const std::optional<int> index = lb_find(name);
    return index ? lb_member(*index) : nullptr;
}

std::optional<std::string> liblb_handle::read_member(int index) {
    const std::optional<lb_entry> entry = member_entry(index);
    return entry ? read_at(entry->data_offset, entry->data_size) : std::nullopt;
}

InputFile* liblb_handle::lb_extra_header() {
    return header_.form == LibraryForm::extended ? position_at(extra_header_offset) : nullptr;
}

InputFile* liblb_handle::position_at(std::size_t offset) {
    const auto position = static_cast<std::int64_t>(offset);
    scanner* const tokens = lb_scanner();
    // The end of the file itself is a valid place. A scanner is moved first, then its file, and a
    // failure of either gives null.
    if (offset > file_length_ || (tokens && !tokens->scan_seek(position)))
        return nullptr;
    InputFile& file = lb_stream();
    return file.seek(position) ? &file : nullptr;
}

std::optional<std::string> liblb_handle::read_at(std::size_t offset, std::size_t count) {
    InputFile* const file = position_at(offset);
    // `position_at` has ruled out an offset beyond the end, so the difference cannot wrap; a sum
    // of `offset` and `count` could.
    if (!file || count > file_length_ - offset)
        return std::nullopt;
    std::string bytes(count, '\0');
    return file->read(bytes) == count ? std::optional(std::move(bytes)) : std::nullopt;
}

std::unique_ptr<liblb_handle> lb_open(std::string_view path) {
    std::optional<InputFile> file = InputFile::open(path, FileMode::binary);
    return file ? liblb_handle::lb_attach(std::move(*file)) : nullptr;
}

std::unique_ptr<liblb_handle> lb_open_scan(scanner& source) {
    return liblb_handle::lb_attach(&source);
}

void lb_close(std::unique_ptr<liblb_handle>& library) {
    // The type word is needed while the object still exists. Afterwards the caller's pointer is
    // null.
    ADTVER(library ? &library->type_word_ : nullptr, ObjectType::library_file, module);
    library.reset();
}

} // namespace quastell::library

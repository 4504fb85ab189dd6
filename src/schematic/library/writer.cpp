/*
 * The library grows in one string: header and blank directory first, then the members, each with a
 * NUL behind it. A member is started, filled and then ended or abandoned; its entry waits in
 * `open_member_` and reaches the directory when it is ended. `first_free_` divides the used
 * entries in front from the place of the next one. Sorting rewrites those entries and moves no
 * member.
 */
#include "schematic/library/writer.h"

#include "foundation/support/core/errors.h"
#include "foundation/support/core/integers.h"
#include "foundation/support/video/standard_output.h"
#include "schematic/library/depth_sort.h"

#include <algorithm>
#include <vector>

namespace quastell::library {
namespace {

constexpr std::string_view module = "liblb1";

std::string empty_library(const lb_header& header) {
    std::string image = encode_header(header);
    // The bytes added here are zeros, so the directory has its full length before the first member
    // is appended behind it.
    image.resize(header.directory_end());
    return image;
}

/// Long names may be cut to the same one. A search finds the first, and that must be the one that came first.
int directory_order(const lb_entry& a, const lb_entry& b) {
    const int by_name = lb_name_cmp(a, b);
    // Gives -1, 0 or 1 without subtracting the unsigned offsets, which would wrap. Offsets 300 and
    // 500 give 0 - 1 = -1.
    return by_name != 0 ? by_name : (a.data_offset > b.data_offset) - (a.data_offset < b.data_offset);
}

} // namespace

int lb_name_cmp(const lb_entry& a, const lb_entry& b) {
    return a.name.compare(b.name);
}

LibraryWriter::LibraryWriter(const lb_header& header) : LibraryWriter(header, empty_library(header)) {}

LibraryWriter::LibraryWriter(const lb_header& header, std::string image) : header_(header), image_(std::move(image)) {
    // Stops at the first gap, even if used entries follow. With entries 0, 1 and 3 used, it stops
    // at 2.
    while (first_free_ < header_.entry_count && decode_entry(entry_image(first_free_)).used)
        ++first_free_;
}

std::optional<LibraryWriter> LibraryWriter::reopen(std::string image) {
    const std::optional<lb_header> header = decode_header(bytes_of(image), image.size());
    if (!header)
        return std::nullopt;
    return LibraryWriter(*header, std::move(image));
}

AddResult LibraryWriter::lb_add_entry(std::string_view name) {
    assert_that(!open_member_, "no member is open", module);
    if (first_free_ >= header_.entry_count)
        return AddResult::full;
    // Reached in a reopened library with a gap: once entry 2 is filled, `first_free_` is 3, and
    // overwriting a used entry there would lose its member.
    if (decode_entry(entry_image(first_free_)).used) {
        VDSPSSTD("\n\r!! Rec. not free %s, %d ", module, __LINE__);
        return AddResult::not_free;
    }
    open_member_ = {.used = true, .data_offset = image_.size(), .name = std::string(name)};
    return AddResult::started;
}

bool LibraryWriter::lb_end_entry() {
    assert_that(open_member_.has_value(), "a member is open", module);
    // A member that began at 500 in an image now 620 bytes long has 120 bytes. `append_block`
    // asserts that no member is open, since its bytes would be counted here.
    open_member_->data_size = image_.size() - open_member_->data_offset;
    if (open_member_->data_size > largest_member) {
        abandon_entry();
        return false;
    }
    // The NUL follows at 620 and is not part of the size; the next member can begin at 621.
    encode_entry(*open_member_, entry_image(first_free_++));
    image_.push_back('\0');
    open_member_.reset();
    return true;
}

void LibraryWriter::abandon_entry() {
    // Cutting the image is enough, as the directory has not been written for this member.
    if (open_member_)
        image_.resize(open_member_->data_offset);
    open_member_.reset();
}

void LibraryWriter::lb_sort(DirectorySort method) {
    std::vector<lb_entry> entries;
    for (int index = 0; index < first_free_; ++index)
        entries.push_back(decode_entry(entry_image(index)));

    // `depth_qsort` takes the three-way result, `std::sort` a plain less-than. `std::sort` does
    // not keep equal elements in order, so the offsets in `directory_order` have to.
    if (method == DirectorySort::depth_limited)
        depth_qsort(std::span(entries), directory_order);
    else
        std::sort(entries.begin(), entries.end(),
                  [](const auto& a, const auto& b) { return directory_order(a, b) < 0; });

    for (int index = 0; index < first_free_; ++index)
        encode_entry(entries[to_size(index)], entry_image(index));
}

Bytes LibraryWriter::lb_extra_header() {
    return header_.form == LibraryForm::extended ? bytes_at(extra_header_offset, header_.extra_header_size) : Bytes();
}

std::size_t LibraryWriter::append_block(std::string_view bytes) {
    assert_that(!open_member_, "no member is open", module);
    const std::size_t offset = image_.size();
    image_.append(bytes);
    return offset;
}

Bytes LibraryWriter::bytes_at(std::size_t offset, std::size_t count) {
    // This is a view into `image_`: appending may move the string's storage and leave the view
    // dangling.
    return Bytes(reinterpret_cast<std::uint8_t*>(image_.data()), image_.size()).subspan(offset, count);
}

LibraryWriter lb_create_ext(int entry_count, int name_length, std::size_t extra_header_size) {
    assert_that(fits_u16(entry_count) && fits_u16(name_length) &&
                    fits_u16(to_int(extra_header_offset + extra_header_size)),
                "the header's numbers fit 16 bits", module);
    return LibraryWriter({.form = extra_header_size == 0 ? LibraryForm::classic : LibraryForm::extended,
                          .entry_count = entry_count,
                          .name_length = name_length,
                          .extra_header_size = extra_header_size});
}

} // namespace quastell::library

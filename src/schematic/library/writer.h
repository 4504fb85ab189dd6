// Builds a library file in memory, so that a member can be taken back and the disk is written in one checked step:
//
//     LibraryWriter help = lb_create(topic_count, 12);
//     if (help.lb_add_entry("COLORS") != AddResult::started) ...
//     help.put_bytes(text);
//     if (!help.lb_end_entry()) ...
//     output.write(help.image());
#pragma once

#include "schematic/library/format.h"

#include <optional>
#include <string>
#include <string_view>

namespace quastell::library {

enum class AddResult {
    started,
    full,
    not_free, ///< the directory has a member behind a free entry; this has been reported
};

enum class DirectorySort { standard, depth_limited };

/// Below, at or above 0 as the name of `a` sorts before, with or behind that of `b`. Case matters.
int lb_name_cmp(const lb_entry& a, const lb_entry& b);

class LibraryWriter {
public:
    /// An empty library.
    explicit LibraryWriter(const lb_header& header);

    /// Goes on with the bytes of an existing library. Nothing when they are not one.
    static std::optional<LibraryWriter> reopen(std::string image);

    /// Starts a member at the first free entry; its name is cut to the library's name length. The member is open until
    /// it is ended or abandoned, and only one is open at a time.
    [[nodiscard]] AddResult lb_add_entry(std::string_view name);

    void lb_put_byte(char byte) { image_.push_back(byte); }
    void put_bytes(std::string_view bytes) { image_.append(bytes); }

    /// False when the member has more than `largest_member` bytes; it is then abandoned.
    [[nodiscard]] bool lb_end_entry();

    /// Takes the open member back without a trace.
    void abandon_entry();

    /// Orders the used entries by name, those of one name as they were added. The members stay where they are.
    void lb_sort(DirectorySort method = DirectorySort::standard);

    /// Which is also the number of members.
    int lb_first_free() const { return first_free_; }

    /// For the caller to fill, until the next byte is added. Empty in the classic form.
    Bytes lb_extra_header();

    /// Adds bytes that belong to no member, and gives their offset in the file.
    std::size_t append_block(std::string_view bytes);

    /// The file as it stands.
    const std::string& image() const { return image_; }

private:
    LibraryWriter(const lb_header& header, std::string image);

    Bytes bytes_at(std::size_t offset, std::size_t count);
    Bytes entry_image(int index) { return bytes_at(header_.entry_offset(index), header_.entry_size()); }

    lb_header header_;
    std::string image_;
    int first_free_ = 0;
    std::optional<lb_entry> open_member_;
};

/// Empty libraries. The counts are 16-bit numbers, and an extra header of no bytes means the classic form.
LibraryWriter lb_create_ext(int entry_count, int name_length, std::size_t extra_header_size);

inline LibraryWriter lb_create_classic(int entry_count, int name_length) {
    return lb_create_ext(entry_count, name_length, 0);
}

inline LibraryWriter lb_create(int entry_count, int name_length) {
    return lb_create_classic(entry_count, name_length);
}

} // namespace quastell::library

// Random access to the members of a library file:
//
//     if (const auto help = lb_open("PNCOHELP.HLP"))
//         if (const std::optional<int> topic = help->lb_find("COLORS"))
//             show(help->read_member(*topic));
#pragma once

#include "foundation/app/scanner.h"
#include "foundation/support/core/type_word.h"
#include "foundation/support/files/input_file.h"
#include "schematic/library/format.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace quastell::library {

/// An open library. Any index may be asked for: one outside the directory gives nothing.
class liblb_handle {
public:
    /// A file of the handle's own, or the scanner of a caller who reads text members as tokens.
    using Source = std::variant<InputFile, scanner*>;

    /// Null when the source is not a library.
    static std::unique_ptr<liblb_handle> lb_attach(Source source);

    const lb_header& header() const { return header_; }
    std::size_t file_length() const { return file_length_; }
    int lb_entries() const { return header_.entry_count; }

    /// Known once a search has come to it.
    std::optional<int> lb_first_free() const { return first_free_; }

    /// The file, standing where the last positioning left it or the scanner.
    InputFile& lb_stream();
    /// Null unless the library was opened on a scanner.
    scanner* lb_scanner() const;

    /// Nothing also for an entry without a name, such as a free one.
    std::optional<lb_entry> lb_read_entry(int index) const;
    std::optional<std::string> lb_entry_name(int index) const;
    /// The entry as it stands, named or not.
    std::optional<lb_entry> lb_entry_info(int index) const;

    /// The first entry of that name. Case matters; what goes beyond the library's name length does not.
    std::optional<int> lb_find(std::string_view name);

    /// These position the file, and the scanner if there is one, at the first byte of a member. Null for a free entry
    /// and for one whose bytes do not lie within the file.
    InputFile* lb_member(int index);
    InputFile* lb_member_by_name(std::string_view name);

    /// The bytes of a member, without the NUL behind them.
    std::optional<std::string> read_member(int index);

    /// Positions at the extra header. Null for the classic form.
    InputFile* lb_extra_header();

    /// Positions anywhere. Null beyond the end of the file.
    InputFile* position_at(std::size_t offset);

    /// Nothing unless all `count` bytes could be read.
    std::optional<std::string> read_at(std::size_t offset, std::size_t count);

private:
    explicit liblb_handle(Source source) : source_(std::move(source)) {}

    bool read_directory();
    std::optional<lb_entry> member_entry(int index) const;

    TypeWord type_word_{ObjectType::library_file};
    Source source_;
    std::size_t file_length_ = 0;
    lb_header header_;
    std::string directory_;
    std::optional<int> first_free_;

    friend void lb_close(std::unique_ptr<liblb_handle>& library);
};

/// Null when the file does not open or is not a library. The file is only read, so it may be a shipped one.
std::unique_ptr<liblb_handle> lb_open(std::string_view path);

/// The scanner, which must be in binary mode, stays the caller's and must outlive the handle.
std::unique_ptr<liblb_handle> lb_open_scan(scanner& source);

/// For closing a library before its owner is destroyed.
void lb_close(std::unique_ptr<liblb_handle>& library);

} // namespace quastell::library

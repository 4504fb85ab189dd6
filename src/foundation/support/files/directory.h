// Directory searches: one entry, a scan, and a walk over a tree. Entries come sorted by name.
//
// A mask (FileAttribute bits) admits hidden files, system files and directories; ordinary files always match.
#pragma once

#include "foundation/support/core/function_ref.h"
#include "foundation/support/core/type_word.h"
#include "foundation/support/files/file_system.h"
#include "platform/far_memory.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quastell {

struct DRENTRY {
    int attributes = 0;    ///< FileAttribute bits
    CalendarTime time = 0; ///< of the last write
    std::int64_t size = 0;
    std::string name; ///< whole, with its extension and without its directory

    bool is_directory() const { return (attributes & attribute_directory) != 0; }
};

/// Where DOS keeps the state of one search.
class FindArea {
public:
    FindArea() = default;
    FindArea(const FindArea&) = delete;
    FindArea& operator=(const FindArea&) = delete;
    ~FindArea();

    std::span<std::uint8_t> bytes() { return bytes_; }

private:
    std::array<std::uint8_t, 128> bytes_{};
};

enum class FindStep { first, next };

/// The first entry that matches a path with wildcards, or the next one of the search that the area holds.
std::optional<DRENTRY> DOSFIND(std::string_view path, int attribute_mask, FindStep step, FindArea& area);

/// A search for one entry only.
std::optional<DRENTRY> DOSFINDFIRST(std::string_view path, int attribute_mask);

/// A scan of the entries that match a pattern such as "C:\DRV\*.DRV"; one that names a directory scans all of it.
///
///     DRSCN scan = DRSCNIST("*.sch", attribute_normal);
///     while (const std::optional<DRENTRY> entry = scan.DRSCNNEXT())
///         compile(scan.DRSCNDIR() + entry->name);
class DRSCN {
public:
    DRSCN(std::string_view file_spec, int attribute_mask);

    /// Nothing at the end, and at once when the directory does not exist.
    std::optional<DRENTRY> DRSCNNEXT();

    /// The full path, with a drive and a trailing separator.
    const std::string& DRSCNDIR() const;
    const std::string& DRSCNPAT() const;

    /// Ends the scan's use before it is destroyed.
    void DRSCNRLS();

private:
    TypeWord type_word_{ObjectType::directory_scan};
    std::string directory_;
    std::string pattern_;
    int attribute_mask_;
    FindStep step_ = FindStep::first;
    std::unique_ptr<FindArea> area_ = std::make_unique<FindArea>();
};

[[nodiscard]] inline DRSCN DRSCNIST(std::string_view file_spec, int attribute_mask) {
    return {file_spec, attribute_mask};
}

/// A visitor answers 0 to go on. Any other answer stops the walk and is its result.
using DirectoryVisitor = FunctionRef<int(const std::string& directory)>;
using FileVisitor = FunctionRef<int(const std::string& directory, const std::string& name)>;

/// Visits the directory that `file_spec` names and each entry that matches; with `recurse`, then each directory
/// below it in the same way. Afterwards the current directory is the one from before, whatever the visitors did.
int DRWALK(std::string_view file_spec, int attribute_mask, bool recurse, DirectoryVisitor visit_directory,
           FileVisitor visit_file);

struct WalkCounts {
    int directories = 0;
    int files = 0;
};

/// What the last walk visited.
WalkCounts DRWALKCOUNT();

} // namespace quastell

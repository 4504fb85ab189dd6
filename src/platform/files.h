// Files and directories under DOS names. Drive C: is the host's root, '\' and '/' both separate directories, and a
// name that does not exist as spelled finds the one that differs only in case. No path is too long.
#pragma once

#include "platform/clock.h"
#include "platform/dos_error.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quastell::platform {

constexpr char host_drive = 'C';

enum class OpenMode {
    read,      ///< falls back on the shipped files
    update,    ///< an existing file, for reading and writing
    create,    ///< empties the file or makes it
    temporary, ///< a new file only (else `file_exists`); until renamed or removed, a fatal signal removes it
};

/// An open file, unbuffered and binary. The name "PRN:" opens the printer on LPT1 for writing.
class File {
public:
    static Result<File> open(std::string_view path, OpenMode mode);

    File() = default;
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();

    bool is_open() const { return descriptor_ != closed; }

    /// Fills the buffer unless the file ends first; gives the number of bytes read.
    Result<std::size_t> read(std::span<char> buffer);
    /// Writes all of the bytes or fails.
    [[nodiscard]] DosError write(std::string_view bytes);
    [[nodiscard]] DosError seek(std::int64_t offset);
    [[nodiscard]] DosError truncate(std::int64_t size);
    Result<std::int64_t> size() const;

    Result<DateTime> modified() const;
    [[nodiscard]] DosError set_modified(const DateTime& moment);
    /// Gives the file the permissions and, as far as the user may, the owner of another one.
    [[nodiscard]] DosError take_permissions_of(std::string_view path);

    /// Returns when what was written is on the disk.
    [[nodiscard]] DosError sync();
    /// A file that was written is not known to be whole until this has succeeded.
    [[nodiscard]] DosError close();

private:
    static constexpr int closed = -1;
    static constexpr int printer = -2;

    File(int descriptor, bool writing) : descriptor_(descriptor), writing_(writing) {}

    int descriptor_ = closed;
    bool writing_ = false;
};

/// The bits of a DOS attribute byte. Hidden are the names that begin with a dot.
namespace attribute {
constexpr std::uint16_t read_only = 0x01;
constexpr std::uint16_t hidden = 0x02;
constexpr std::uint16_t system = 0x04;
constexpr std::uint16_t volume_label = 0x08;
constexpr std::uint16_t directory = 0x10;
constexpr std::uint16_t archive = 0x20;
} // namespace attribute

struct DirectoryEntry {
    std::string name; ///< as the host spells it
    std::uint16_t attributes = 0;
    std::int64_t size = 0;
    DateTime modified;
};

/// Whether a name that has no match in or below the current directory is looked for among the shipped files.
enum class Lookup { with_shipped, local_only };

Result<DirectoryEntry> file_status(std::string_view path, Lookup lookup = Lookup::with_shipped);

/// The entries that match a path whose name part may hold '*' and '?', sorted by name. Hidden entries and
/// directories (with "." and "..") are among them only when the mask has their attribute.
std::vector<DirectoryEntry> find_files(std::string_view file_spec, std::uint16_t mask,
                                       Lookup lookup = Lookup::with_shipped);

/// Whether the path leads to a file on a disk, and not to a directory, a device or a FIFO.
bool is_regular_file(std::string_view path);

/// A rename would replace anything. This refuses what is no regular file, a file that the user may not write,
/// and, even for root, one that is marked read-only.
[[nodiscard]] DosError check_replaceable(std::string_view path);

[[nodiscard]] DosError remove_file(std::string_view path);

/// Replaces a file of the new name in one step.
[[nodiscard]] DosError rename_file(std::string_view from, std::string_view to);

/// The full path of the file that writing to `path` would reach: in its existing spelling and behind any symbolic
/// links. The file need not exist. Two names of one file give the same text.
std::string real_path(std::string_view path);

/// The current directory without drive: "\" or "\home\me".
std::string current_directory();
[[nodiscard]] DosError change_directory(std::string_view path);

struct DiskSpace {
    std::int32_t total = 0;
    std::int32_t free = 0;
};

/// The space, up to 2^31 - 1 bytes, on the disk that holds a file or directory, or would hold it. Without a path that
/// is where a file was last opened for writing, or else the current directory. Cheap enough to ask after every record.
Result<DiskSpace> disk_space(std::string_view path = {});

} // namespace quastell::platform

// Drives, the current directory, and whole files by name. A failure leaves its reason in DOSERR().
#pragma once

#include "foundation/support/files/paths.h"
#include "foundation/support/system/dos_gate.h"
#include "foundation/support/time/calendar.h"
#include "platform/files.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quastell {

/// Bits of a file's attribute word, and of the mask of a directory search.
enum FileAttribute : int {
    attribute_normal = 0,
    attribute_read_only = platform::attribute::read_only,
    attribute_hidden = platform::attribute::hidden,
    attribute_system = platform::attribute::system,
    attribute_volume_label = platform::attribute::volume_label,
    attribute_directory = platform::attribute::directory,
    attribute_archive = platform::attribute::archive,
};

/// The current drive as an upper-case letter.
char DOSGETDRIVE();

/// Selects a drive by its letter, in either case.
bool DOSSETDRIVE(char letter);

/// The current directory of a drive, without the drive, beginning and ending with a backslash; empty on failure.
/// Anything but a letter means the current drive.
std::string DOSGETCWD(char drive = current_drive);

/// Changes the current directory. Blanks around the path and a trailing backslash do no harm; "C:" is the root.
bool DOSCHDIR(std::string_view path);

/// In bytes, at most 2^31 - 1.
struct DiskSpace {
    int total = 0;
    int used = 0;
    int free = 0;
};

/// By drive number: 0 the current drive, 1 A, 2 B and so on. Nothing for an invalid drive.
std::optional<DiskSpace> DOSDISKSPACE(int drive_number);

/// By the path of a file or directory, because the one drive spans all of the host's disks.
std::optional<DiskSpace> DOSDISKSPACE(std::string_view path);

/// The FileAttribute bits of a file or directory.
std::optional<int> DOSGETATTR(std::string_view path);

/// Reading finds the shipped files too. Before writing, ask with Lookup::local_only.
using platform::Lookup;

/// Whether there is a file of that name. A directory is not a file.
bool file_exists(std::string_view path, Lookup lookup = Lookup::with_shipped);
bool directory_exists(std::string_view path, Lookup lookup = Lookup::with_shipped);

/// Whether two paths lead to one file, however they are spelled.
bool is_same_file(std::string_view path, std::string_view other_path);

bool DOSDELETE(std::string_view path);

/// Fails when the new name is taken. To put one file in the place of another, see ReplacementFile.
bool rename_file(std::string_view old_path, std::string_view new_path);

using DosTimestamp = platform::DosStamp;

DosTimestamp DOSCALTODT(CalendarTime time);
CalendarTime DOSDTTOCAL(DosTimestamp stamp);

enum class FileTimeAccess { read = 0x5700, write = 0x5701 };

/// Reads the time stamp of a file or sets it to `stamp`, and gives the stamp that the file then has.
std::optional<DosTimestamp> DOSFTIME(FileTimeAccess access, std::string_view path, DosTimestamp stamp = {});

/// When the file was last written.
std::optional<CalendarTime> DOSGETFTIME(std::string_view path);
bool DOSSETFTIME(std::string_view path, CalendarTime time);

} // namespace quastell

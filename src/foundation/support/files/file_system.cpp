#include "foundation/support/files/file_system.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/system/dos_functions.h"
#include "foundation/support/text/ascii.h"
#include "foundation/support/text/strings.h"

namespace quastell {
namespace {

constexpr std::uint16_t invalid_drive_answer = 0xFFFF;
constexpr int drive_number_mask = 0x0F;

/// Far more than the deepest directory that the host can open by name.
constexpr std::size_t directory_buffer_size = 0x4000;

char as_drive_letter(char letter) {
    return to_upper(char_of(letter & 0x7F));
}

/// The form in which DOS takes a directory: no trailing backslash, except that of a root.
std::string without_trailing_backslash(std::string_view path) {
    if (path.size() == 2 && has_drive(path))
        return std::string(path) + '\\';
    if (path.size() > 1 && path.ends_with('\\') && !path.ends_with(":\\"))
        path.remove_suffix(1);
    return std::string(path);
}

std::optional<std::uint16_t> open_handle(std::string_view path) {
    REGSET registers = dos_request(DosFunction::open);
    if (!dos_call_with_path(registers, path))
        return std::nullopt;
    return registers.ax;
}

void close_handle(std::uint16_t handle) {
    REGSET registers = dos_request(DosFunction::close);
    registers.bx = handle;
    DOSGATE(registers);
}

} // namespace

char DOSGETDRIVE() {
    REGSET registers = dos_request(DosFunction::get_drive);
    DOSGATE(registers);
    return char_of('A' + low_byte(registers.ax));
}

bool DOSSETDRIVE(char letter) {
    const int number = as_drive_letter(letter) - 'A';
    if (number < 0)
        return false;
    REGSET registers = dos_request(DosFunction::select_drive);
    registers.dx = wrap_u16(number);
    return DOSGATE(registers);
}

std::string DOSGETCWD(char drive) {
    const char letter = as_drive_letter(drive);
    std::string buffer(directory_buffer_size, '\0');
    const platform::FarMapping mapping{std::span<char>(buffer)};

    REGSET registers = dos_request(DosFunction::get_directory);
    registers.dx = is_letter(letter) ? wrap_u16(letter - 'A' + 1) : 0;
    registers.ds = mapping.address().segment;
    registers.si = mapping.address().offset;
    if (!DOSGATE(registers))
        return {};

    const std::string below_root = buffer.c_str();
    return below_root.empty() ? "\\" : '\\' + below_root + '\\';
}

bool DOSCHDIR(std::string_view path) {
    REGSET registers = dos_request(DosFunction::change_directory);
    return dos_call_with_path(registers, without_trailing_backslash(STRTRIM(path)));
}

std::optional<DiskSpace> DOSDISKSPACE(int drive_number) {
    REGSET registers = dos_request(DosFunction::get_disk_space);
    registers.dx = wrap_u16(drive_number & drive_number_mask);
    if (!DOSGATE(registers) || registers.ax == invalid_drive_answer)
        return std::nullopt;

    const std::int64_t cluster_size = std::int64_t{registers.ax} * registers.cx;
    const int total = clamp32(registers.dx * cluster_size);
    const int free = clamp32(registers.bx * cluster_size);
    return DiskSpace{.total = total, .used = total - free, .free = free};
}

std::optional<DiskSpace> DOSDISKSPACE(std::string_view path) {
    const platform::Result<platform::DiskSpace> space = platform::disk_space(path);
    if (!dos_succeeded(space.error()))
        return std::nullopt;
    return DiskSpace{.total = space->total, .used = space->total - space->free, .free = space->free};
}

std::optional<int> DOSGETATTR(std::string_view path) {
    REGSET registers = dos_request(DosFunction::attributes);
    if (!dos_call_with_path(registers, path))
        return std::nullopt;
    return registers.cx;
}

bool file_exists(std::string_view path, Lookup lookup) {
    const auto status = platform::file_status(path, lookup);
    return status && (status->attributes & attribute_directory) == 0;
}

bool directory_exists(std::string_view path, Lookup lookup) {
    const auto status = platform::file_status(path, lookup);
    return status && (status->attributes & attribute_directory) != 0;
}

bool is_same_file(std::string_view path, std::string_view other_path) {
    return platform::real_path(path) == platform::real_path(other_path);
}

bool DOSDELETE(std::string_view path) {
    REGSET registers = dos_request(DosFunction::remove);
    return dos_call_with_path(registers, path);
}

bool rename_file(std::string_view old_path, std::string_view new_path) {
    if (platform::file_status(new_path, Lookup::local_only))
        return dos_succeeded(DosError::file_exists);
    return dos_succeeded(platform::rename_file(old_path, new_path));
}

DosTimestamp DOSCALTODT(CalendarTime time) {
    const DateTime local = CALSPLIT(time);
    return platform::pack({local.year, local.month, local.day, local.hour, local.minute, local.second});
}

CalendarTime DOSDTTOCAL(DosTimestamp stamp) {
    return calendar_time_of(platform::unpack(stamp));
}

std::optional<DosTimestamp> DOSFTIME(FileTimeAccess access, std::string_view path, DosTimestamp stamp) {
    const std::optional<std::uint16_t> handle = open_handle(path);
    if (!handle)
        return std::nullopt;

    REGSET registers = dos_request(DosFunction::file_time, low_byte(static_cast<int>(access)));
    registers.bx = *handle;
    registers.dx = stamp.date;
    registers.cx = stamp.time;
    const bool succeeded = DOSGATE(registers);
    close_handle(*handle);
    if (!succeeded)
        return std::nullopt;
    return DosTimestamp{.date = registers.dx, .time = registers.cx};
}

std::optional<CalendarTime> DOSGETFTIME(std::string_view path) {
    const std::optional<DosTimestamp> stamp = DOSFTIME(FileTimeAccess::read, path);
    if (!stamp)
        return std::nullopt;
    return DOSDTTOCAL(*stamp);
}

bool DOSSETFTIME(std::string_view path, CalendarTime time) {
    return DOSFTIME(FileTimeAccess::write, path, DOSCALTODT(time)).has_value();
}

} // namespace quastell

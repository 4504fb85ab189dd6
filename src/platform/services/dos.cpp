/*
 * Serves DOS calls for a program that passes its operands in registers. dos_service looks up the
 * function number from AH in a table and calls the handler, which reads and writes the registers
 * and returns a DosError; an error goes back in AX with carry set. Open files, the transfer area
 * and a half-delivered key are kept per process between calls. They belong to the platform layer,
 * so destructors in the library and heap layers can still make DOS calls.
 */
#include "platform/console.h"
#include "platform/detail/calendar.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/process.h"
#include "platform/services/services.h"

#include <algorithm>
#include <map>
#include <utility>

namespace quastell::platform::services {
namespace {

constexpr std::uint16_t output_handle = 1;
constexpr std::uint16_t error_handle = 2;
constexpr std::uint16_t printer_handle = 4;
// DOS reserves handles 0 to 4 for the standard devices, so opened files are numbered from 5.
constexpr std::uint16_t first_file_handle = 5;

constexpr int host_drive_index = host_drive - 'A';
// The major version belongs in AL and the minor in AH, hence 5.0 is 0x0005.
constexpr std::uint16_t version_5_0 = 0x0005;
constexpr int yes = 0xFF;
constexpr int refused = 0xFF;

struct Dos {
    std::map<std::uint16_t, File> files;
    // DOS starts a program with its transfer area at offset 0x80 of the program segment prefix.
    FarAddress transfer_area = {program_segment_prefix, 0x80};
    std::optional<std::uint8_t> scan_code; ///< the second half of an extended key
};

PerProcess<Dos, Layer::platform> dos;

// The view is not limited to the operand, so callers cut it themselves: path_at_ds_dx at the first
// NUL, write_file at the count in CX.
std::string_view bytes_at_ds_dx(const REGSET& registers) {
    const std::span<const std::uint8_t> bytes = far_bytes({registers.ds, registers.dx});
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::string_view path_at_ds_dx(const REGSET& registers) {
    const std::string_view bytes = bytes_at_ds_dx(registers);
    return bytes.substr(0, bytes.find('\0'));
}

// Gives null for a handle that is not an open file, including the standard ones. The pointer holds
// until close_file takes the entry out.
File* file_of(std::uint16_t handle) {
    const auto found = dos->files.find(handle);
    return found != dos->files.end() ? &found->second : nullptr;
}

/// Drives are numbered from 1 for A:, and 0 is the current one.
bool names_host_drive(const REGSET& registers) {
    // The index counts from 0 for A: but the register from 1, so a host drive C: has index 2 and
    // is named by 3.
    return low_half(registers.dx) == 0 || low_half(registers.dx) == host_drive_index + 1;
}

DosError print_character(REGSET& registers) {
    return print(std::string(1, static_cast<char>(registers.dx))) ? DosError::none : DosError::write_fault;
}

DosError read_character(REGSET& registers) {
    // An extended key takes two calls. F1 is 0x3B00: its low half 0 is returned first and 0x3B
    // kept, and the next call returns 0x3B without reading a key. The exchange empties the slot so
    // that it is delivered once.
    if (const std::optional<std::uint8_t> scan_code = std::exchange(dos->scan_code, std::nullopt)) {
        set_low_half(registers.ax, *scan_code);
        return DosError::none;
    }
    const BiosKey key = read_key();
    if (low_half(key) == 0)
        dos->scan_code = high_half(key);
    set_low_half(registers.ax, low_half(key));
    return DosError::none;
}

DosError test_input(REGSET& registers) {
    // A kept scan code counts as waiting input, so a program that polls between the two halves of
    // an extended key still fetches the second.
    set_low_half(registers.ax, dos->scan_code || peek_key() ? yes : 0);
    return DosError::none;
}

DosError select_drive(REGSET& registers) {
    // The answer is the number of drives, not an index. The drive asked for in DX is ignored, as
    // the current drive does not change.
    set_low_half(registers.ax, host_drive_index + 1);
    return DosError::none;
}

DosError get_drive(REGSET& registers) {
    set_low_half(registers.ax, host_drive_index);
    return DosError::none;
}

DosError set_transfer_area(REGSET& registers) {
    dos->transfer_area = {registers.ds, registers.dx};
    return DosError::none;
}

DosError answer_in_es_bx(REGSET& registers, FarAddress address) {
    registers.es = address.segment;
    registers.bx = address.offset;
    return DosError::none;
}

DosError get_transfer_area(REGSET& registers) {
    return answer_in_es_bx(registers, dos->transfer_area);
}

DosError set_vector(REGSET& registers) {
    set_interrupt_vector(low_half(registers.ax), {registers.ds, registers.dx});
    return DosError::none;
}

DosError get_vector(REGSET& registers) {
    return answer_in_es_bx(registers, interrupt_vector(low_half(registers.ax)));
}

DosError get_date(REGSET& registers) {
    // Read once, so that year, month, day and weekday belong to the same moment.
    const DateTime now = local_time();
    registers.cx = static_cast<std::uint16_t>(now.year);
    registers.dx = from_halves(now.month, now.day);
    set_low_half(registers.ax, detail::day_of_week(now));
    return DosError::none;
}

DosError change_date(REGSET& registers) {
    // A refused date is told in AL alone; carry stays clear because the call itself succeeds.
    set_low_half(registers.ax, set_date(registers.cx, high_half(registers.dx), low_half(registers.dx)) ? 0 : refused);
    return DosError::none;
}

DosError get_time(REGSET& registers) {
    const DateTime now = local_time();
    registers.cx = from_halves(now.hour, now.minute);
    registers.dx = from_halves(now.second, now.hundredths);
    return DosError::none;
}

DosError get_version(REGSET& registers) {
    registers.ax = version_5_0;
    return DosError::none;
}

/// Clusters are as small as 16-bit counts allow, so that the last free bytes of a disk are told exactly.
DosError get_disk_space(REGSET& registers) {
    if (!names_host_drive(registers)) {
        // This function has its own sign for a bad drive, AX at 0xFFFF with carry clear, unlike
        // get_directory, which returns an error.
        registers.ax = UINT16_MAX;
        return DosError::none;
    }
    const DiskSpace space = *disk_space();
    int cluster = 1;
    // The cluster doubles until the count fits BX. For 1,000,000 free bytes, 8 would give 125,000
    // clusters, which is too many, while 16 gives 62,500. Even INT32_MAX stops at 32,768, which
    // still fits CX.
    while (space.free / cluster > UINT16_MAX)
        cluster *= 2;
    registers.ax = 1;
    registers.cx = static_cast<std::uint16_t>(cluster);
    registers.bx = static_cast<std::uint16_t>(space.free / cluster);
    // The cluster size is chosen for the free space alone, so a large total may not fit and is
    // capped at 65,535 clusters.
    registers.dx = static_cast<std::uint16_t>(std::min(space.total / cluster, UINT16_MAX));
    return DosError::none;
}

DosError set_directory(REGSET& registers) {
    return change_directory(path_at_ds_dx(registers));
}

DosError get_directory(REGSET& registers) {
    if (!names_host_drive(registers))
        return DosError::invalid_drive;
    // DOS leaves out the drive and the leading backslash, so the first character is dropped. The
    // NUL is part of the string, so the size check and the copy below include it.
    const std::string directory = current_directory().substr(1) + '\0';
    const std::span<std::uint8_t> buffer = far_bytes({registers.ds, registers.si});
    if (buffer.size() < directory.size())
        return DosError::not_enough_memory;
    std::ranges::copy(directory, buffer.begin());
    return DosError::none;
}

DosError open_file(REGSET& registers) {
    constexpr std::uint16_t write_access = 0x03;
    // Only the two access bits count, so sharing bits in AL have no effect. Write-only and
    // read-write access both open for update.
    const OpenMode mode = (registers.ax & write_access) != 0 ? OpenMode::update : OpenMode::read;
    Result<File> file = File::open(path_at_ds_dx(registers), mode);
    if (!file)
        return file.error();
    // Finds the lowest free handle: with 5 and 7 open, the new file gets 6. AX is overwritten only
    // now, after the access mode has been read from it and the file has opened.
    for (registers.ax = first_file_handle; file_of(registers.ax) != nullptr;)
        ++registers.ax;
    dos->files[registers.ax] = std::move(*file);
    return DosError::none;
}

DosError close_file(REGSET& registers) {
    // The entry leaves the table before the file is closed, so the handle is free again even when
    // closing reports an error. An unknown handle, or a standard one, extracts nothing.
    auto entry = dos->files.extract(registers.bx);
    return entry ? entry.mapped().close() : DosError::invalid_handle;
}

DosError write_to_handle(std::uint16_t handle, std::string_view bytes) {
    switch (handle) {
    case output_handle:
        write_standard_output(bytes);
        return DosError::none;
    case error_handle:
        write_standard_error(bytes);
        return DosError::none;
    case printer_handle:
        return print(bytes) ? DosError::none : DosError::write_fault;
    default:
        File* file = file_of(handle);
        return file != nullptr ? file->write(bytes) : DosError::invalid_handle;
    }
}

/// A full disk is told by a short count, not by an error.
DosError write_file(REGSET& registers) {
    // A count in CX beyond the end of the view is cut short, and AX then tells the bytes passed on
    // rather than the bytes asked for.
    const std::string_view bytes = bytes_at_ds_dx(registers).substr(0, registers.cx);
    const DosError error = write_to_handle(registers.bx, bytes);
    registers.ax = static_cast<std::uint16_t>(error == DosError::none ? bytes.size() : 0);
    // Turning a full disk into success keeps the 0 in AX. For other errors dos_service replaces AX
    // with the error code.
    return error == DosError::disk_full ? DosError::none : error;
}

DosError delete_file(REGSET& registers) {
    return remove_file(path_at_ds_dx(registers));
}

DosError get_attributes(REGSET& registers) {
    // AL chooses between reading and setting the attributes; only reading, AL at 0, is served.
    if (low_half(registers.ax) != 0)
        return DosError::invalid_function;
    const Result<DirectoryEntry> entry = file_status(path_at_ds_dx(registers));
    registers.cx = entry->attributes;
    return entry.error();
}

// Programs learn the size of the free memory by asking for too much, often 0xFFFF paragraphs, and
// then asking again with the size found in BX. Other errors leave BX alone.
DosError with_largest_block(REGSET& registers, DosError error) {
    if (error == DosError::not_enough_memory)
        registers.bx = largest_free_block();
    return error;
}

DosError allocate_memory(REGSET& registers) {
    const Result<std::uint16_t> segment = allocate_block(registers.bx);
    registers.ax = *segment;
    return with_largest_block(registers, segment.error());
}

DosError free_memory(REGSET& registers) {
    return free_block(registers.es);
}

DosError resize_memory(REGSET& registers) {
    return with_largest_block(registers, resize_block(registers.es, registers.bx));
}

DosError exit_program(REGSET& registers) {
    // Does not return to the caller: the exception unwinds through dos_service and the program up
    // to run_process, which takes the code from it.
    throw ProgramExit{low_half(registers.ax)};
}

DosError search_first(REGSET& registers) {
    // The search keeps its place in the transfer area, not in Dos, and search_next has nothing
    // else to go on. A program must leave those bytes alone between the calls, and can run several
    // searches by switching areas.
    return find_first(far_bytes(dos->transfer_area), path_at_ds_dx(registers), registers.cx);
}

DosError search_next(REGSET& /*registers*/) {
    return find_next(far_bytes(dos->transfer_area));
}

DosError file_time(REGSET& registers) {
    File* file = file_of(registers.bx);
    if (file == nullptr)
        return DosError::invalid_handle;
    // AL at 0 reads the time stamp and any other value sets it, with the date in DX and the time
    // in CX both ways.
    if (low_half(registers.ax) != 0)
        return file->set_modified(unpack({.date = registers.dx, .time = registers.cx}));
    const Result<DateTime> modified = file->modified();
    registers.dx = pack(*modified).date;
    registers.cx = pack(*modified).time;
    return modified.error();
}

struct Function {
    std::uint8_t number;
    DosError (*serve)(REGSET&);
};

// Searched from the front, so the order is free, but a number listed twice would reach only its
// first handler.
constexpr Function functions[] = {
    {0x05, print_character}, {0x07, read_character},    {0x0B, test_input},        {0x0E, select_drive},
    {0x19, get_drive},       {0x1A, set_transfer_area}, {0x25, set_vector},        {0x2A, get_date},
    {0x2B, change_date},     {0x2C, get_time},          {0x2F, get_transfer_area}, {0x30, get_version},
    {0x35, get_vector},      {0x36, get_disk_space},    {0x3B, set_directory},     {0x3D, open_file},
    {0x3E, close_file},      {0x40, write_file},        {0x41, delete_file},       {0x43, get_attributes},
    {0x47, get_directory},   {0x48, allocate_memory},   {0x49, free_memory},       {0x4A, resize_memory},
    {0x4C, exit_program},    {0x4E, search_first},      {0x4F, search_next},       {0x57, file_time},
};

} // namespace

Flags dos_service(REGSET& registers) {
    const Function* function = std::ranges::find(functions, high_half(registers.ax), &Function::number);
    // A number that is not in the table fails like any other call, with invalid_function in AX and
    // carry set.
    const DosError error = function != std::end(functions) ? function->serve(registers) : DosError::invalid_function;
    if (error == DosError::none)
        return {};
    // Done after the handler, so an error code overrides whatever the handler put in AX; on
    // success AX stays as the handler left it.
    registers.ax = static_cast<std::uint16_t>(error);
    return {.carry = true};
}

} // namespace quastell::platform::services

#include "platform/files.h"

#include "platform/detail/calendar.h"
#include "platform/detail/host_paths.h"
#include "platform/detail/temporary_files.h"
#include "platform/detail/wildcards.h"
#include "platform/machine.h"
#include "platform/services/services.h"

#include <cerrno>
#include <cstdio>
#include <tuple>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quastell::platform {
namespace {

using detail::host_path;
using detail::last_host_error;

struct Output {
    std::string directory = ".";
};

/// The path whose disk was last asked for, so that asking again costs no search.
struct AskedDisk {
    std::string path;
    std::string directory;
};

PerProcess<Output, Layer::platform> last_output;
PerProcess<AskedDisk, Layer::platform> last_asked;

int open_flags(OpenMode mode) {
    switch (mode) {
    case OpenMode::update:
        return O_RDWR;
    case OpenMode::create:
        return O_WRONLY | O_CREAT | O_TRUNC;
    default:
        return O_RDONLY;
    }
}

int open_descriptor(const std::string& path, OpenMode mode) {
    if (mode == OpenMode::temporary)
        return detail::create_temporary_file(path);
    return ::open(path.c_str(), open_flags(mode) | O_CLOEXEC | O_NOCTTY, 0666);
}

Result<struct stat> status_of(int descriptor) {
    struct stat status{};
    if (fstat(descriptor, &status) != 0)
        return last_host_error();
    return status;
}

DosError outcome(int host_result, DosError otherwise = DosError::access_denied) {
    return host_result == 0 ? DosError::none : last_host_error(otherwise);
}

} // namespace

Result<File> File::open(std::string_view path, OpenMode mode) {
    const bool writing = mode != OpenMode::read;
    if (detail::same_name(path, "PRN:"))
        return writing && services::print("") ? Result(File(printer, true)) : DosError::access_denied;

    const Result<std::string> host = host_path(path, writing ? Lookup::local_only : Lookup::with_shipped);
    if (!host)
        return host.error();
    if (const DosError fault = writing ? machine().disk_fault(DiskStep::create, 0) : DosError::none;
        fault != DosError::none)
        return fault;
    File file(open_descriptor(*host, mode), writing);
    if (!file.is_open())
        return last_host_error();
    const mode_t kind = status_of(file.descriptor_)->st_mode;
    if (S_ISDIR(kind))
        return DosError::access_denied;
    if (writing && S_ISREG(kind))
        last_output->directory = detail::parent_of(detail::absolute_host_path(*host));
    return file;
}

File::File(File&& other) noexcept : descriptor_(std::exchange(other.descriptor_, closed)), writing_(other.writing_) {}

File& File::operator=(File&& other) noexcept {
    const File previous(std::move(*this));
    descriptor_ = std::exchange(other.descriptor_, closed);
    writing_ = other.writing_;
    return *this;
}

File::~File() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

Result<std::size_t> File::read(std::span<char> buffer) {
    if (const DosError fault = machine().disk_fault(DiskStep::read, buffer.size()); fault != DosError::none)
        return fault;
    std::size_t filled = 0;
    while (filled < buffer.size()) {
        const ssize_t count = ::read(descriptor_, &buffer[filled], buffer.size() - filled);
        if (count == 0)
            break;
        if (count > 0)
            filled += static_cast<std::size_t>(count);
        else if (errno != EINTR)
            return last_host_error(DosError::read_fault);
    }
    return filled;
}

DosError File::write(std::string_view bytes) {
    if (descriptor_ == printer)
        return services::print(bytes) ? DosError::none : DosError::write_fault;
    if (const DosError fault = machine().disk_fault(DiskStep::write, bytes.size()); fault != DosError::none)
        return fault;
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor_, bytes.data(), bytes.size());
        if (count == 0)
            return DosError::disk_full;
        if (count > 0)
            bytes.remove_prefix(static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return last_host_error(DosError::write_fault);
    }
    return DosError::none;
}

DosError File::seek(std::int64_t offset) {
    return lseek(descriptor_, offset, SEEK_SET) >= 0 ? DosError::none : last_host_error(DosError::read_fault);
}

DosError File::truncate(std::int64_t size) {
    return outcome(ftruncate(descriptor_, size), DosError::write_fault);
}

Result<std::int64_t> File::size() const {
    const Result<struct stat> status = status_of(descriptor_);
    return status ? Result<std::int64_t>(status->st_size) : status.error();
}

Result<DateTime> File::modified() const {
    const Result<struct stat> status = status_of(descriptor_);
    return status ? Result(detail::to_local(status->st_mtim)) : status.error();
}

DosError File::set_modified(const DateTime& moment) {
    const timespec accessed_and_modified[] = {{.tv_nsec = UTIME_OMIT}, detail::from_local(moment)};
    return outcome(futimens(descriptor_, accessed_and_modified));
}

DosError File::take_permissions_of(std::string_view path) {
    const Result<std::string> host = host_path(path);
    struct stat model{};
    if (!host || stat(host->c_str(), &model) != 0)
        return DosError::file_not_found;
    // Only root may give a file away; anyone may pass it to a group of their own.
    if (fchown(descriptor_, model.st_uid, model.st_gid) != 0)
        std::ignore = fchown(descriptor_, static_cast<uid_t>(-1), model.st_gid);
    // Some file systems give every file the same permissions and refuse to be told so.
    if (status_of(descriptor_)->st_mode == model.st_mode)
        return DosError::none;
    return outcome(fchmod(descriptor_, model.st_mode & ALLPERMS));
}

DosError File::sync() {
    if (descriptor_ == printer)
        return DosError::none;
    if (const DosError fault = machine().disk_fault(DiskStep::sync, 0); fault != DosError::none)
        return fault;
    const bool synced = fsync(descriptor_) == 0;
    const bool has_nothing_to_sync = !synced && errno == EINVAL;
    return synced || has_nothing_to_sync ? DosError::none : last_host_error(DosError::write_fault);
}

DosError File::close() {
    const int descriptor = std::exchange(descriptor_, closed);
    if (descriptor < 0)
        return DosError::none;
    const DosError error = outcome(::close(descriptor), DosError::write_fault);
    return error == DosError::none && writing_ ? machine().disk_fault(DiskStep::close, 0) : error;
}

DosError remove_file(std::string_view path) {
    const Result<std::string> host = host_path(path);
    if (!host)
        return host.error();
    const DosError error = outcome(unlink(host->c_str()));
    detail::forget_temporary_file(*host);
    return error;
}

DosError rename_file(std::string_view from, std::string_view to) {
    const Result<std::string> old_path = host_path(from);
    const Result<std::string> new_path = host_path(to);
    if (!old_path || !new_path)
        return DosError::path_not_found;
    if (const DosError fault = machine().disk_fault(DiskStep::rename, 0); fault != DosError::none)
        return fault;
    const DosError error = outcome(std::rename(old_path->c_str(), new_path->c_str()));
    if (error == DosError::none)
        detail::forget_temporary_file(*old_path);
    return error;
}

Result<DiskSpace> disk_space(std::string_view path) {
    if (path.empty())
        return machine().disk_space(last_output->directory);
    if (path != last_asked->path) {
        const Result<std::string> host = host_path(path);
        if (!host)
            return host.error();
        *last_asked = {std::string(path), detail::is_directory(*host) ? *host : detail::parent_of(*host)};
    }
    return machine().disk_space(last_asked->directory);
}

} // namespace quastell::platform

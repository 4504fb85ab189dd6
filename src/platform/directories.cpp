/*
 * Answers what a DOS program asks about files and directories, and changes the current one. Names
 * first go through detail::host_path, and the helpers work on host paths. entry_at turns one stat
 * result into a DirectoryEntry, and matches_of collects, filters and sorts such entries for
 * find_files. real_path follows the links of the last component before it resolves the directory
 * around it.
 */
#include "platform/detail/calendar.h"
#include "platform/detail/host_paths.h"
#include "platform/detail/wildcards.h"
#include "platform/files.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace quastell::platform {
namespace {

constexpr int most_links = 40;

std::string name_of(const std::string& path) {
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path is the name. A
    // path that ends with a slash has an empty name.
    return path.substr(path.rfind('/') + 1);
}

std::uint16_t attributes_of(std::string_view name, mode_t mode) {
    std::uint16_t attributes = S_ISDIR(mode) ? attribute::directory : attribute::archive;
    // Only the owner's write bit counts here, whoever runs the program.
    if ((mode & S_IWUSR) == 0)
        attributes |= attribute::read_only;
    // A leading dot hides a file on the host, but "." and ".." are ordinary directory entries.
    if (name.starts_with('.') && name != "." && name != "..")
        attributes |= attribute::hidden;
    return attributes;
}

Result<DirectoryEntry> entry_at(const std::string& path) {
    struct stat status{};
    // stat follows links, so a link is listed under its own name with the size and kind of its
    // target. One without a target is an error.
    if (stat(path.c_str(), &status) != 0)
        return detail::last_host_error();
    return DirectoryEntry{.name = name_of(path),
                          .attributes = attributes_of(name_of(path), status.st_mode),
                          .size = S_ISDIR(status.st_mode) ? 0 : status.st_size,
                          .modified = detail::to_local(status.st_mtim)};
}

bool passes_mask(const DirectoryEntry& entry, std::uint16_t mask) {
    // Only hidden and directory entries have to be asked for. Mask 0 leaves both out, but
    // read-only files pass, and asking for directories adds them to the files.
    return (entry.attributes & (attribute::hidden | attribute::directory) & ~mask) == 0;
}

/// A name without wildcards means that one file, hidden or not, even if others differ from it only in case.
std::vector<DirectoryEntry> matches_of(const std::string& path, std::uint16_t mask) {
    const std::string directory = detail::parent_of(path);
    const std::string pattern = name_of(path);
    const bool is_pattern = detail::has_wildcards(pattern);
    // A directory named outright still needs its bit in the mask.
    if (!is_pattern)
        mask |= attribute::hidden;

    std::vector<DirectoryEntry> entries;
    // The name is empty when the path ends with a slash. An entry that stat cannot read, such as
    // one removed since the scan, is left out.
    for (const std::string& name : is_pattern ? detail::names_in(directory) : std::vector{pattern})
        if (!name.empty() && detail::matches_pattern(pattern, name))
            if (Result<DirectoryEntry> entry = entry_at(directory + name); entry && passes_mask(*entry, mask))
                entries.push_back(std::move(*entry));
    std::ranges::sort(entries, detail::name_sorts_before, &DirectoryEntry::name);
    return entries;
}

std::string behind_links(std::string path) {
    std::string target(PATH_MAX, '\0');
    // The limit ends a circle of links. Otherwise the loop stops when readlink fails, as it does
    // on anything but a link.
    for (int link = 0; link < most_links; ++link) {
        const ssize_t length = readlink(path.c_str(), target.data(), target.size());
        if (length <= 0)
            break;
        // A relative target counts from the link's own directory: "a/b" pointing to "../c" gives
        // "a/../c". readlink writes no final NUL, so the length must cut off what is left in the
        // buffer.
        path = (target.starts_with('/') ? "" : detail::parent_of(path)) + target.substr(0, length);
    }
    return path;
}

std::string in_real_directory(const std::string& path) {
    // Only the directory is resolved, because realpath fails for a file that does not exist yet.
    // If the directory is missing too, the path is just made absolute.
    const std::unique_ptr<char, void (*)(void*)> real(realpath(detail::parent_of(path).c_str(), nullptr), std::free);
    if (!real)
        return detail::absolute_host_path(path);
    const std::string directory = real.get();
    return directory + (directory.ends_with('/') ? "" : "/") + name_of(path);
}

} // namespace

Result<DirectoryEntry> file_status(std::string_view path, Lookup lookup) {
    const Result<std::string> host = detail::host_path(path, lookup);
    return host ? entry_at(*host) : host.error();
}

std::vector<DirectoryEntry> find_files(std::string_view file_spec, std::uint16_t mask, Lookup lookup) {
    const Result<std::string> host = detail::host_path(file_spec);
    if (!host)
        return {};
    std::vector<DirectoryEntry> entries = matches_of(*host, mask);
    // Shipped files are listed only when no local one matches; the two are never mixed.
    if (entries.empty() && lookup == Lookup::with_shipped)
        if (const std::optional<std::string> shipped = detail::shipped_counterpart(*host))
            return matches_of(*shipped, mask);
    return entries;
}

bool is_regular_file(std::string_view path) {
    const Result<std::string> host = detail::host_path(path);
    struct stat status{};
    return host && stat(host->c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

DosError check_replaceable(std::string_view path) {
    const Result<std::string> host = detail::host_path(path);
    struct stat status{};
    if (!host || stat(host->c_str(), &status) != 0)
        return host.error();
    // access() lets root write whatever the mode says, so a file without any write bit is
    // recognised by its mode.
    const bool is_protected = (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(host->c_str(), W_OK) != 0;
    return S_ISREG(status.st_mode) && !is_protected ? DosError::none : DosError::access_denied;
}

std::string real_path(std::string_view path) {
    const Result<std::string> host = detail::host_path(path);
    // A name that host_path refuses comes back as it was given, with no drive added.
    if (!host)
        return std::string(path);
    return std::string{host_drive, ':'} + detail::with_backslashes(in_real_directory(behind_links(*host)));
}

std::string current_directory() {
    return detail::with_backslashes(detail::host_current_directory());
}

DosError change_directory(std::string_view path) {
    const Result<std::string> host = detail::host_path(path);
    // Any failure is reported as a missing path, whatever errno says. Success changes what
    // relative paths mean for the whole process.
    return host && chdir(host->c_str()) == 0 ? DosError::none : DosError::path_not_found;
}

} // namespace quastell::platform

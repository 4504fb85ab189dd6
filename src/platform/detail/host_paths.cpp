/*
 * Turns DOS names into host paths and asks the host about them. host_path takes off the drive,
 * turns the backslashes and lets respelled match the path against the directories one component at
 * a time. If the caller allows it and nothing is found, shipped_counterpart looks for the same
 * relative path below the shipped directory. A name without a match passes through as typed, so a
 * result need not exist.
 */
#include "platform/detail/host_paths.h"

#include "platform/detail/code_page.h"
#include "platform/detail/wildcards.h"
#include "platform/machine.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quastell::platform::detail {
namespace {

bool exists(const std::string& path) {
    // lstat does not follow links, so a link whose target is gone still counts and keeps its
    // spelling.
    struct stat status{};
    return lstat(path.c_str(), &status) == 0;
}

/// The directory is empty or ends with a slash. A name that ends with a dot is also one without an extension.
/// One that was typed is in code page 437, where the host's names are in UTF-8.
std::string existing_spelling(const std::string& directory, const std::string& name) {
    // A leading, doubled or final slash gives an empty name, which has to stay empty. An exact
    // match wins over entries that differ in case.
    if (name.empty() || exists(directory + name))
        return name;
    const std::string utf8 = printable_utf8(name);
    std::optional<std::string> best;
    // The host lists names in no fixed order, so the least match is taken to get the same answer
    // each time: of "README" and "readme", "ReadMe" finds "README".
    for (const std::string& entry : names_in(directory.empty() ? "." : directory))
        if ((same_name(entry, name) || same_name(entry + '.', name) || same_name(entry, utf8)) &&
            (!best || entry < *best))
            best = entry;
    return best.value_or(name);
}

std::string respelled(const std::string& path) {
    if (exists(path))
        return path;
    std::string result;
    // Each component is looked up in the directory already respelled before it. With
    // Docs/README.TXT on disk, "docs/readme.txt" grows from "Docs" to "Docs/" to
    // "Docs/README.TXT". Below a missing directory nothing matches and the rest stays as typed.
    for (std::size_t start = 0;;) {
        const std::size_t slash = path.find('/', start);
        result += existing_spelling(result, path.substr(start, slash - start));
        if (slash == std::string::npos)
            return result;
        result += '/';
        start = slash + 1;
    }
}

bool begins_with_drive(std::string_view path) {
    return path.size() >= 2 && path[1] == ':' && (path[0] | ' ') >= 'a' && (path[0] | ' ') <= 'z';
}

std::string with_final_slash(std::string directory) {
    if (!directory.ends_with('/'))
        directory += '/';
    return directory;
}

} // namespace

Result<std::string> host_path(std::string_view dos_path, Lookup lookup) {
    // A NUL within the name would end the path early at c_str() and so name another file.
    if (dos_path.empty() || dos_path.find('\0') != std::string_view::npos)
        return DosError::file_not_found;
    if (begins_with_drive(dos_path)) {
        if (!same_name(dos_path.substr(0, 1), {&host_drive, 1}))
            return DosError::path_not_found;
        dos_path.remove_prefix(2);
    }
    // A drive with nothing after it means the current directory, and one followed by a name
    // without a slash is relative to it.
    std::string path(dos_path.empty() ? "." : dos_path);
    std::ranges::replace(path, '\\', '/');
    path = respelled(path);
    // A local file hides the shipped one. If neither exists, the local path is the result.
    if (lookup == Lookup::with_shipped && !exists(path))
        if (std::optional<std::string> shipped = shipped_counterpart(path); shipped && exists(*shipped))
            return *std::move(shipped);
    return path;
}

std::optional<std::string> shipped_counterpart(const std::string& path) {
    // Directory scans make their names absolute, so such a name still counts as relative.
    const std::string current = with_final_slash(host_current_directory());
    const std::string relative = path.starts_with(current) ? path.substr(current.size()) : path;
    // Absolute paths and those with a ".." component have no counterpart, as they could lead out
    // of the shipped directory. The added slashes let one search find ".." at either end too:
    // "a/.." becomes "/a/../", while "a..b" passes.
    if (relative.starts_with('/') || ('/' + relative + '/').find("/../") != std::string::npos)
        return std::nullopt;
    return respelled(with_final_slash(machine().shipped_directory()) + relative);
}

std::string with_backslashes(std::string path) {
    std::ranges::replace(path, '/', '\\');
    return path;
}

std::string dos_argument(std::string_view argument) {
    // The search starts behind the leading slash, so "/home/x" gives "/home". An option such as
    // "/s" stays as it is unless the host has a directory of that name.
    const std::string top_level(argument.substr(0, argument.find('/', 1)));
    if (!top_level.starts_with('/') || top_level.size() == 1 || !is_directory(top_level))
        return std::string(argument);
    return std::string{host_drive, ':'} + with_backslashes(std::string(argument));
}

bool is_directory(const std::string& path) {
    struct stat status{};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string host_current_directory() {
    // Given a null buffer, getcwd allocates one of the right size, which must be released with
    // free.
    const std::unique_ptr<char, void (*)(void*)> directory(getcwd(nullptr, 0), std::free);
    // This name stays good for a directory that was removed or is out of reach, and so never leads to another one.
    return directory ? directory.get() : "/proc/self/cwd";
}

std::string absolute_host_path(const std::string& path) {
    return path.starts_with('/') ? path : with_final_slash(host_current_directory()) + path;
}

std::string parent_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // The result can be put straight in front of a name: "a/b" gives "a/", "/x" gives "/" and "x"
    // gives "./".
    return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

std::vector<std::string> names_in(const std::string& directory) {
    std::vector<std::string> names;
    const std::unique_ptr<DIR, void (*)(DIR*)> stream(opendir(directory.c_str()), [](DIR* open) { closedir(open); });
    // A directory that cannot be opened gives an empty list and no error.
    if (stream)
        while (const dirent* entry = readdir(stream.get()))
            names.emplace_back(entry->d_name);
    return names;
}

DosError last_host_error(DosError otherwise) {
    // Call this right after the failure, before another library call can change errno.
    switch (errno) {
    case ENOENT:
        return DosError::file_not_found;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return DosError::path_not_found;
    case EMFILE:
    case ENFILE:
        return DosError::too_many_open_files;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return DosError::disk_full;
    case EEXIST:
        return DosError::file_exists;
    case EBADF:
        return DosError::invalid_handle;
    default:
        return otherwise;
    }
}

} // namespace quastell::platform::detail

#include "foundation/app/file_helpers.h"

#include "foundation/support/files/file_system.h"
#include "foundation/support/text/strings.h"
#include "platform/process.h"

namespace quastell {
namespace {

constexpr int least_free_bytes = 500;

/// In the DOS form a colon belongs to a drive.
std::string_view list_separator(std::string_view search_path) {
    return search_path.find_first_of(";\\") == search_path.npos ? ":" : ";";
}

std::optional<FoundFile> open_in(std::string_view directory, std::string_view name, FileMode mode) {
    std::string path(directory);
    if (!path.empty())
        path += '\\';
    auto file = InputFile::open(path.append(name), mode);
    if (!file)
        return std::nullopt;
    return FoundFile{.file = std::move(*file), .directory = std::string(directory)};
}

} // namespace

std::optional<FoundFile> path_fopen(std::string_view name, FileMode mode) {
    if (name.empty())
        return std::nullopt;
    if (auto found = open_in("", name, mode))
        return found;
    const std::string search_path = platform::environment("PATH").value_or("");
    const std::string_view separator = list_separator(search_path);
    std::string_view rest = search_path;
    while (const auto directory = STRTOKEN(rest, separator)) {
        if (auto found = open_in(directory->text, name, mode))
            return found;
    }
    return std::nullopt;
}

FileAge file_newer(std::string_view file, std::string_view other) {
    const auto file_time = DOSGETFTIME(file);
    const auto other_time = DOSGETFTIME(other);
    if (!file_time || !other_time)
        return FileAge::unknown;
    return *file_time > *other_time ? FileAge::newer : FileAge::not_newer;
}

bool disk_full(std::string_view path) {
    const auto space = DOSDISKSPACE(path);
    return !space || space->free < least_free_bytes;
}

} // namespace quastell

#include "foundation/support/files/paths.h"

#include "foundation/support/files/file_system.h"
#include "foundation/support/text/ascii.h"

namespace quastell {
namespace {

constexpr std::string_view all_files = "*.*";
constexpr std::string_view parent_step = "..";

/// Takes a leading ".." and the separator behind it off the path. A name such as "..old" is no step.
bool take_parent_step(std::string_view& path) {
    if (!path.starts_with(parent_step))
        return false;
    const std::string_view rest = path.substr(parent_step.size());
    if (!rest.empty() && !is_path_separator(rest.front()))
        return false;
    path = rest.substr(rest.empty() ? 0 : 1);
    return true;
}

/// "\A\B\" becomes "\A\". The root is its own parent.
void step_to_parent(std::string& directory) {
    if (directory.size() > 1)
        directory.resize(directory.rfind('\\', directory.size() - 2) + 1);
}

std::string from_root(char drive, std::string_view path) {
    if (!path.empty() && is_path_separator(path.front()))
        return '\\' + std::string(path.substr(1));
    std::string directory = DOSGETCWD(drive);
    if (directory.empty())
        directory = "\\";
    while (take_parent_step(path))
        step_to_parent(directory);
    return directory.append(path);
}

} // namespace

PathParts DOSNAMEPART(std::string_view path) {
    const std::size_t name_start = path.find_last_of(":/\\") + 1;
    return {.directory = path.substr(0, name_start), .name = path.substr(name_start)};
}

FileSpec DOSSPLITSPEC(std::string_view file_spec) {
    const auto [directory, name] = DOSNAMEPART(file_spec);
    if (name.empty())
        return {std::string(directory), std::string(all_files)};
    if (directory_exists(file_spec))
        return {std::string(file_spec) + '\\', std::string(all_files)};
    return {std::string(directory), std::string(name)};
}

std::string DOSFULLPATH(char drive, std::string_view path) {
    if (has_drive(path)) {
        drive = path.front();
        path.remove_prefix(2);
    } else if (drive == current_drive) {
        drive = DOSGETDRIVE();
    }
    return std::string{to_upper(drive), ':'} + from_root(drive, path);
}

std::string DOSFULLDIR(char drive, std::string_view path) {
    std::string directory = DOSFULLPATH(drive, path);
    if (!is_path_separator(directory.back()))
        directory += '\\';
    return directory;
}

char DOSPATHDRIVE(std::string_view path) {
    return has_drive(path) ? path.front() : DOSGETDRIVE();
}

} // namespace quastell

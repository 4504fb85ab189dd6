// Paths as text: their parts, and the rules that make a full path of a drive and a relative path.
// `\` and `/` both separate directories, and no path is ever cut to a length.
#pragma once

#include <string>
#include <string_view>

namespace quastell {

/// In place of a drive letter: the current drive.
constexpr char current_drive = '\0';

constexpr bool is_path_separator(char c) {
    return c == '\\' || c == '/';
}

/// Whether the path begins with a drive, as "C:" does.
constexpr bool has_drive(std::string_view path) {
    return path.size() >= 2 && path[1] == ':';
}

/// Two views into one path, which they make up between them.
struct PathParts {
    std::string_view directory; ///< up to and including the last ':', '/' or '\'
    std::string_view name;
};

PathParts DOSNAMEPART(std::string_view path);

struct FileSpec {
    std::string directory;
    std::string pattern;
};

/// Splits "C:\DRV\*.DRV" into directory and name pattern. What names a drive or a directory gets the pattern "*.*".
FileSpec DOSSPLITSPEC(std::string_view file_spec);

/// The absolute path with its drive. `drive` counts only when the path names none.
/// Leading ".." steps are resolved; "." and ".." further on stay as they are.
std::string DOSFULLPATH(char drive, std::string_view path);

/// DOSFULLPATH, ending in a separator.
std::string DOSFULLDIR(char drive, std::string_view path);

/// The drive letter that the path names, else the current drive.
char DOSPATHDRIVE(std::string_view path);

} // namespace quastell

// File names: their name part, their extension and their directory. Nothing here touches the disk.
#pragma once

#include <string>
#include <string_view>

namespace quastell {

/// What follows the last ':', '\' or '/' of a path; a view into `path`.
std::string_view file_part(std::string_view path);

/// The last dot of the name part with at most three characters behind it, or "" when it has no dot.
std::string_view file_extension(std::string_view name);

/// `name` without trailing blanks and with `extension` (a dot and up to three characters, or "") in place of its own,
/// which starts at the last dot of the name part. A name that ends in its directory gets none.
[[nodiscard]] std::string set_extension(std::string_view name, std::string_view extension);

/// As `set_extension`, but a name that has an extension keeps it.
[[nodiscard]] std::string add_extension(std::string_view name, std::string_view extension);

/// `name` inside `directory`; a name that brings its own drive or directory stays as it is.
[[nodiscard]] std::string make_path(std::string_view name, std::string_view directory);

/// Matches case-sensitively; '?' stands for one character and '*' for any run of them.
/// Answers like a comparison: 0 on a match, otherwise the difference of the first characters that differ.
int wild_match(std::string_view text, std::string_view pattern);

} // namespace quastell

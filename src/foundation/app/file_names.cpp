#include "foundation/app/file_names.h"

#include "foundation/support/files/paths.h"
#include "foundation/support/text/strings.h"

#include <optional>

namespace quastell {
namespace {

constexpr std::size_t longest_extension = 4;

/// From the last dot of the name part on, however long.
std::string_view whole_extension(std::string_view name) {
    const std::string_view part = file_part(name);
    const std::size_t dot = part.rfind('.');
    return dot == part.npos ? "" : part.substr(dot);
}

/// The mismatch of two texts that differ in their first character; an empty one counts as a NUL.
int first_difference(std::string_view a, std::string_view b) {
    const int difference = (a.empty() ? 0 : code_of(a.front())) - (b.empty() ? 0 : code_of(b.front()));
    return difference != 0 ? difference : 1;
}

} // namespace

std::string_view file_part(std::string_view path) {
    return DOSNAMEPART(path).name;
}

std::string_view file_extension(std::string_view name) {
    return whole_extension(name).substr(0, longest_extension);
}

std::string set_extension(std::string_view name, std::string_view extension) {
    name = STRTRIMR(name);
    if (file_part(name).empty())
        return std::string(name);
    name.remove_suffix(whole_extension(name).size());
    return std::string(name).append(extension.substr(0, longest_extension));
}

std::string add_extension(std::string_view name, std::string_view extension) {
    return whole_extension(name).empty() ? set_extension(name, extension) : std::string(STRTRIMR(name));
}

std::string make_path(std::string_view name, std::string_view directory) {
    if (file_part(name) != name)
        return std::string(name);
    std::string path(directory);
    if (!file_part(path).empty())
        path += '\\';
    return path.append(name);
}

int wild_match(std::string_view text, std::string_view pattern) {
    // Only the latest star ever needs to take more, which keeps the work within length times length.
    struct Retry {
        std::string_view text;
        std::string_view pattern;
    };
    std::optional<Retry> star;
    while (!text.empty()) {
        if (pattern == "*")
            return 0;
        if (pattern.starts_with('*')) {
            pattern.remove_prefix(1);
            star = {text, pattern};
        } else if (pattern.starts_with('?') || pattern.starts_with(text.front())) {
            pattern.remove_prefix(1);
            text.remove_prefix(1);
        } else if (star) {
            star->text.remove_prefix(1);
            text = star->text;
            pattern = star->pattern;
        } else {
            return first_difference(text, pattern);
        }
    }
    return pattern.empty() || pattern == "*" ? 0 : first_difference(text, pattern);
}

} // namespace quastell

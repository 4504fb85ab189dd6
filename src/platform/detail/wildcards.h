// How DOS compares names: without regard to case, and with '*' and '?'.
#pragma once

#include <string_view>

namespace quastell::platform::detail {

bool same_name(std::string_view one, std::string_view other);

/// Alphabetical; of two names that differ only in case, the one with capitals comes first.
bool name_sorts_before(std::string_view one, std::string_view other);

bool has_wildcards(std::string_view pattern);

/// A name without a dot counts as having an empty extension, so "*.*" matches every name; a '?' also matches nothing
/// in front of a dot or at the end.
bool matches_pattern(std::string_view pattern, std::string_view name);

} // namespace quastell::platform::detail

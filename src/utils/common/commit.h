// The last step of a utility that rewrites a file.
#pragma once

#include "foundation/support/files/replacement_file.h"

#include <string_view>

namespace quastell {

/// Puts the new file in the place of `target`, unless it has filled the disk. A failure is reported to the user, and
/// leaves the target as it was.
[[nodiscard]] bool commit_or_report(ReplacementFile& file, std::string_view target);

} // namespace quastell

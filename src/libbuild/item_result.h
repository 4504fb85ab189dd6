// What can become of one shape or symbol of an input file.
#pragma once

namespace quastell::libbuild {

enum class ItemResult {
    compiled,
    skipped, ///< the board outline, or a name that the library has already
    unreadable,
    too_large,
    pool_full,
    library_full,
};

} // namespace quastell::libbuild

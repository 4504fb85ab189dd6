// The grammar of the package file (docs/formats/packages.md), as a check that goes on after every error.
#pragma once

#include "foundation/support/core/function_ref.h"
#include "utils/pkgcheck/package_scanner.h"

#include <cstdint>
#include <string_view>

namespace quastell::pkgcheck {

struct PackageError {
    std::int64_t line = 0;
    std::string_view component; ///< the first name of the record
    std::string_view message;
    std::string_view argument;
};

using ErrorSink = FunctionRef<void(const PackageError&)>;

/// Reads to the end of the file. The rest of a record is passed over once it has an error.
void check_records(PackageScanner& source, ErrorSink report);

} // namespace quastell::pkgcheck

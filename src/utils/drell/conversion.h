// The frame of a program that turns one file into another: its command line, its two files and its exit code.
#pragma once

#include "foundation/support/core/function_ref.h"
#include "foundation/support/files/input_file.h"
#include "foundation/support/files/output_file.h"
#include "platform/process.h"

#include <string_view>

namespace quastell::drell {

struct ConversionTexts {
    std::string_view title;
    std::string_view version;
    std::string_view input_extension;
    std::string_view output_extension;
    std::string_view program;
    std::string_view note;
};

/// The work has told the user the reason for anything but `complete`.
enum class WorkResult {
    complete,
    incomplete, ///< the output is sound and is kept, but the run has failed
    abandoned,  ///< the target must stay as it is
};

using ConversionWork = FunctionRef<WorkResult(InputFile& input, OutputFile& output)>;

/// Gives the exit code.
int convert_run(const platform::Arguments& arguments, const ConversionTexts& texts, ConversionWork work);

} // namespace quastell::drell

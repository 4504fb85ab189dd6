// The model stamp in the header of a schematic file, and the place behind the drawing that it points to
// (docs/formats/netlist-model.md). All of this works on the bytes of a file and touches no disk.
#pragma once

#include "schematic/model/version.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quastell::vdx {

enum class ModelState {
    up_to_date = 0,
    to_be_written = 1,
    not_ok = 2,
    too_old, ///< version 1.00 has no stamp
};

struct model_stamp {
    ModelState state = ModelState::not_ok;
    schematic::FileVersion version;
    /// Where the eight digits stand.
    std::size_t field_offset = 0;
    /// Where the model begins, or is to begin.
    std::size_t model_offset = 0;
};

/// Makes the text end with a line end. That takes the place of end-of-text marks as far as it needs to.
std::string with_final_line_end(std::string contents);

model_stamp read_model_stamp(std::string_view contents);

/// Enters the model's offset into the header of a file whose model is to be written.
void write_stamp(std::string& contents, const model_stamp& stamp);

} // namespace quastell::vdx

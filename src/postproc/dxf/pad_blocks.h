// The blocks of a DXF drawing, which the driver inserts by name. DXF has no filled shapes but wide polylines, so a pad
// is put together from those.
#pragma once

#include "postproc/design/technology.h"
#include "postproc/dxf/dxf_writer.h"

namespace quastell::nemet {

/// CIRCLE, a disc of one inch that is scaled for every round spot.
void dxf_circle_block(DxfWriter& out);

/// PADT_n, PADB_n or PADM_n for the top, the bottom or an inner layer. Nothing for a shape without width.
void dxf_pad_block(DxfWriter& out, int pad_number, PadSide side, const pad_shape& shape);

} // namespace quastell::nemet

// Reading the records that place things on a sheet. Each reader starts behind the record's letter, and adds what it
// has read at once. The origin is added to every position.
#pragma once

#include "schematic/file/fields.h"
#include "schematic/model/sheet.h"

namespace quastell::schematic {

/// `*C`: a component of a symbol that is loaded, with its attribute list.
void comp_read(Sheet& sheet, scanner& source, FileVersion version);

/// `*X`: a text item.
void text_read(scanner& source, TextList& list);

/// `*V`: the junction dots that share an x. A second dot on a point is dropped.
void pad_read_v(scanner& source, PadStore& pads, Point origin = {});

/// The low four bits of the last field of a trace.
enum class KindCode { all_angle = 3, horizontal = 4, vertical = 5, rising = 6, falling = 7, arc = 8 };

/// `*LV`, `*LA` or `*LT`: a segment, an arc, or the traces on one line. A second trace of one class and direction
/// that starts on a point is dropped.
void lines_read(scanner& source, TraceStore& traces, Point origin = {});

} // namespace quastell::schematic

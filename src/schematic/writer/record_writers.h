// Writing the records of a schematic file (docs/formats/schematic.md), each list in its order.
// The origin is subtracted from every position on the sheet. A write error sticks to the file, so none is reported
// here.
#pragma once

#include "foundation/support/files/output_file.h"
#include "schematic/model/sheet.h"

namespace quastell::schematic {

/// The fields of one attribute, bare and as an `*A` record. Neither ends its line.
void attr_write_line(OutputFile& file, const sch_attr& attribute, Point origin = {});
void attr_record_write(OutputFile& file, const sch_attr& attribute, Point origin = {});

/// `*A`: the attributes of the sheet itself.
void attr_sheet_write(OutputFile& file, const AttributeList& list, Point origin = {});

/// The list that ends a symbol or a component, in the symbol's frame.
void attr_list_write(OutputFile& file, const AttributeList& list);

/// `*S`.
void sym_write_all(OutputFile& file, const SymbolList& symbols);

/// `*C`.
void comp_write_all(OutputFile& file, const ComponentList& components, Point origin = {});

/// `*X`.
void text_write_all(OutputFile& file, const TextList& texts, Point origin = {});

/// `*V`: a record for each x that has junction dots.
void pad_write_v(OutputFile& file, PadStore& pads, Point origin = {});

/// `*L`: wires and buses, then drawing lines. Of a trace's flags only the bus flag is written.
/// A failure of the file stops the writing after the class in which it came, before the list is closed.
void lines_write(OutputFile& file, TraceStore& traces, Point origin = {});

} // namespace quastell::schematic

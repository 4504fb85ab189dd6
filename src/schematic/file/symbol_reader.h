// Reading the `*S` record: a name, then a body of a size line and the lists of outline items, pins, arcs and
// attributes.
#pragma once

#include "foundation/support/core/function_ref.h"
#include "schematic/file/attribute_reader.h"
#include "schematic/model/symbol.h"

#include <string>
#include <string_view>

namespace quastell::schematic {

struct Sheet;

/// The name behind "*S", normalised.
std::string sym_read_name(scanner& source);

/// The pieces of a body, to be read in this order and followed by `AttributeLines`. They need no sheet, and hand over
/// every item however many there are. An arc comes with a sweep that is not negative and eight bits in each ink field.
Size sym_read_size(scanner& source);
void sym_read_outline(scanner& source, FunctionRef<void(const OutlineItem&)> take);
void sym_read_pins(scanner& source, FunctionRef<void(const SymbolPin&)> take);
void sym_read_arcs(scanner& source, FunctionRef<void(const SymbolArc&)> take);

/// A whole body, within the limits of a draft.
SymbolDraft sym_read_body(scanner& source, const ReadRules& rules);

/// The rules for reading a source of that version into this sheet.
ReadRules read_rules(const Sheet& sheet, FileVersion version);

/// Reads a body and, unless it is empty, defines the symbol.
void sym_parse_body(Sheet& sheet, scanner& source, std::string_view name, FileVersion version);

/// Name and body, behind "*S". `sym_read_anon` gives the definition instead of loading it.
void sym_read_record(Sheet& sheet, scanner& source, FileVersion version);
OwnedSymbol sym_read_anon(Sheet& sheet, scanner& source, FileVersion version);

} // namespace quastell::schematic

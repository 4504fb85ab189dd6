// Loading symbols on demand. A symbol library is a library file of compiled symbols, a classic one of text members, or
// any text file with `*S` records. Symbol names are normalised before they are compared.
#pragma once

#include "schematic/file/fields.h"
#include "schematic/library/reader.h"
#include "schematic/model/sheet.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quastell::schematic {

/// The answer of a library that does not open or has no usable symbol of the name: a search goes on to the next one.
inline constexpr ReadStatus not_in_library = ReadStatus::bad_field;

/// The loaded definition, or else that of the first library of the settings that has one; null when there is none.
const sch_symbol* sym_get(Sheet& sheet, std::string_view name);

/// The same with one library.
const sch_symbol* sym_find_or_load(Sheet& sheet, std::string_view library_name, std::string_view name);

/// The path of a library of the settings, counted from 0. Nothing for an empty place and beyond the last.
std::optional<std::string> lib_path(const Settings& settings, int index);

struct SymbolSource {
    std::unique_ptr<scanner> file;                  ///< null when the file does not open
    std::unique_ptr<library::liblb_handle> archive; ///< null for a text file
};

/// The default extension is .LIB.
SymbolSource lib_open_any(std::string_view library_name);

/// These load the symbol in place of any of its name. After a failure the sheet is as it was.
ReadStatus lib_load_symbol(Sheet& sheet, std::string_view library_name, std::string_view name);
ReadStatus lib_read_symbol(Sheet& sheet, library::liblb_handle& archive, std::string_view name);

} // namespace quastell::schematic

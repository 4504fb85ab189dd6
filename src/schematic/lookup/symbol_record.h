// Compiled symbols, the members of the libraries that svcomp makes from schematics (docs/formats/library.md).
#pragma once

#include "foundation/support/core/bytes.h"
#include "schematic/model/symbol.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quastell::schematic {

/// The extra header of such a library: the version of its records, and where its two string pools begin.
namespace symbol_header {
inline constexpr std::size_t major_version = 0;
inline constexpr std::size_t minor_version = 2;
inline constexpr std::size_t name_pool = 4;
inline constexpr std::size_t value_pool = 8;
inline constexpr std::size_t size = 12;
} // namespace symbol_header

/// An attribute whose texts lie in the string pools.
struct AttributeItem {
    AttributeLayout layout;
    std::size_t name_offset = 0;
    std::size_t value_offset = 0;
};

/// Unlike a draft, a record holds any number of items.
struct lb_symbol_record {
    Size size;
    std::vector<OutlineItem> outline;
    std::vector<SymbolPin> pins;
    std::vector<SymbolArc> arcs;
    std::vector<AttributeItem> attributes;
};

std::string encode_symbol_record(const lb_symbol_record& record);

/// Nothing when the counts ask for more bytes than there are, or a pin is of no known kind or side.
std::optional<lb_symbol_record> decode_symbol_record(ConstBytes member);

} // namespace quastell::schematic

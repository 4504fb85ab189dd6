// The fixed points of a driver file's header, for its readers and for the data compiler (docs/formats/drivers.md).
#pragma once

#include <cstddef>
#include <string_view>

namespace quastell {

constexpr std::string_view driver_mark = "\xCD\x20";
constexpr std::size_t driver_header_size = 256;
constexpr std::size_t driver_description_length = 29;

/// The type letters.
namespace driver_type {
constexpr char pen_plotter = 'P';
constexpr char photoplotter = 'G';
constexpr char printer = 'L';
constexpr char display = 'V';
constexpr char pointer = 'D';
} // namespace driver_type

} // namespace quastell

#include "foundation/app/driver/driver_header.h"

#include "foundation/app/file_names.h"
#include "foundation/support/files/input_file.h"
#include "foundation/support/text/strings.h"

#include <algorithm>
#include <array>

namespace quastell {
namespace {

constexpr std::size_t examined_size = 255;
constexpr std::size_t first_text_byte = 3;

std::string_view from_first_letter(std::string_view bytes) {
    return {std::find_if(bytes.begin(), bytes.end(), is_letter), bytes.end()};
}

} // namespace

std::optional<DriverHeader> drv_read_header(std::string_view directory, std::string_view file_name) {
    auto file = InputFile::open(make_path(file_name, directory), FileMode::binary);
    std::array<char, examined_size> bytes{};
    const std::string_view header(bytes.data(), bytes.size());
    if (!file || file->read(bytes) != bytes.size() || !header.starts_with(driver_mark))
        return std::nullopt;
    const std::string_view from_type = from_first_letter(header.substr(first_text_byte));
    if (from_type.empty())
        return DriverHeader{};
    const std::string_view description = until_nul(from_first_letter(from_type.substr(1)));
    return DriverHeader{from_type.front(), std::string(description.substr(0, driver_description_length))};
}

} // namespace quastell

// What a far call into a driver reaches. A driver's image is data, never machine code: text, up to a NUL or the end
// of the image, in lines of the form
//
//     backend = hpgl
//     resolution = 1016
//
// The first call into a mapped image makes the back end it names, which lives until the mapping ends.
#pragma once

#include "platform/interrupts.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quastell::platform {

/// The `name = value` lines of an image. They come from a file, so a back end checks what it takes.
class DriverFigures {
public:
    explicit DriverFigures(std::string_view image);

    /// Empty when the image has no such line.
    std::string_view text(std::string_view name) const;
    /// Nothing when the line is missing or its value is not a decimal number.
    std::optional<std::int32_t> number(std::string_view name) const;

private:
    std::vector<std::pair<std::string, std::string>> lines_;
};

class DriverBackEnd {
public:
    virtual ~DriverBackEnd() = default;

    /// Serves the operation in AL. Blocks that the registers point to are reached through `far_bytes`.
    virtual void call(REGSET& registers) = 0;
};

/// Gives null for figures that the back end cannot work with.
using BackEndFactory = std::function<std::unique_ptr<DriverBackEnd>(const DriverFigures&)>;

/// A program registers the back ends it can drive before it loads a driver.
void register_back_end(std::string_view name, BackEndFactory factory);

/// Whether the image mapped at this address names a back end that accepts it.
bool driver_answers(FarAddress entry);

} // namespace quastell::platform

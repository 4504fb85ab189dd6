// Checked reading of the figures in a driver's image.
#pragma once

#include "platform/driver_entry.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace quastell::drivers {

/// Every answer is one that was allowed, so a back end can be built from whatever the image holds. It is thrown away
/// unless the figures were `sound`.
class Figures {
public:
    explicit Figures(const platform::DriverFigures& image) : image_(image) {}

    int in_range(std::string_view name, int low, int high) {
        const auto value = image_.number(name);
        return value && *value >= low && *value <= high ? *value : refuse(low);
    }

    int one_of(std::string_view name, std::initializer_list<int> choices) {
        const auto* choice = std::find(choices.begin(), choices.end(), image_.number(name));
        return choice != choices.end() ? *choice : refuse(*choices.begin());
    }

    /// For a figure that may be left out, and then is 0.
    int optional(std::string_view name, int low, int high) {
        return image_.text(name).empty() ? 0 : in_range(name, low, high);
    }

    bool sound() const { return sound_; }

private:
    int refuse(int stand_in) {
        sound_ = false;
        return stand_in;
    }

    const platform::DriverFigures& image_;
    bool sound_ = true;
};

} // namespace quastell::drivers

// Choosing a device driver by its description.
#pragma once

#include "foundation/ui/dialog_result.h"
#include "foundation/ui/window/window.h"

#include <string>
#include <string_view>
#include <vector>

namespace quastell {

struct ListedDriver {
    std::string file_name; ///< without its directory
    std::string description;
};

/// The drivers of one type letter in a directory, sorted by description.
std::vector<ListedDriver> list_drivers(std::string_view directory, char type_letter);

struct DriverChoice {
    DialogResult result = DialogResult::nothing_to_choose;
    ListedDriver driver; ///< empty after Esc
};

/// Keeps the list of the type last asked for, and the position last chosen.
class DriverChooser {
public:
    DriverChoice drv_choose(char type_letter, std::string_view directory, int style, ScreenPosition position);

private:
    char type_letter_ = 0;
    std::vector<ListedDriver> drivers_;
    Window window_;
    int position_ = 0;
};

} // namespace quastell

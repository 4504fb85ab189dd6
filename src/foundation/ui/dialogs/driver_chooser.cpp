#include "foundation/ui/dialogs/driver_chooser.h"

#include "foundation/app/driver/driver_header.h"
#include "foundation/app/file_names.h"
#include "foundation/support/core/integers.h"
#include "foundation/support/files/directory.h"
#include "foundation/ui/widgets/pick_list.h"

#include <algorithm>

namespace quastell {
namespace {

constexpr int tallest_list = 18;

/// Behind those with the same description.
void insert_by_description(std::vector<ListedDriver>& drivers, const ListedDriver& driver) {
    const auto sorts_behind = [&](const ListedDriver& other) { return other.description > driver.description; };
    drivers.insert(std::find_if(drivers.begin(), drivers.end(), sorts_behind), driver);
}

Window open_list_window(std::span<const ListedDriver> drivers, int style, ScreenPosition position) {
    std::size_t width = 0;
    for (const ListedDriver& driver : drivers)
        width = std::max(width, driver.description.size());
    const int height = std::min(to_int(drivers.size()), tallest_list);
    Window window = open_boxed_window({position.row, position.column, height, to_int(width)}, style);
    WNDCSRTR(window.get(), true);
    return window;
}

} // namespace

std::vector<ListedDriver> list_drivers(std::string_view directory, char type_letter) {
    std::vector<ListedDriver> drivers;
    DRSCN scan = DRSCNIST(make_path("*.DRV", directory), attribute_normal);
    while (const std::optional<DRENTRY> entry = scan.DRSCNNEXT())
        if (const auto header = drv_read_header(directory, entry->name); header && header->type == type_letter)
            insert_by_description(drivers, {entry->name, header->description});
    return drivers;
}

DriverChoice DriverChooser::drv_choose(char type_letter, std::string_view directory, int style,
                                       ScreenPosition position) {
    if (type_letter != type_letter_ || drivers_.empty()) {
        drivers_ = list_drivers(directory, type_letter);
        if (drivers_.empty())
            return {};
        type_letter_ = type_letter;
        window_ = open_list_window(drivers_, style, position);
    }
    std::vector<std::string> descriptions;
    for (const ListedDriver& driver : drivers_)
        descriptions.push_back(driver.description);

    PL list = PLIST(window_.get(), items_of(descriptions));
    PLSETPOS(list, 0, std::min(position_, to_int(drivers_.size()) - 1));
    const Pick pick = PLEDIT(list);
    WNDHIDE(window_.get());
    position_ = pick.index;
    return {pick.result, pick.result == DialogResult::escape ? ListedDriver{} : drivers_[to_size(pick.index)]};
}

} // namespace quastell

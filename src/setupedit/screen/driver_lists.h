// The drivers found in the driver directory, kept for as long as that stays the same.
#pragma once

#include "foundation/ui/dialogs/driver_chooser.h"

#include <map>

namespace quastell::setupedit {

/// The parameter that names the directory.
constexpr std::string_view driver_directory = "DRVPATH";

struct DriverList {
    std::vector<ListedDriver> drivers;
    int position = 0; ///< where the bar last stood
};

class DriverLists {
public:
    /// Empty until the caller fills it.
    DriverList& of_type(char type_letter) { return lists_[type_letter]; }

    /// Forgets the lists when they are those of another directory.
    void follow(std::string_view directory) {
        if (directory != directory_)
            lists_.clear();
        directory_ = directory;
    }

private:
    std::string directory_;
    std::map<char, DriverList> lists_;
};

} // namespace quastell::setupedit

// One use of every action word of the two editors: the keys that follow it, and the lines that this gives the file.
#pragma once

#include "support/menu_program.h"

#include <vector>

namespace quastell::test {

struct Use {
    std::string word;
    std::string keys;
    std::string lines;  ///< with '\n' between them
    std::string screen; ///< what the word shows before the keys are typed
};

/// Between them the uses change every parameter. They count on `furnish`, and on a machine without a mouse.
std::vector<Use> pnconfig_uses();
std::vector<Use> svconfig_uses();

/// The directories, drivers and the font that the uses choose.
void furnish(const platform::ScriptedMachine& machine);

/// A driver file that is good for nothing but being listed.
std::string driver_file(char type_letter, std::string_view description);

} // namespace quastell::test

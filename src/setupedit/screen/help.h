// Help files and their viewer. A help file is a library whose members are the topics (docs/formats/help.md).
#pragma once

#include "schematic/library/reader.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quastell::setupedit {

using HelpFile = std::unique_ptr<library::liblb_handle>;

/// Null when the file does not open or is no library.
HelpFile help_open(std::string_view file_name);

/// In place of a topic's number: the topic is found by its name.
constexpr int topic_by_name = -1;

/// Pages through a topic in the active window until Esc. A topic that the file lacks is an empty one.
void help_show(library::liblb_handle& help, int number, std::string_view name = {});

/// The text as lines of at most `columns` characters, which is 1 or more.
std::vector<std::string> help_lines(std::string_view text, std::size_t columns);

} // namespace quastell::setupedit

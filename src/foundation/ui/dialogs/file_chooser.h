// Choosing a file from those that match a pattern.
#pragma once

#include "foundation/ui/dialog_result.h"
#include "foundation/ui/dialogs/dialogs.h"
#include "foundation/ui/startup/palette.h"
#include "foundation/ui/window/window.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quastell {

/// Where a list of files appears. It is less high when there are few.
struct FileListPlace {
    int row = menu_position.row;
    int column = menu_position.column;
    int height = 16;
    int style = list_style;
};

struct FilePick {
    DialogResult result = DialogResult::nothing_to_choose;
    std::string name; ///< without its directory; the one selected at the end, whatever the result
    int position = 0;
};

/// The names of the plain files that match, sorted by character codes.
std::vector<std::string> file_pick_scan(std::string_view pattern);
std::optional<std::string> file_pick_item(std::span<const std::string> names, int index);

/// Lists the matching files in a window of its own, starting at the first name or at a position.
FilePick file_pick(std::string_view pattern, FileListPlace place = {});
FilePick file_pick_at(std::string_view pattern, FileListPlace place, int position);

/// Starts the list at the first of the names that it holds at all, told apart as DOS does, without regard to case, or
/// at its first name; so a list can start at the file in use.
FilePick file_pick_from(std::string_view pattern, std::initializer_list<std::string_view> names,
                        FileListPlace place = {});

/// Lists names under a title in a window of the caller's that has so many rows.
FilePick file_pick_run(WND* window, int height, std::string_view title, std::span<const std::string> names,
                       int position);

struct FileRequest {
    int pattern_question = 0; ///< message numbers
    int name_question = 0;
    std::string path;      ///< the file in use, if any: the dialog starts in its directory
    std::string directory; ///< where it starts otherwise
    std::string extension; ///< with its dot
};

struct FileChoice {
    DialogResult result = DialogResult::escape;
    std::string path;      ///< as in the request unless the result is Enter
    std::string name;      ///< after Enter, the path without its directory
    std::string extension; ///< as in the request unless the result is Enter
};

/// Asks for a pattern and lists the files that match it. Esc on the pattern asks for a name instead.
FileChoice choose_file(Dialogs& dialogs, const FileRequest& request);

} // namespace quastell

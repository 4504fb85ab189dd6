#include "foundation/ui/dialogs/file_chooser.h"

#include "foundation/app/file_names.h"
#include "foundation/support/core/integers.h"
#include "foundation/support/files/directory.h"
#include "foundation/support/text/ascii.h"
#include "foundation/support/text/strings.h"
#include "foundation/ui/widgets/pick_list.h"
#include "foundation/ui/widgets/popup.h"

#include <algorithm>

namespace quastell {
namespace {

/// The list widens for long names, so that they can be told apart.
constexpr int narrowest_list = 15;
constexpr int widest_list = 74;

std::string directory_of(std::string_view path) {
    return std::string(DOSNAMEPART(path).directory);
}

struct NamedPath {
    DialogResult result;
    std::string path;
};

NamedPath pick_matching(Dialogs& dialogs, int question, const std::string& pattern) {
    dialogs.show_msg(question);
    const FilePick pick = file_pick(pattern);
    msg_line_clear();
    return {pick.result, make_path(pick.name, DOSSPLITSPEC(pattern).directory)};
}

NamedPath ask_name(Dialogs& dialogs, int question, std::string directory) {
    const DialogResult result = dialogs.ask_text(question, directory, {.capacity = path_capacity, .append = true});
    return {result, std::string(STRTRIM(directory))};
}

NamedPath ask_path(Dialogs& dialogs, const FileRequest& request) {
    const std::string any_name = "*" + request.extension;
    std::string pattern =
        request.path.empty() ? make_path(any_name, request.directory) : directory_of(request.path) + any_name;
    const DialogResult result = dialogs.ask_text(request.pattern_question, pattern);
    if (result == DialogResult::enter)
        return pick_matching(dialogs, request.name_question, std::string(STRTRIM(pattern)));
    if (result == DialogResult::escape)
        return ask_name(dialogs, request.name_question, directory_of(pattern));
    return {result};
}

/// Where the list holds the first of the names that it holds at all; 0 when it holds none.
int file_pick_position(std::string_view pattern, std::initializer_list<std::string_view> names) {
    const std::vector<std::string> listed = file_pick_scan(pattern);
    for (const std::string_view name : names) {
        const auto same = [name](std::string_view item) { return equal_ignoring_case(item, name); };
        if (const auto found = std::ranges::find_if(listed, same); found != listed.end())
            return static_cast<int>(found - listed.begin());
    }
    return 0;
}

} // namespace

std::vector<std::string> file_pick_scan(std::string_view pattern) {
    std::vector<std::string> names;
    DRSCN scan = DRSCNIST(pattern, attribute_normal);
    while (std::optional<DRENTRY> entry = scan.DRSCNNEXT())
        names.push_back(std::move(entry->name));
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> file_pick_item(std::span<const std::string> names, int index) {
    return items_of(names)(index);
}

FilePick file_pick(std::string_view pattern, FileListPlace place) {
    return file_pick_at(pattern, place, 0);
}

FilePick file_pick_at(std::string_view pattern, FileListPlace place, int position) {
    const std::vector<std::string> names = file_pick_scan(pattern);
    if (names.empty())
        return {.position = position};
    const int count = STRLISTN(names);
    const int height = std::min(count + 1, place.height);
    const int width = std::clamp(STRLISTW(names, count).longest, narrowest_list, widest_list);
    const Window window = open_boxed_window({place.row, place.column, height, width}, place.style);
    WNDCSRTR(window.get(), true);
    return file_pick_run(window.get(), height, STRCENTER(pattern.substr(0, to_size(width - 1)), width), names,
                         position);
}

FilePick file_pick_from(std::string_view pattern, std::initializer_list<std::string_view> names, FileListPlace place) {
    return file_pick_at(pattern, place, file_pick_position(pattern, names));
}

FilePick file_pick_run(WND* window, int height, std::string_view title, std::span<const std::string> names,
                       int position) {
    PL list = PLIST(window, items_of(names), std::string(title));
    position = std::max(std::min(position, STRLISTN(names) - 1), 0);
    PLSETPOS(list, std::max(position - height / 2 + 1, 0), position);
    const Pick pick = PLEDIT(list);
    return {pick.result, file_pick_item(names, pick.index).value_or(""), pick.index};
}

FileChoice choose_file(Dialogs& dialogs, const FileRequest& request) {
    const auto [result, path] = ask_path(dialogs, request);
    if (result != DialogResult::enter)
        return {.result = result, .path = request.path, .extension = request.extension};
    return {.result = result,
            .path = path,
            .name = std::string(file_part(path)),
            .extension = path.empty() ? request.extension : std::string(file_extension(path))};
}

} // namespace quastell

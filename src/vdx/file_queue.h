// The names of the sheets to process, first in, first out. No name is taken twice, so every hierarchy has an end.
#pragma once

#include <functional>
#include <optional>
#include <queue>
#include <set>
#include <string>
#include <string_view>

namespace quastell::vdx {

enum class NamedBy {
    user,        ///< on the command line or in a response file
    parent_sheet ///< which may well be drawn before its sub-sheets are
};

struct file_node {
    std::string name;
    NamedBy named_by = NamedBy::user;
};

class FileQueue {
public:
    /// A name that was queued before is reported and left out.
    void queue_file(std::string_view name, NamedBy named_by);

    /// Names count as they are spelled, those already taken included.
    bool queue_is_new(std::string_view name) const { return !seen_.contains(name); }

    std::optional<file_node> queue_pop();

private:
    std::queue<file_node> waiting_;
    std::set<std::string, std::less<>> seen_;
};

} // namespace quastell::vdx

#include "vdx/subsheets.h"

#include "foundation/support/text/strings.h"

namespace quastell::vdx {
namespace {

constexpr std::string_view subsheet_attribute = "FILE";

/// Without its line end and the blanks before it.
std::optional<std::string_view> next_line(InputFile& model) {
    const std::optional<std::string_view> line = model.read_line();
    return line ? std::optional(STRPWHIT(line->substr(0, line->find('\r')))) : std::nullopt;
}

/// Takes "NAME=value", and tells whether the symbol's further attributes are still of interest.
bool take_attribute(std::string_view text, FileQueue& queue) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return false;
    if (!equal_ignoring_case(STRPWHIT(text.substr(0, equals)), subsheet_attribute))
        return true;

    const std::string_view value = STRPWHIT(text.substr(equals + 1));
    if (const std::string_view name = value.substr(0, value.find('=')); !name.empty())
        queue.queue_file(STRUPPER(name), NamedBy::parent_sheet);
    return false;
}

} // namespace

void queue_subsheets(InputFile& model, FileQueue& queue) {
    bool searching_symbol = false;
    while (const std::optional<std::string_view> line = next_line(model)) {
        if (line->starts_with("*M1")) {
            // The reference is known by its place alone: "S1" looks like an attribute line, and it may be anything.
            next_line(model);
            searching_symbol = true;
        } else if (line->starts_with("*M")) {
            return;
        } else if (line->starts_with('*')) {
            searching_symbol = false;
        } else if (searching_symbol && line->starts_with('S')) {
            searching_symbol = take_attribute(line->substr(1), queue);
        }
    }
}

} // namespace quastell::vdx

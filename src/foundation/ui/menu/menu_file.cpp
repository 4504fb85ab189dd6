/*
 * Parses a menu file into blocks of items and answers lookups on them. The reader skips lines
 * until one starts with the word MENU, takes an id and a count from it, and has read_block consume
 * that many lines, each split at its quotes by read_item. Blocks from several files collect in one
 * list, and searches run from its end so that later definitions win.
 */
#include "foundation/ui/menu/menu_file.h"

#include "foundation/app/file_helpers.h"
#include "foundation/support/core/integers.h"
#include "foundation/support/text/convert.h"
#include "foundation/support/text/strings.h"
#include "foundation/support/video/display.h"
#include "foundation/ui/widgets/list_rows.h"

#include <algorithm>

namespace quastell {
namespace {

constexpr std::string_view word_separators = " ,\t";
constexpr std::string_view quote = "\"";
constexpr std::size_t longest_line = 80;
constexpr int most_items = 6500;

/// Takes the next run of characters between separators off the text.
std::optional<std::string_view> next_piece(std::string_view& text, std::string_view separators) {
    const std::size_t start = text.find_first_not_of(separators);
    if (start == text.npos)
        return std::nullopt;
    const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
    const std::string_view piece = text.substr(start, end - start);
    text.remove_prefix(end);
    return STRTRIM(piece);
}

/// A number too large to hold must not wrap round to one that means something.
int number_in(std::string_view text) {
    const Converted<std::int32_t> number = CVTATOL(text);
    // The largest value fails the limit on items, so an oversized count is reported rather than
    // read as a small one.
    return number.wrapped ? INT32_MAX : number.value;
}

} // namespace

/// The lines of a menu file. One that is too long counts as several.
class MenuTree::Lines {
public:
    explicit Lines(InputFile& file) : file_(file) {}

    std::optional<std::string_view> next() {
        // The file is read again only when the last line is used up. A line of 200 characters
        // comes out as pieces of 80, 80 and 40 and raises the number by 3; an empty line is one
        // empty piece.
        if (rest_.empty()) {
            const std::optional<std::string_view> line = file_.read_line();
            if (!line)
                return std::nullopt;
            rest_ = until_nul(*line);
        }
        const std::string_view piece = rest_.substr(0, longest_line);
        rest_.remove_prefix(piece.size());
        ++number_;
        return piece;
    }

    int number() const { return number_; }

private:
    InputFile& file_;
    std::string_view rest_;
    int number_ = 0;
};

int MenuTree::menu_file_read(std::string_view file_name) {
    errors_ = 0;
    std::optional<FoundFile> found = path_fopen(file_name, FileMode::text);
    if (!found)
        return menu_file_unusable;
    Lines lines(found->file);
    while (std::optional<std::string_view> line = lines.next()) {
        if (next_piece(*line, word_separators) != "MENU")
            continue;
        const int id = number_in(next_piece(*line, word_separators).value_or(""));
        const std::optional<std::string_view> count_text = next_piece(*line, word_separators);
        // A MENU line with no id has no count either, so this one test catches both. It gives up
        // the rest of the file, while an impossible count is only tallied and the search for the
        // next MENU goes on.
        if (!count_text) {
            VDSPSSTD("\nMenu-file error MENU expected (line %d)", lines.number());
            return menu_file_unusable;
        }
        if (const int count = number_in(*count_text); count < 0 || count > most_items)
            menu_error(lines.number(), "Impossible number of items");
        else
            blocks_.push_back(read_block(lines, id, count));
    }
    return found->file.failed() ? menu_file_unusable : errors_;
}

menu_block MenuTree::read_block(Lines& lines, int id, int count) {
    menu_block block{.id = id};
    // A faulty line still uses up one of the count, so the block can end with fewer items than
    // announced, as it also does when the file ends early.
    for (int read = 0; read < count; ++read) {
        const std::optional<std::string_view> line = lines.next();
        if (!line)
            break;
        if (std::optional<menu_item> item = read_item(*line, lines.number()))
            block.items.push_back(std::move(*item));
    }
    return block;
}

std::optional<menu_item> MenuTree::read_item(std::string_view text, int line) {
    const std::optional<std::string_view> label = next_piece(text, quote);
    const std::optional<std::string_view> action = next_piece(text, quote);
    // An action is found only after a label, so testing it alone makes *label valid below. From
    // "Open" 5 "run" come the label Open, the action 5 and the command run.
    if (!action) {
        menu_error(line, label ? "Missing \" or action number" : "Missing menu item");
        return std::nullopt;
    }
    return menu_item{.action = number_in(*action),
                     .text = std::string(*label),
                     .command = std::optional<std::string>(next_piece(text, quote)),
                     .line = line};
}

void MenuTree::menu_error(int line, std::string_view text) {
    VDSPSTR("\n\rError in menu, line %d, %s", line, text);
    ++errors_;
}

const menu_block* MenuTree::menu_find(int id) const {
    // The pointer returned goes into blocks_, so reading another file can invalidate it.
    const auto block = std::find_if(blocks_.rbegin(), blocks_.rend(), [id](const auto& menu) { return menu.id == id; });
    return block != blocks_.rend() ? &*block : nullptr;
}

std::string_view MenuTree::menu_item_label(int id) const {
    if (id == root_menu)
        return "MAIN";
    for (auto block = blocks_.rbegin(); block != blocks_.rend(); ++block)
        for (const menu_item& item : block->items)
            if (item.action == id)
                return item.text;
    return "";
}

std::optional<int> menu_item_by_letter(std::span<const menu_item> items, KBCODE key) {
    for (std::size_t index = 0; index < items.size(); ++index)
        if (has_initial(items[index].text, key))
            return to_int(index);
    return std::nullopt;
}

} // namespace quastell

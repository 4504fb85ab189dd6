#include "vdx/model_stamp.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/files/file_mode.h"
#include "foundation/support/text/convert.h"
#include "foundation/support/text/format.h"

#include <algorithm>
#include <optional>

namespace quastell::vdx {
namespace {

constexpr std::size_t stamp_width = 8;
constexpr std::size_t largest_stamp = 99'999'999;
constexpr int no_model = 0;
constexpr int not_in_order = -1;

constexpr std::string_view header_mark = "*P";
constexpr std::string_view end_marker = "**";
constexpr std::string_view between_words = " \r\n";
constexpr std::size_t nowhere = std::string_view::npos;

/// Takes the word at the front of the text, and the room behind it.
std::string_view take_word(std::string_view& text) {
    const std::string_view word = text.substr(0, text.find_first_of(between_words));
    text.remove_prefix(std::min(text.find_first_not_of(between_words, word.size()), text.size()));
    return word;
}

std::optional<int> number_in(std::string_view word) {
    const Converted<std::int32_t> number = CVTATOL(word);
    return number.is_number() && !number.wrapped ? std::optional(number.value) : std::nullopt;
}

struct StampField {
    schematic::FileVersion version;
    std::size_t offset = 0;
    std::string_view text;
};

/// The word behind the version, whatever it holds.
std::optional<StampField> find_model_stamp(std::string_view contents) {
    std::string_view rest = contents.substr(std::min(contents.find(header_mark), contents.size()));
    take_word(rest); // the record's mark
    take_word(rest); // the tag
    const std::optional<int> major = number_in(take_word(rest));
    const std::optional<int> minor = number_in(take_word(rest));
    if (!major || !minor)
        return std::nullopt;
    const std::size_t offset = contents.size() - rest.size();
    return StampField{{*major, *minor}, offset, take_word(rest)};
}

/// A field of another width has no room for an offset, or would keep digits that are not the offset's.
int read_stamp(const StampField& field) {
    return field.text.size() == stamp_width ? number_in(field.text).value_or(not_in_order) : not_in_order;
}

/// The offset behind the end marker. A star behind that may be a record, which the model must not overwrite.
std::optional<std::size_t> end_of_drawing(std::string_view contents, const StampField& field) {
    const std::size_t last_star = contents.rfind('*');
    if (last_star == nowhere || last_star < field.offset || !contents.substr(0, last_star + 1).ends_with(end_marker))
        return std::nullopt;
    return last_star + 1;
}

} // namespace

std::string with_final_line_end(std::string contents) {
    constexpr std::string_view line_end = "\r\n";
    const std::size_t last = contents.find_last_not_of(end_of_text_mark);
    if (last != nowhere && contents[last] != '\n')
        contents.replace(last + 1, line_end.size(), line_end);
    return contents;
}

model_stamp read_model_stamp(std::string_view contents) {
    const std::optional<StampField> field = find_model_stamp(contents);
    if (!field)
        return {ModelState::not_ok};
    if (field->version == schematic::first_version)
        return {ModelState::too_old};

    const int stamp = read_stamp(*field);
    if (stamp == not_in_order)
        return {ModelState::not_ok};
    if (stamp != no_model)
        return {ModelState::up_to_date, field->version, field->offset, to_size(stamp)};

    const std::optional<std::size_t> model_offset = end_of_drawing(contents, *field);
    if (!model_offset || *model_offset > largest_stamp)
        return {ModelState::not_ok};
    return {ModelState::to_be_written, field->version, field->offset, *model_offset};
}

void write_stamp(std::string& contents, const model_stamp& stamp) {
    contents.replace(stamp.field_offset, stamp_width, format_data("%08ld", to_int(stamp.model_offset)));
}

} // namespace quastell::vdx

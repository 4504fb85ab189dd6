/*
 * Keeps the current values beside the fixed rows that describe them, and judges what may be
 * stored. What the user enters is normalised and marks the row as entered and the table as
 * unsaved; what comes from the setup file skips those steps. The value, the default, the traits
 * and the entered mark together decide later which rows need a line in the file.
 */
#include "setupedit/file/parameters.h"

#include "foundation/app/tokens.h"
#include "foundation/support/text/convert.h"
#include "foundation/support/text/strings.h"

#include <algorithm>

namespace quastell::setupedit {
namespace {

bool is_path(const setup_param& row) {
    return (row.traits & path) != 0;
}

/// The programs that read the file end a value at ';' and '=', and the whole file at Ctrl-Z and FFh.
bool ends_value(char c) {
    return c == ';' || c == '=' || c == '\xFF' || code_of(c) < ' ';
}

} // namespace

std::optional<ValueFault> value_fault(const setup_param& row, std::string_view text) {
    text = STRTRIM(text);
    // An empty value could not be kept where the default is not empty: a line without a value is
    // read as faulty, and a missing line brings the default back.
    if (text.empty() && !row.default_value.empty())
        return ValueFault::empty;
    if (std::any_of(text.begin(), text.end(), ends_value))
        return ValueFault::has_separator;
    if (is_path(row) && text.find(' ') != text.npos)
        return ValueFault::has_blank;
    // A path of 68 characters passes and one of 69 is refused. Other values get no fault for their
    // length, because cfg_take_value cuts them.
    if (is_path(row) && text.size() > longest_value)
        return ValueFault::too_long;
    return std::nullopt;
}

// The rows are not copied and must outlive the table. Each gets one setting in the same order, so
// an index fits both.
ParameterTable::ParameterTable(std::span<const setup_param> rows) : rows_(rows) {
    for (const setup_param& row : rows)
        settings_.push_back({std::string(row.default_value)});
}

std::optional<std::size_t> ParameterTable::cfg_find_param(std::string_view name) const {
    for (std::size_t index = 0; index < rows_.size(); ++index)
        if (STREQUAL(rows_[index].name, name))
            return index;
    return std::nullopt;
}

const setup_param& ParameterTable::row(std::string_view name) const {
    return rows_[index_for("Fnddescrip", name)];
}

const std::string& ParameterTable::Fndvalue(std::string_view name) const {
    return settings_[index_for("Fndvalue", name)].value;
}

std::int32_t ParameterTable::cfg_get_number(std::string_view name) const {
    return CVTATOL(Fndvalue(name)).value;
}

void ParameterTable::cfg_set_value(std::string_view name, std::string_view text) {
    if (const std::optional<std::size_t> index = cfg_find_param(name)) {
        cfg_take_value(name, blank_to_underscore(STRTRIM(text)));
        settings_[*index].entered = true;
        // This happens even if the text equals the old value, so confirming a value counts as a
        // change.
        saved_ = false;
    }
}

void ParameterTable::cfg_take_value(std::string_view name, std::string_view value) {
    if (const std::optional<std::size_t> index = cfg_find_param(name))
        settings_[*index].value = is_path(rows_[*index]) ? value : value.substr(0, longest_value);
}

bool ParameterTable::needs_line(std::size_t index, bool has_line) const {
    const setup_param& row = rows_[index];
    const Setting& setting = settings_[index];
    if (!STREQUAL(setting.value, row.default_value))
        return true;
    // At its default such a row keeps a line it has, but gains a new one only if the user entered
    // the value.
    return (row.traits & written_at_default) != 0 && (has_line || setting.entered);
}

std::size_t ParameterTable::index_for(std::string_view lookup, std::string_view name) const {
    if (const std::optional<std::size_t> index = cfg_find_param(name))
        return *index;
    throw UnknownParameter{lookup};
}

std::uint32_t layer_set_mask(std::string_view text) {
    std::uint32_t mask = 0;
    for (std::size_t place = 0; place < layer_count; ++place)
        mask = mask * 2 + (place < text.size() && text[place] == '+');
    return mask;
}

std::string layer_set_text(std::uint32_t mask) {
    std::string text;
    for (int bit = layer_count - 1; bit >= 0; --bit)
        text += (mask >> bit & 1) != 0 ? '+' : '-';
    return text;
}

} // namespace quastell::setupedit

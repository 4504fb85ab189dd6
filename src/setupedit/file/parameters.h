// The settings of a setup file: what each is, what it holds at the moment, and what it may be given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quastell::setupedit {

constexpr std::size_t longest_value = 68;

enum ParameterTraits : int {
    plain = 0,
    /// It names a file or a directory, and would name another one if it were cut or its blanks were replaced.
    path = 1,
    /// A program that reads it has another default than the editor, so a missing line does not say the same.
    written_at_default = 2,
};

struct setup_param {
    std::string_view name;
    std::string_view default_value;
    int group = 0;       ///< the page that lists it
    int description = 0; ///< a message number
    int traits = plain;
};

/// Thrown for a name that no row has: a fault of the program's tables.
struct UnknownParameter {
    std::string_view lookup;
};

enum class ValueFault { too_long, has_blank, has_separator, empty };

/// Why a setup file could not hold the text as the value of that row.
std::optional<ValueFault> value_fault(const setup_param& row, std::string_view text);

/// The current values of a program's parameters, which start as their defaults.
class ParameterTable {
public:
    explicit ParameterTable(std::span<const setup_param> rows);

    std::span<const setup_param> rows() const { return rows_; }
    std::optional<std::size_t> cfg_find_param(std::string_view name) const;

    // These throw UnknownParameter.
    const setup_param& row(std::string_view name) const;
    const std::string& Fndvalue(std::string_view name) const;
    std::int32_t cfg_get_number(std::string_view name) const;

    /// Stores what the user has entered, trimmed and with '_' for its blanks. An unknown name changes nothing.
    void cfg_set_value(std::string_view name, std::string_view text);

    /// Stores what the setup file says, which leaves the table as saved as it was.
    void cfg_take_value(std::string_view name, std::string_view value);

    /// Whether the setup file must have a line for the row, given whether it has one so far.
    bool needs_line(std::size_t index, bool has_line) const;

    bool is_saved() const { return saved_; }
    void mark_saved() { saved_ = true; }

private:
    struct Setting {
        std::string value;
        bool entered = false;
    };

    std::size_t index_for(std::string_view lookup, std::string_view name) const;

    std::span<const setup_param> rows_;
    std::vector<Setting> settings_;
    bool saved_ = true;
};

constexpr int layer_count = 32;

/// A set of layers is written as 32 signs, '+' for a layer that is in it. Layer 1 is the last sign and bit 0.
std::uint32_t layer_set_mask(std::string_view text);
std::string layer_set_text(std::uint32_t mask);

} // namespace quastell::setupedit

// Names that carry a number, such as the references R12, U3A and U1/2 or the output file board.p0.
#pragma once

#include <string>
#include <string_view>

namespace quastell {

struct SplitName {
    std::string head;
    std::string tail;
    bool operator==(const SplitName&) const = default;
};

struct NameParts {
    std::string text;
    std::string number;
    bool operator==(const NameParts&) const = default;
};

/// The tail is the trailing run of digits and white space, the head what stands before it.
SplitName split_number_suffix(std::string_view text);

/// Takes the gate letter off a name like R1A; the tail is that letter, or empty when the name has none.
SplitName name_cut_letter(std::string_view name);

/// Splits before the number that ends the name (R|12, U|1/2, A|1B), padding that tail with blanks so that numbers
/// behind equal heads line up. Any other name is split behind its leading digits (12|A, |ABC).
SplitName name_split(std::string_view name);

/// Tells which half of a split name is its number; that half may be empty.
NameParts name_parts(const SplitName& name);

/// Adds to the number, as an unsigned 16-bit value, dropping a gate letter or '/' part behind it.
/// A name without a number gets one appended.
[[nodiscard]] std::string name_add(std::string_view name, int amount);
[[nodiscard]] std::string name_next(std::string_view name);

/// Natural order (R2, R10, R10A): below, at or above 0 as `a` sorts before, with or after `b`.
int name_compare(std::string_view a, std::string_view b);

} // namespace quastell

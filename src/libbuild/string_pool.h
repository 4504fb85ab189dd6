// A run of NUL-ended strings that 16-bit offsets can address, with an index that finds a string at once.
#pragma once

#include "foundation/support/core/type_word.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quastell::libbuild {

/// No text may hold a NUL. An operation that gives nothing has changed nothing.
class string_pool {
public:
    static constexpr std::size_t most_bytes = 65'534;
    /// In place of an index: behind the last string.
    static constexpr int at_end = -1;

    /// The capacity is only what it starts with.
    explicit string_pool(std::size_t capacity) { block_.reserve(capacity); }

    int count() const;
    std::size_t sg_used() const { return sg_copy().size(); }
    /// The bytes in use. This view, like that of `sg_nth`, holds until the pool changes.
    std::string_view sg_copy() const;

    std::optional<std::string_view> sg_nth(int index) const;
    /// Where a string that exists begins.
    std::size_t offset_of(int index) const;

    /// The index of the first such string.
    std::optional<int> sg_find(std::string_view text) const;
    std::optional<int> sg_find_nocase(std::string_view text) const;

    /// Replaces the string of that index, or appends when there is none, and gives the index. Nothing when the pool
    /// would outgrow `most_bytes`.
    std::optional<int> sg_put(std::string_view text, int index);

    /// Gives the number of strings that are left.
    int sg_delete(int index);

    std::optional<int> pool_find_add(std::string_view text);

private:
    struct TextHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    void verify(int line = __builtin_LINE()) const { ADTVER(type_word_, ObjectType::string_pool, "strgiant", line); }
    void note_string(std::size_t offset);
    void index_anew();

    TypeWord type_word_{ObjectType::string_pool};
    std::string block_;
    std::vector<std::size_t> offsets_;
    std::unordered_map<std::string, int, TextHash, std::equal_to<>> first_index_;
};

inline string_pool sg_create(std::size_t capacity) {
    return string_pool(capacity);
}

} // namespace quastell::libbuild

/*
 * Keeps strings back to back in one block, with a list of their offsets and a map from each text
 * to its lowest index. The three must stay in step. Appending, or deleting the last string,
 * adjusts them in place; any other change moves later strings, so offsets and map are built again
 * from the block.
 */
#include "libbuild/string_pool.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/text/strings.h"

namespace quastell::libbuild {

int string_pool::count() const {
    verify();
    return to_int(offsets_.size());
}

std::string_view string_pool::sg_copy() const {
    verify();
    return block_;
}

std::optional<std::string_view> string_pool::sg_nth(int index) const {
    if (index < 0 || index >= count())
        return std::nullopt;
    return until_nul(sg_copy().substr(offset_of(index)));
}

std::size_t string_pool::offset_of(int index) const {
    return offsets_[to_size(index)];
}

std::optional<int> string_pool::sg_find(std::string_view text) const {
    verify();
    const auto found = first_index_.find(text);
    return found != first_index_.end() ? std::optional(found->second) : std::nullopt;
}

std::optional<int> string_pool::sg_find_nocase(std::string_view text) const {
    for (int index = 0; const std::optional<std::string_view> candidate = sg_nth(index); ++index)
        if (equal_ignoring_case(*candidate, text))
            return index;
    return std::nullopt;
}

std::optional<int> string_pool::sg_put(std::string_view text, int index) {
    // `at_end` is -1, for which `sg_nth` gives nothing, so it leads to the append below, as does
    // an index past the end.
    if (const std::optional<std::string_view> old_text = sg_nth(index)) {
        // The old NUL stays in place, so only the two lengths count.
        if (sg_used() - old_text->size() + text.size() > most_bytes)
            return std::nullopt;
        block_.replace(offset_of(index), old_text->size(), text);
        index_anew();
        return index;
    }
    const std::size_t offset = sg_used();
    // One byte more for the NUL: with 65,530 bytes in use a text of 3 still fits, one of 4 does
    // not.
    if (offset + text.size() + 1 > most_bytes)
        return std::nullopt;
    block_.append(text).push_back('\0');
    note_string(offset);
    return count() - 1;
}

int string_pool::sg_delete(int index) {
    const std::optional<std::string_view> text = sg_nth(index);
    if (!text)
        return count();
    if (index < count() - 1) {
        block_.erase(offset_of(index), text->size() + 1);
        index_anew();
        return count();
    }
    // The last string moves no other, so taking it back is cheap.
    if (sg_find(*text) == index)
        first_index_.erase(std::string(*text));
    // Comes after the map entry is erased, because `text` is a view into the block that shrinks
    // here.
    block_.resize(offset_of(index));
    offsets_.pop_back();
    return count();
}

std::optional<int> string_pool::pool_find_add(std::string_view text) {
    const std::optional<int> index = sg_find(text);
    return index ? index : sg_put(text, at_end);
}

void string_pool::note_string(std::size_t offset) {
    // `emplace` leaves an existing entry alone, so a duplicate keeps its first index. `count()` is
    // the new string's index only until the offset is added.
    first_index_.emplace(until_nul(sg_copy().substr(offset)), count());
    offsets_.push_back(offset);
}

void string_pool::index_anew() {
    offsets_.clear();
    first_index_.clear();
    // The block "a", NUL, "bc", NUL gives the offsets 0 and 2.
    for (std::size_t offset = 0; offset < block_.size(); offset = block_.find('\0', offset) + 1)
        note_string(offset);
}

} // namespace quastell::libbuild

// A quicksort whose use of the stack is bounded whatever the order of its input.
#pragma once

#include "foundation/support/video/standard_output.h"

#include <algorithm>
#include <span>

namespace quastell::library {

inline constexpr int deepest_sort = 200;

namespace detail {

template <class Record, class Compare>
void sort_range(std::span<Record> range, const Compare& compare, int depth) {
    if (range.size() > 1 && depth > deepest_sort) {
        VDSPSSTD("\n\r *** Error in Qsort, recursion > %u ", deepest_sort);
        return;
    }
    while (range.size() > 1) {
        const Record pivot = range[range.size() / 2];
        const auto is_smaller = [&](const Record& record) { return compare(record, pivot) < 0; };
        const auto is_equal = [&](const Record& record) { return compare(record, pivot) == 0; };
        const auto first_equal = std::partition(range.begin(), range.end(), is_smaller);
        const auto first_larger = std::partition(first_equal, range.end(), is_equal);
        sort_range(std::span(range.begin(), first_equal), compare, depth + 1);
        range = std::span(first_larger, range.end());
    }
}

} // namespace detail

/// `compare(a, b)` is below, at or above 0 as `a` belongs before, with or behind `b`. A range that lies more than
/// `deepest_sort` levels deep is reported on standard output and left as it is; no record is lost.
template <class Record, class Compare>
void depth_qsort(std::span<Record> records, const Compare& compare) {
    detail::sort_range(records, compare, 1);
}

} // namespace quastell::library

/*
 * Hands out net numbers by counting up, and closes the gaps once the count reaches the limit.
 * Renumbering replaces each number by its rank among those in use, so traces that shared a number
 * still do.
 */
#include "schematic/nets/net_numbers.h"

#include "foundation/support/core/errors.h"

#include <algorithm>
#include <vector>

namespace quastell::schematic {
namespace {

/// Ascending, and each once.
std::vector<int> numbers_in_use(TraceStore& traces) {
    std::vector<int> numbers;
    traces.trc_walk(TraceClass::connection, all_kinds, [&](const trace& connection) {
        numbers.push_back(connection.data_word());
        return true;
    });
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

} // namespace

int net_new_number(Sheet& sheet) {
    if (sheet.next_net_number >= net_number_limit)
        net_renumber(sheet);
    // Renumbering may leave the count at or above the limit. Numbers up to 65535 are then still
    // drawn, and the error comes at 65536.
    if (sheet.next_net_number >= possible_net_numbers)
        SYLONGJMP(error_out_of_memory);
    return sheet.next_net_number++;
}

int net_give_back(Sheet& sheet) {
    // From a next number of 5 this goes back to 4 and returns 3; at 0 nothing changes.
    net_set_next(sheet, net_last(sheet));
    return net_last(sheet);
}

void net_renumber(Sheet& sheet) {
    const std::vector<int> numbers = numbers_in_use(sheet.traces);
    sheet.traces.trc_walk(TraceClass::connection, all_kinds, [&](trace& connection) {
        // With 3, 7 and 20 in use, 7 is found at index 1 and becomes 1, and the next number is 3.
        const auto place = std::lower_bound(numbers.begin(), numbers.end(), connection.data_word());
        connection.set_data_word(static_cast<int>(place - numbers.begin()));
        return true;
    });
    net_set_next(sheet, std::max(static_cast<int>(numbers.size()), 1));
}

} // namespace quastell::schematic

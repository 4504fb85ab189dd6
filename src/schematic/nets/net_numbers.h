// Net numbers. A sheet keeps no net objects: a net is the wires and buses that carry one number in their data word.
#pragma once

#include "schematic/model/sheet.h"

namespace quastell::schematic {

/// The numbers below this are handed out.
inline constexpr int net_number_limit = 65000;

/// A data word has room for this many different numbers.
inline constexpr int possible_net_numbers = 1 << 16;

inline int net_set_next(Sheet& sheet, int number) {
    return sheet.next_net_number = number;
}

inline void net_reset(Sheet& sheet) {
    net_set_next(sheet, 0);
}

/// The number that was drawn last; 0 before the first.
inline int net_last(const Sheet& sheet) {
    return sheet.next_net_number > 0 ? sheet.next_net_number - 1 : 0;
}

inline bool net_is_last(const Sheet& sheet, int net) {
    return net == net_last(sheet);
}

/// Draws a number. At the limit `net_renumber` makes room first, which outdates every number that the caller holds.
/// A sheet that was just loaded needs a `net_renumber` before the first one is drawn.
int net_new_number(Sheet& sheet);

/// Takes back the number drawn last, and gives the new `net_last`.
int net_give_back(Sheet& sheet);

/// Numbers the nets from 0 without gaps, keeping their order. The next new number is the first free one, and never 0.
void net_renumber(Sheet& sheet);

} // namespace quastell::schematic

/*
 * Times scvipf on three kinds of generated sheet, each written as big.sch, so that a single Run
 * serves all the cases.
 */
#include "cases.h"
#include "sheets.h"

namespace quastell::bench {

Cases scvipf_cases() {
    const Run convert{{"scvipf", "big"}};
    return {
        {"scvipf: 1,000 parts of 14 pins, 10,000 wires", 1'000, write_sheet, convert, 0.15, 16},
        {"scvipf: the same, 15,000 attributes of their own", 1'000, write_sheet_with_own_pin_numbers, convert, 0.15,
         16},
        {"scvipf: one net of 10,000 all-angle wires", 10'000, write_zigzag_sheet, convert, 0.15, 16},
    };
}

} // namespace quastell::bench

/*
 * Times vdx on the sheet of parts that scvipf also converts.
 */
#include "cases.h"
#include "sheets.h"

namespace quastell::bench {

Cases vdx_cases() {
    return {{"vdx: 1,000 parts of 14 pins, half open, 10,000 wires", 1'000, write_sheet, {{"vdx", "big"}}, 0.15, 16}};
}

} // namespace quastell::bench

// Large schematics for the benchmarks. Each function writes big.sch and a SCAVO.SET that finds it.
#pragma once

namespace quastell::bench {

/// Parts of 14 pins, half of them open, with ten wires for each part.
void write_sheet(int parts);

/// The same with every pin number stored in its part, which nearly fills the memory pool at 1,000 parts.
void write_sheet_with_own_pin_numbers(int parts);

/// One net of all-angle wires, end to end. No index holds those.
void write_zigzag_sheet(int wires);

} // namespace quastell::bench

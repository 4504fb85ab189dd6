// Reads the netlist of a board (docs/formats/netlist.md), and writes it with the largest nets first.
#pragma once

#include "foundation/app/scanner.h"
#include "foundation/support/files/output_file.h"

#include <optional>
#include <string>
#include <vector>

namespace quastell::mivosk {

struct net_record {
    std::string name;
    std::string pins; ///< in the order read, each ended by a comma, which no pin name holds
    std::size_t pin_count = 0;
};

using Nets = std::vector<net_record>;

/// Copies the lines before the first net, and leaves the scanner behind that net's '*'.
void net_copy_header(scanner& source, OutputFile& output);

/// The nets that follow the header; one without pins gets a warning. Nothing when the data breaks off before the end
/// of the netlist: `scan_end` tells why.
std::optional<Nets> net_load(scanner& source);

/// By falling pin count, equal nets in the order read, and then the end line. Nets without pins are left out.
void net_write_sorted(const Nets& nets, OutputFile& output);

} // namespace quastell::mivosk

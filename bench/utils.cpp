/*
 * Generates text inputs for mivosk, drell and pkgcheck, and times each program at two sizes. Every
 * value follows from an index, so a size always gives the same bytes. The input for drell reuses
 * write_packages, which gives it as many package records as components.
 */
#include "cases.h"

namespace quastell::bench {
namespace {

using std::to_string;

/// Scatters consecutive numbers over the range, so that no input comes in a convenient order.
int scattered(int index, int range) {
    // The product would overflow an int from index 271,182 on. While the range is not a multiple
    // of this prime, indexes below it give distinct numbers: for 20,000 they begin 0, 7919, 15838,
    // 3757.
    constexpr long long prime = 7919;
    return static_cast<int>(index * prime % range);
}

/// Nets of 1 to 19 pins, 10 on average.
void write_netlist(int nets) {
    std::string text = "Generated netlist\r\n";
    for (int net = 0; net < nets; ++net) {
        text += "* NET" + to_string(net) + "\r\n";
        // The remainder is 0 to 18 and the comparison includes it, so no net is empty: net 0 gets
        // one pin and net 1 gets 16.
        for (int pin = 0; pin <= scattered(net, 19); ++pin)
            text += 'U' + to_string(scattered(net + pin, nets)) + '-' + to_string(pin + 1) + ", ";
        text += "\r\n";
    }
    write_file("board.net", text + "+++++ End of List +++++\r\n");
}

void write_packages(int records) {
    std::string text;
    for (int record = 0; record < records; ++record) {
        const std::string number = to_string(record);
        text += "74LS" + number + "(TTL),74HC" + number + ":DIP" + number + "\r\n";
        text += "(G A 1,2,3)(G B 4,5,6)\r\n(G C 9,10,8)(G D 12,13,11);\r\n";
    }
    write_file("PKG.DAT", text);
}

// Each component's 74hc name has its record among the packages, though there in capitals and at
// another position in the file.
void write_placement_and_packages(int components) {
    std::string text = "* Generated placement\r\n";
    for (int component = 0; component < components; ++component)
        text += 'U' + to_string(component) + ",74hc" + to_string(scattered(component, components)) + ",no_shp," +
                to_string(component % 60'000) + ',' + to_string(scattered(component, 60'000)) + ",90.00;\r\n";
    write_file("board.plc", text);
    write_file("PELOR.SET", "PACKAGE = PKG.DAT\r\n");
    write_file("$PKG.DAT", "");
    write_packages(components);
}

} // namespace

// No memory limit is given, so only time and growth count.
Cases utils_cases() {
    const Run mivosk = {{"mivosk", "board"}};
    const Run drell = {{"drell", "board"}};
    const Run pkgcheck = {{"pkgcheck", "PKG.DAT"}};
    return {
        {"mivosk: 20,000 nets, 200,000 pins", 20'000, write_netlist, mivosk, 0.2},
        {"mivosk: 200,000 nets, 2,000,000 pins", 200'000, write_netlist, mivosk, 2.0},
        {"drell: 5,000 components and package records", 5'000, write_placement_and_packages, drell, 0.1},
        {"drell: 50,000 components and package records", 50'000, write_placement_and_packages, drell, 1.0},
        {"pkgcheck: 20,000 records", 20'000, write_packages, pkgcheck, 0.2},
        {"pkgcheck: 200,000 records", 200'000, write_packages, pkgcheck, 2.0},
    };
}

} // namespace quastell::bench

#include "cases.h"

namespace quastell::bench {
namespace {

using std::to_string;

constexpr int pins_per_side = 7;
constexpr int pin_pitch = 50;
constexpr int parts_per_row = 40;
constexpr int cell_size = 560;

std::string fields(std::initializer_list<int> numbers) {
    std::string text;
    for (const int number : numbers)
        text += to_string(number) + ' ';
    return text;
}

/// 200 by 400, with seven numbered pins on the left and seven on the right.
std::string dual_inline_symbol() {
    std::string pins, attributes;
    for (int pin = 0; pin < 2 * pins_per_side; ++pin) {
        const bool left = pin < pins_per_side;
        const int y = (pin % pins_per_side + 1) * pin_pitch;
        const int end_x = left ? 0 : 200;
        pins += std::string(pin > 0 ? ",\r\n" : "") + (left ? "0,2,50," : "0,0,150,") + to_string(y);
        attributes += fields({end_x, y, end_x, y, 20, 3, 128}) + "#=" + to_string(pin + 1) + "\r\n";
    }
    return "*SDIP14\r\n200 400\r\n50,0,150,0,150,400,50,400,50,0;\r\n" + pins + ";\r\n;\r\n" + attributes +
           "50 0 100 200 35 4 128 REFDES=U?\r\n50 400 100 200 35 4 128 DEVICE=74HC00\r\n;\r\n";
}

/// A wire from each pin on the right, and three more that make four of them one net. The left pins stay open.
std::string wires_of_part(int x, int y, int first_net) {
    constexpr int joined = 3;
    std::string text;
    for (int pin = 0; pin < pins_per_side; ++pin) {
        const int pin_y = y + (pin + 1) * pin_pitch;
        const int net = first_net + (pin <= joined ? 0 : pin);
        text += "*LV 1 " + fields({x + 200, pin_y, x + 400, pin_y, net, 0}) + "3\r\n";
        if (pin < joined)
            text += "*LV 1 " + fields({x + 400, pin_y, x + 400, pin_y + pin_pitch, net, 0}) + "3\r\n";
    }
    return text;
}

void write_sheet(int parts) {
    std::string components, wires;
    for (int part = 0; part < parts; ++part) {
        const int x = (part % parts_per_row - parts_per_row / 2) * cell_size;
        const int y = part / parts_per_row * cell_size - 7500;
        components +=
            "*C " + fields({x, y, 0}) + "DIP14\r\n50 0 100 200 35 4 128 REFDES=U" + to_string(part) + "\r\n;\r\n";
        wires += wires_of_part(x, y, part * pins_per_side);
    }
    write_file("SCAVO.SET", "SCHPATH = .\r\n");
    write_file("big.sch", "*P SCV\r\n1 10 00000000\r\n-11693, -8267, 11693, 8268, 50;\r\n" + dual_inline_symbol() +
                              components + wires + "\r\n**\r\n");
}

} // namespace

Cases vdx_cases() {
    return {{"vdx: 1,000 parts of 14 pins, half open, 10,000 wires", 1'000, write_sheet, {{"vdx", "big"}}, 0.15, 16}};
}

} // namespace quastell::bench

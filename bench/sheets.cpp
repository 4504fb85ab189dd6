/*
 * Builds schematics as text and writes them, with their settings file, into the current directory.
 * The two sheets of parts share write_parts, which places copies of one symbol and wires them;
 * symbol, pin numbers and wires use the same pin constants, so the wires start exactly at the
 * pins. The zigzag sheet has wires alone. Both ways end in write_files, which adds the opening and
 * closing records.
 */
#include "sheets.h"

#include "harness.h"

namespace quastell::bench {
namespace {

using std::to_string;

constexpr int pins_per_side = 7;
constexpr int pin_pitch = 50;
constexpr int parts_per_row = 40;
// A part is 200 wide and its wires reach 200 further, which leaves 160 before the next part.
constexpr int cell_size = 560;

std::string fields(std::initializer_list<int> numbers) {
    std::string text;
    for (const int number : numbers)
        text += to_string(number) + ' ';
    return text;
}

std::string pin_numbers() {
    std::string lines;
    for (int pin = 0; pin < 2 * pins_per_side; ++pin) {
        const int x = pin < pins_per_side ? 0 : 200;
        const int y = (pin % pins_per_side + 1) * pin_pitch;
        lines += fields({x, y, x, y, 20, 3, 128}) + "#=" + to_string(pin + 1) + "\r\n";
    }
    return lines;
}

/// 200 by 400, with seven numbered pins on the left and seven on the right.
std::string dual_inline_symbol() {
    std::string pins;
    for (int pin = 0; pin < 2 * pins_per_side; ++pin) {
        const bool left = pin < pins_per_side;
        const int y = (pin % pins_per_side + 1) * pin_pitch;
        pins += std::string(pin > 0 ? ",\r\n" : "") + (left ? "0,2,50," : "0,0,150,") + to_string(y);
    }
    return "*SDIP14\r\n200 400\r\n50,0,150,0,150,400,50,400,50,0;\r\n" + pins + ";\r\n;\r\n" + pin_numbers() +
           "50 0 100 200 35 4 128 REFDES=U?\r\n50 400 100 200 35 4 128 DEVICE=74HC00\r\n;\r\n";
}

/// A wire from each pin on the right, and three more that make four of them one net. The left pins stay open.
std::string wires_of_part(int x, int y, int first_net) {
    constexpr int joined = 3;
    std::string text;
    for (int pin = 0; pin < pins_per_side; ++pin) {
        const int pin_y = y + (pin + 1) * pin_pitch;
        // Pins 0 to 3 share the first number and the others add their own index. With seven
        // numbers set aside for each part, part 2 uses 14, 18, 19 and 20, and no two parts share a
        // net.
        const int net = first_net + (pin <= joined ? 0 : pin);
        text += "*LV 1 " + fields({x + 200, pin_y, x + 400, pin_y, net, 0}) + "3\r\n";
        if (pin < joined)
            text += "*LV 1 " + fields({x + 400, pin_y, x + 400, pin_y + pin_pitch, net, 0}) + "3\r\n";
    }
    return text;
}

void write_files(const std::string& records) {
    write_file("SCAVO.SET", "SCHPATH = .\r\n");
    write_file("big.sch", "*P SCV\r\n1 10 00000000\r\n-11693, -8267, 11693, 8268, 50;\r\n" + records + "\r\n**\r\n");
}

void write_parts(int parts, const std::string& own_attributes) {
    std::string components, wires;
    for (int part = 0; part < parts; ++part) {
        // Columns run from -20 to 19 around the middle of the sheet. 1,000 parts fill 25 rows, the
        // last at y = 5940, so its parts end at 6340, inside the sheet's 8268.
        const int x = (part % parts_per_row - parts_per_row / 2) * cell_size;
        const int y = part / parts_per_row * cell_size - 7500;
        components += "*C " + fields({x, y, 0}) + "DIP14\r\n50 0 100 200 35 4 128 REFDES=U" + to_string(part) + "\r\n" +
                      own_attributes + ";\r\n";
        wires += wires_of_part(x, y, part * pins_per_side);
    }
    write_files(dual_inline_symbol() + components + wires);
}

} // namespace

void write_sheet(int parts) {
    write_parts(parts, "");
}

void write_sheet_with_own_pin_numbers(int parts) {
    write_parts(parts, pin_numbers());
}

void write_zigzag_sheet(int wires) {
    constexpr int wires_per_row = 200;
    // Odd rows run backwards, so the chain turns at the end of a row without a jump: corner 199 is
    // at x = 9900, corner 200 at 10000 one row on, and corner 201 at 9900 again.
    const auto corner = [](int n) {
        const int row = n / wires_per_row;
        const int step = row % 2 == 0 ? n % wires_per_row : wires_per_row - n % wires_per_row;
        return fields({step * 100 - 10'000, row * 200 + n % 2 * 30 - 7500});
    };
    std::string records;
    for (int wire = 0; wire < wires; ++wire)
        records += "*LV 1 " + corner(wire) + corner(wire + 1) + "0 0 3\r\n";
    write_files(records);
}

} // namespace quastell::bench

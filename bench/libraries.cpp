#include "cases.h"

namespace quastell::bench {
namespace {

constexpr int attributes_per_symbol = 20;

/// One value is the symbol's own, and the others recur, as pin numbers and package names do.
std::string symbol(int number) {
    const std::string name = "P" + std::to_string(number);
    std::string text = "*S" + name +
                       "\r\n200 400\r\n50,0,150,0,150,400,50,400,50,0;\r\n"
                       "0,2,50,100,\r\n0,2,50,300,\r\n1,0,150,200;\r\n100,400,20,11520,11520,4,0,0;\r\n"
                       "100 420 100 200 35 4 129 DEVICE=" +
                       name + "\r\n";
    for (int line = 1; line < attributes_per_symbol; ++line)
        text += "20 " + std::to_string(20 * line) + " 0 100 25 3 131 FIELD" + std::to_string(line) + "=" +
                std::to_string((number + line) % 997) + "\r\n";
    return text + ";\r\n";
}

void write_symbols(int count) {
    constexpr int prime = 7919; // scrambles the names, so that the sort has work to do
    std::string sheet = "*P SCV\r\n1 10 00000000\r\n-2923, -2066, 2923, 2067, 50;\r\n";
    for (int index = 0; index < count; ++index)
        sheet += symbol(index * prime % count);
    write_file("parts.sch", sheet + "**\r\n");
    write_file("SCAVO.SET", "SCHPATH = .\r\nLIBPATH = .\r\n");
}

Case compile_with(const std::string& program) {
    return {.name = program + " symbols",
            .size = 2500,
            .prepare = write_symbols,
            .run = {.words = {program, "parts", "parts"}},
            .most_seconds = 0.1};
}

} // namespace

Cases library_cases() {
    return {compile_with("svcomp"), compile_with("tolvar")};
}

} // namespace quastell::bench

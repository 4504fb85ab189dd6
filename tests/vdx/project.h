// A project directory for vdx to work in, and the text of small sheets.
#pragma once

#include "foundation/support/text/format.h"
#include "platform/scripted/scripted_machine.h"
#include "vdx/vdx.h"

#include <gmock/gmock.h>

namespace quastell::vdx {

inline std::string dos_text(std::string_view text) {
    std::string stored;
    for (const char character : text)
        stored += character == '\n' ? "\r\n" : std::string(1, character);
    return stored;
}

/// A file as the editor saves it. Its model origin is (-1000, -2000).
inline std::string saved_sheet(std::string_view records) {
    return dos_text("*P SCV\n1 10 00000000\n-1400, -2400, 4446, 1733, 50;\n" + std::string(records) + "\n**\n");
}

/// A block with the reference S1 that stands for the sub-sheet.
inline std::string block_of(std::string_view subsheet) {
    return format_data("*SBLOCK\n100 100\n0,0,100,0;\n;\n;\n;\n"
                       "*C 0 0 0 BLOCK\n0 0 50 50 35 4 0 FILE=%s\n0 0 0 0 35 4 128 REFDES=S1\n;\n",
                       subsheet);
}

inline void set_up_project(const platform::ScriptedMachine& machine) {
    machine.write_file("SCAVO.SET", "SCHPATH = sch\r\n");
}

class Vdx : public testing::Test {
protected:
    Vdx() { set_up_project(machine); }

    int vdx(const platform::Arguments& arguments) {
        machine.clear_output();
        return machine.run(run, arguments);
    }

    void save(const std::string& name, std::string_view bytes) { machine.write_file("sch/" + name + ".sch", bytes); }
    std::string stored(const std::string& name) { return machine.read_file("sch/" + name + ".sch"); }
    bool has_model(const std::string& name) { return stored(name).find(" 00000000\r") == std::string::npos; }

    platform::ScriptedMachine machine;
};

} // namespace quastell::vdx

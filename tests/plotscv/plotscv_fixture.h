// Runs the whole of plotscv on the scripted machine, on plot files that the test writes.
#pragma once

#include "plotscv/plotscv.h"
#include "support/menu_program.h"

#include <gmock/gmock.h>

#include <sstream>
#include <string>

namespace quastell::test {

inline std::string plot_file(const std::string& records, const std::string& size = "2000 1000") {
    return "= Scavo\r\n1\r\nSCV\r\n" + size + "\r\n" + records + "\r\nN -1 \x1a";
}

inline platform::Arguments words_of(const std::string& line) {
    platform::Arguments words;
    std::istringstream in(line);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

/// The plot file is sch/sheet.IPF, and pens.def has one pen of 6 mils.
class PlotscvTest : public testing::Test {
protected:
    PlotscvTest() {
        setup("");
        machine.write_file("pens.def", "PENCOLORS = 1\nPENDIAMETERS = 6\n");
        sheet("N 0 L 0 C 6 U 0 0 D 1000 500");
    }

    void setup(const std::string& lines) { machine.write_file("SCAVO.SET", lines + "\n"); }
    void sheet(const std::string& records) { machine.write_file("sch/sheet.IPF", plot_file(records)); }

    int run(const std::string& command_line) {
        machine.clear_output();
        return machine.run(plotscv::run, words_of(command_line), platform::Display::full_screen);
    }

    /// Later options win.
    int batch(const std::string& options, const std::string& names = "sheet") {
        return run(names + " /Dpens.def /Cn /Z100 " + options);
    }

    /// The file that a batch run makes.
    std::string plot(const std::string& options, const std::string& extension) {
        EXPECT_EQ(batch(options), 0) << machine.output();
        return machine.read_file("sch/sheet" + extension);
    }

    platform::ScriptedMachine machine;
};

} // namespace quastell::test

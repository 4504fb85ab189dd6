// A plotter on the scripted machine, with devices that write down what they are told.
#pragma once

#include "platform/scripted/scripted_machine.h"
#include "plotout/contour/round_track_hooks.h"
#include "plotout/plotter.h"

#include <string>
#include <vector>

namespace quastell::plotout {

using Log = std::vector<std::string>;

class RecordingConsole final : public PlotConsole {
public:
    Log reports;
    int polls_until_abort = -1;
    bool attended = true;

    void show_point_count(std::int64_t) override {}
    bool check_abort() override {
        return polls_until_abort == 0 || (polls_until_abort > 0 && --polls_until_abort == 0);
    }
    void report_no_aperture(char use, int size) override;
    void report_no_pen(int colour) override { reports.push_back("no pen " + std::to_string(colour)); }
    void report_missed_joint() override { reports.emplace_back("missed joint"); }
    void report_driver_fault(DriverFault fault) override;
    void report_printer_time_out() override { reports.emplace_back("time out"); }
    void report_printer_trouble(bool out_of_paper, bool) override;
    bool call_for_help() override { return attended; }
};

class BenchHooks final : public RoundTrackHooks {
public:
    int pen_for_width(int width) override { return width / 10; }
    int max_pen_width() override { return 0; }
    void fatal_error(int code, std::string_view text) override;
};

/// A sheet as the test printer has printed it: '#' for a dot, else a blank.
using Sheet = std::vector<std::string>;

class PlotBench {
public:
    platform::ScriptedMachine machine;
    Log calls;
    std::vector<Sheet> sheets;
    RecordingConsole console;
    BenchHooks hooks;
    stroke_font font{FontRules::pcb};
    Plotter plot{pcb_units_per_inch, font, hooks, console};

    PlotBench();

    /// Loads a plotter that logs its operations in `calls` and answers each with that line. The figures, as lines of a
    /// driver's image: resolution (1200), tools (0), capabilities (0), origin (0), major (4), minor (1), starts (1),
    /// and `count` to answer with a false byte count.
    bool load_plotter(const std::string& figures = {});

    /// Writes the driver "printer.drv", which logs in `calls` and prints into `sheets`. The figures: dpi (300),
    /// pins (8), inches (8).
    void install_printer(const std::string& figures = {});

    /// The calls since the last time.
    Log take_calls();
};

} // namespace quastell::plotout

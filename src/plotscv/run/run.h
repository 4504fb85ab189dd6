// One run of the open plot file on one device: the steps that plotters and printers have in common.
#pragma once

#include "plotscv/session.h"

namespace quastell::plotscv {

/// From best to worst. What calls a run off would stand in the way of any other file too: the user's Esc, or a fault
/// in the settings.
enum class RunResult { plotted, failed, called_off };

class Run {
public:
    Run(Session& owner, bool rotated);

    Session& session;
    plotout::Workbench& bench;
    plotout::Plotter& plot;
    const bool rotate_plot;
    Painter painter;
    Drawing drawing;

    /// Lays the drawing out on the device. False when it is too large for any plot, which is reported.
    bool ipf_check_size();

    /// A plot file that is cut short or damaged counts as a device error.
    bool read_drawing();

    /// False when the file cannot be created, which is reported.
    bool open_plot_output();

    /// Polls the output's disk and Esc.
    bool may_go_on();

    /// Keeps the output file of a run that is complete. Otherwise deletes it and tells the user.
    RunResult close_plot_output(bool complete);

private:
    void delete_plot_output();
    bool out_disk_full() const;
    std::string_view output_extension() const;
};

} // namespace quastell::plotscv

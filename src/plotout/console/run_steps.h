// The steps of a device run that are the same for a board and a schematic, in the order in which a run takes them.
#pragma once

#include "plotout/console/workbench.h"

#include <optional>
#include <span>
#include <string_view>

namespace quastell::plotout {

inline constexpr int smallest_scale = 10;
inline constexpr int largest_scale = 500;
inline constexpr int true_size = 100;

/// False when the device has no driver, which is reported.
bool require_driver(Workbench& bench, const ListedDriver& driver);

struct DefinitionDialog {
    bool offers_current = true;                  ///< the definition in use, if any, may serve again
    std::string_view reading_format = "%s '%s'"; ///< of the message and the name, while a chosen file is read
    std::string_view shipped = "STANDARD.DEF";   ///< the list starts here unless it has the definition in use
};

/// Offers the definition in use or a choice of another, which `read` then takes from `definition_name`.
/// Enter means that the definition is ready; after anything else none is in use.
DialogResult choose_definition(Workbench& bench, const DefinitionDialog& dialog, FunctionRef<bool()> read);

/// Reads `definition_name`. Faults are listed in the information window, and QUIT is offered.
bool read_definition_file(Workbench& bench, std::span<const setup_keyword> keywords);

/// Nothing after Esc.
std::optional<bool> ask_rotation(Workbench& bench);

/// Asks for the device's `scale`. False after Esc.
bool ask_scale(Workbench& bench);

/// Names the plot file, the design behind a label, and the scale.
void show_run_heading(Workbench& bench, std::string_view plot_file, int label, std::string_view title);

/// Loads a pen or photoplotter driver and, when it loads, gives the result of `run`; else `driver_failed_code`.
int with_plot_driver(Workbench& bench, std::string_view file_name, FunctionRef<int()> run);
inline constexpr int driver_failed_code = -1;

/// Names the device, its driver and the plot definition.
void show_device_lines(Workbench& bench, const ListedDriver& driver);

/// Clears the counters and flags of the run before.
void reset_run(Workbench& bench);

/// Gives the device the size and the margins of the plot, from design units, and warns when it exceeds the device's
/// area. False when it cannot be plotted at all, which is reported.
[[nodiscard]] bool lay_out_plot(Workbench& bench, Point size, Point margins);

/// Starts the driver and sets the pen speed.
[[nodiscard]] bool start_device(Workbench& bench);

/// Prints the open page, for which `draw` is called once in every band. `first` is that of `prt_band_out`.
/// False when the page was given up: `draw` gave false, the run has halted, or the port did not take the bytes.
bool print_bands(Workbench& bench, bool first, FunctionRef<bool()> draw);

/// Says so, and stops the run.
void stop_for_full_disk(Workbench& bench);

/// Sounds the alarm for a run that has a device error, and stops it.
void raise_alarm_if_cut_short(Workbench& bench);

/// After a good run: the aperture list of a photoplot, and what compression has saved. `lead` goes before that line.
/// False when the list could not be written, which is reported.
bool report_tools_and_points(Workbench& bench, std::string_view lead);

} // namespace quastell::plotout

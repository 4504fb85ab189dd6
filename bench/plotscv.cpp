/*
 * Times plotscv on plot files that scvipf makes from generated sheets. The conversion belongs to
 * the preparation, so its time is not counted.
 */
#include "cases.h"
#include "sheets.h"

#include <filesystem>

namespace quastell::bench {
namespace {

void write_plot_file(int parts) {
    write_sheet(parts);
    run_step({{"scvipf", "big"}});
}

// Converts once and copies the result. The count includes big.IPF itself: 200 means copies 1 to
// 199 beside it.
void write_many_plot_files(int count) {
    constexpr int parts = 10;
    write_plot_file(parts);
    for (int copy = 1; copy < count; ++copy)
        std::filesystem::copy_file("big.IPF", "copy" + std::to_string(copy) + ".IPF");
}

// No shell expands the words, so a name of "*" reaches the program as it is.
Run batch(const std::string& name, const std::string& device, const std::string& driver) {
    return {{"plotscv", name, device, driver, "/DSVPLOT.DEF", "/Cn", "/Z100"}};
}

} // namespace

Cases plotscv_cases() {
    return {
        {"plotscv: 1,000 parts, pen plot", 1'000, write_plot_file, batch("big", "/TP", "hpgl"), 0.3, 16},
        {"plotscv: 1,000 parts, photoplot", 1'000, write_plot_file, batch("big", "/TG", "gerberx"), 0.3, 16},
        {"plotscv: 1,000 parts, print at 300 dpi", 1'000, write_plot_file, batch("big", "/TD", "pcl"), 2, 16},
        {"plotscv: a batch of 200 pen plots", 200, write_many_plot_files, batch("*", "/TP", "hpgl"), 1, 8},
    };
}

} // namespace quastell::bench

/*
 * Registers each device language under its name with a function that builds its back end from the
 * figures in a driver's image.
 */
#include "drivers/back_ends.h"

#include "drivers/figures.h"
#include "drivers/plotter/languages.h"
#include "drivers/printer/languages.h"

namespace quastell::drivers {
namespace {

struct Language {
    std::string_view name;
    std::unique_ptr<platform::DriverBackEnd> (*make)(Figures&);
};

constexpr Language languages[] = {
    {"dxf", make_dxf},   {"escp2", make_escp2}, {"gerber", make_wheel_gerber}, {"gerberx", make_extended_gerber},
    {"hpgl", make_hpgl}, {"pcl", make_pcl},
};

} // namespace

void register_back_ends() {
    for (const Language& language : languages) {
        // The captured reference stays valid after this function returns, because the table has
        // static storage.
        platform::register_back_end(language.name, [&language](const platform::DriverFigures& image) {
            Figures figures(image);
            std::unique_ptr<platform::DriverBackEnd> back_end = language.make(figures);
            // make() reads the figures, so sound() means something only after it; one refused
            // figure discards the back end.
            return figures.sound() ? std::move(back_end) : nullptr;
        });
    }
}

} // namespace quastell::drivers

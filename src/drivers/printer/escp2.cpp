// ESC/P2 raster graphics. Every pass is sent and is as wide as the paper, blank or not: escp2topbm and other simple
// readers stack the stripes and ignore the commands that would move the head. Packing makes blank rows cheap.

#include "drivers/printer/languages.h"
#include "drivers/printer/pack_bits.h"
#include "drivers/printer/printer.h"

namespace quastell::drivers {
namespace {

constexpr int dot_units_per_inch = 3600;
constexpr int spacing_units_per_inch = 360;
constexpr int run_length_coded = 1;

class Escp2 final : public Printer {
public:
    explicit Escp2(Figures& figures)
        : Printer({.resolution = figures.one_of("resolution", {180, 360}),
                   .pins = figures.one_of("pins", {1, 8, most_pins}),
                   .paper_inches = figures.in_range("paper_inches", 1, widest_paper_inches)}) {}

private:
    void start_page(Reply& reply) override {
        initialise(reply);
        enter_graphics_mode(reply);
        set_line_spacing(reply, model().pins * spacing_units_per_inch / model().resolution);
    }

    /// Nothing else leaves the graphics mode.
    void end_page(Reply& reply) override { initialise(reply); }

    void start_pass(Reply& reply) override {
        const int dot_size = dot_units_per_inch / model().resolution;
        reply << escape << '.';
        reply.byte(run_length_coded).byte(dot_size).byte(dot_size);
        reply.byte(model().pins).word(static_cast<int>(row_bytes()) * 8);
    }

    void print_row(Reply& reply, Row row) override { pack_bits(reply, row); }

    void end_pass(Reply& reply) override { reply << "\r\n"; }

    static void initialise(Reply& reply) { reply << escape << '@'; }

    static void enter_graphics_mode(Reply& reply) {
        constexpr int parameter_count = 1;
        constexpr int on = 1;
        (reply << escape << "(G").word(parameter_count).byte(on);
    }

    static void set_line_spacing(Reply& reply, int units) { (reply << escape << '+').byte(units); }
};

} // namespace

std::unique_ptr<platform::DriverBackEnd> make_escp2(Figures& figures) {
    return std::make_unique<Escp2>(figures);
}

} // namespace quastell::drivers

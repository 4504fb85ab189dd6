/*
 * Answers driver calls in place of a plotter and a printer and keeps what was asked, so that tests
 * can compare it. The bench constructor registers both back ends by name, and the driver files
 * written to the scripted machine name one of them and carry its figures. A call arrives as a
 * register set with the operation in the low byte of ax. The recorder turns plotting operations
 * into lines that go both to the log and back to the caller, while the sheet printer logs page
 * operations and unpacks band images into rows of characters. Both write into members of the
 * bench, which must outlive them.
 */
#include "plotout/plot_bench.h"

#include "foundation/support/core/bytes.h"
#include "foundation/support/text/format.h"
#include "platform/driver_entry.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace quastell::plotout {
namespace {

using namespace drivers;

class Recorder final : public platform::DriverBackEnd {
public:
    Recorder(const platform::DriverFigures& figures, Log& calls) : figures_(figures), calls_(calls) {}

    void call(REGSET& registers) override {
        // The parameter block lies at segment bx, offset cx. The layer operation alone passes its
        // own block, in cx and dx.
        const Bytes block = platform::far_bytes({registers.bx, registers.cx});
        switch (const auto operation = static_cast<PlotOperation>(registers.ax & 0xFF)) {
        case PlotOperation::load:
        case PlotOperation::unload:
            break;
        case PlotOperation::query:
            drv_info::x_res.set(block, figure("resolution", 1200));
            drv_info::y_res.set(block, figure("resolution", 1200));
            drv_info::tool_count.set(block, figure("tools", 0));
            drv_info::origin_x.set(block, figure("origin", 0));
            drv_info::capabilities.set(block, figure("capabilities", 0));
            break;
        case PlotOperation::version:
            registers.cx = static_cast<std::uint16_t>(figure("major", 4));
            registers.dx = static_cast<std::uint16_t>(figure("minor", 1));
            break;
        case PlotOperation::layer: {
            const Bytes layer = platform::far_bytes({registers.cx, registers.dx});
            calls_.push_back(format_data("layer %d %s", layer_block::length.get(layer),
                                         text_at(layer.subspan(layer_block::name_offset))));
            break;
        }
        default:
            // The line has to be built before the answer is stored, because a flash by name reads
            // that name from the same output area which the answer overwrites.
            answer(block, describe(operation, block, registers.dx));
            // A non-zero dx asks for the start to be called again. With starts = 2 the first start
            // compares 1 < 2 and asks for more, the second compares 2 < 2 and does not. Other
            // operations leave the counter alone and answer 0.
            registers.dx = operation == PlotOperation::start && ++starts_ < figure("starts", 1);
        }
    }

private:
    // Stops at the first zero byte, or takes the whole span if there is none.
    static std::string text_at(Bytes bytes) { return {bytes.begin(), std::find(bytes.begin(), bytes.end(), 0)}; }

    static std::string describe(PlotOperation operation, Bytes block, int dx) {
        using b = drv_block;
        switch (operation) {
        case PlotOperation::pen_up:
            return "up";
        case PlotOperation::pen_down:
            return "down";
        case PlotOperation::go_to:
            return format_data("to %d,%d", b::x.get(block), b::y.get(block));
        case PlotOperation::tool:
            return format_data("tool %d,%d", b::tool_number.get(block), b::tool_width.get(block));
        // A non-zero dx is the size of a dot. With dx at 0 the block holds a name of count
        // characters, and the degrees follow it without a blank.
        case PlotOperation::flash:
            return dx != 0 ? format_data("dot %d", dx)
                           : format_data("flash %s%d", text_of(b::output(block).first(b::count.get(block))),
                                         b::flash_degrees.get(block));
        case PlotOperation::arc:
            return format_data("arc %d,%d,%d,%d,%d", b::arc_centre_x.get(block), b::arc_centre_y.get(block),
                               b::arc_end_x.get(block), b::arc_end_y.get(block), b::arc_sweep_degrees.get(block));
        case PlotOperation::text:
            return format_data("text %s %dx%d %d",
                               text_at(platform::far_bytes({b::text_segment.get(block), b::text_offset.get(block)})),
                               b::text_width.get(block), b::text_height.get(block), b::text_degrees.get(block));
        case PlotOperation::speed:
            return format_data("speed %d", b::speed.get(block));
        default:
            return operation == PlotOperation::start ? "start" : "stop";
        }
    }

    // Logs the line and stores it with a newline as the driver's output; "up" gives a count of 3.
    // A "count" figure replaces that number but not the bytes, which is how a test makes a driver
    // lie about its length.
    void answer(Bytes block, const std::string& line) {
        calls_.push_back(line);
        *std::copy(line.begin(), line.end(), drv_block::output(block).begin()) = '\n';
        drv_block::count.set(block, figure("count", static_cast<int>(line.size()) + 1));
    }

    int figure(std::string_view name, int otherwise) const { return figures_.number(name).value_or(otherwise); }

    platform::DriverFigures figures_;
    Log& calls_;
    int starts_ = 0;
};

// Owns the info block that the caller reads and partly fills in. An image address must have been
// given and a page started before a pass is printed.
class SheetPrinter final : public platform::DriverBackEnd {
public:
    SheetPrinter(const platform::DriverFigures& figures, PlotBench& bench) : bench_(bench) {
        prt_driver_info::x_dpi.set(info_, figures.number("dpi").value_or(300));
        prt_driver_info::y_dpi.set(info_, figures.number("dpi").value_or(300));
        prt_driver_info::pins.set(info_, figures.number("pins").value_or(8));
        prt_driver_info::paper_inches.set(info_, figures.number("inches").value_or(8));
    }

    void call(REGSET& registers) override {
        // The address must be taken before cx is cleared, as cx is its offset. Zero is then the
        // answer in cx for everything but a pass.
        const platform::FarAddress given = {registers.dx, registers.cx};
        registers.cx = 0;
        switch (static_cast<PrinterOperation>(registers.ax & 0xFF)) {
        case PrinterOperation::info:
            registers.dx = mapping_.address().segment;
            registers.ax = mapping_.address().offset;
            break;
        case PrinterOperation::band_image:
            image_ = platform::far_bytes(given);
            break;
        case PrinterOperation::line_buffer:
            registers.bx = 1;
            break;
        case PrinterOperation::pass:
            print_pass(registers.bx);
            registers.cx = 1;
            break;
        case PrinterOperation::start_page:
            bench_.calls.emplace_back("start");
            bench_.sheets.emplace_back();
            break;
        case PrinterOperation::end_page:
            bench_.calls.emplace_back("end");
            break;
        case PrinterOperation::strip_feed:
            bench_.calls.emplace_back("feed");
            break;
        default:
            break;
        }
    }

private:
    // Appends one row of text per pin to the current sheet. With 8 pins, pass 2 and pin 3 take the
    // image row 19 below the first printed one. The line width is zero until the caller writes it
    // into the info block through the mapped address.
    void print_pass(int pass) {
        const int pins = prt_driver_info::pins.get(info_);
        const int dots = prt_driver_info::dots_per_line.get(info_);
        for (int pin = 0; pin < pins; ++pin) {
            const Bytes row = image_.subspan((first_printed_row + pass * pins + pin) * dots / 8, dots / 8);
            std::string& line = bench_.sheets.back().emplace_back(dots, ' ');
            // The highest bit is the leftmost dot, so 0x81 in byte 2 marks columns 16 and 23.
            // Bytes of zero are skipped, since the line starts out blank.
            for (int byte = 0; byte < dots / 8; ++byte)
                for (int bit = 0; row[byte] != 0 && bit < 8; ++bit)
                    if ((row[byte] & 0x80 >> bit) != 0)
                        line[byte * 8 + bit] = '#';
        }
    }

    PlotBench& bench_;
    std::array<std::uint8_t, prt_driver_info::size> info_{};
    // Built from the info block, so it has to be declared after it.
    platform::FarMapping mapping_{info_};
    Bytes image_;
};

// Pads the header with zeros to 256 bytes, with the type letter at offset 3, and appends the
// figures as text lines.
std::string driver_file(char type, const std::string& image) {
    std::string header = std::string("\xCD\x20 ") + type + " Test device";
    header.resize(256);
    return header + image + "\n";
}

} // namespace

void RecordingConsole::report_no_aperture(char use, int size) {
    reports.push_back(format_data("no aperture %c %d", use, size));
}

void RecordingConsole::report_driver_fault(DriverFault fault) {
    reports.emplace_back(fault == DriverFault::not_loaded ? "not loaded" : "driver fault");
}

void RecordingConsole::report_printer_trouble(bool out_of_paper, bool) {
    reports.emplace_back(out_of_paper ? "out of paper" : "i/o error");
}

// Throws, so that a fatal error ends the test instead of returning to the plotting code.
void BenchHooks::fatal_error(int, std::string_view text) {
    throw std::logic_error(std::string(text));
}

PlotBench::PlotBench() {
    platform::register_back_end("recorder",
                                [this](auto& figures) { return std::make_unique<Recorder>(figures, calls); });
    platform::register_back_end("sheets",
                                [this](auto& figures) { return std::make_unique<SheetPrinter>(figures, *this); });
}

// The chord is set even after a failed load, and the result is still that of the load.
bool PlotBench::load_plotter(const std::string& figures) {
    machine.write_file("plotter.drv", driver_file('P', "backend = recorder\n" + figures));
    const bool loaded = plot.driver.drv_load("plotter.drv");
    plot.device.set_arc_chord();
    return loaded;
}

// Only writes the file. The figures take effect when the driver is next opened.
void PlotBench::install_printer(const std::string& figures) {
    machine.write_file("printer.drv", driver_file('L', "backend = sheets\n" + figures));
}

Log PlotBench::take_calls() {
    return std::exchange(calls, {});
}

} // namespace quastell::plotout

#include "drivers/printer/printer.h"

#include "drivers/printer/pack_bits.h"

namespace quastell::drivers {

Printer::Printer(const PrinterModel& model) : model_(model), row_((model.paper_inches * model.resolution + 7) / 8) {
    prt_driver_info::x_dpi.set(info_, model.resolution);
    prt_driver_info::y_dpi.set(info_, model.resolution);
    prt_driver_info::pins.set(info_, model.pins);
    prt_driver_info::paper_inches.set(info_, model.paper_inches);
}

void Printer::call(REGSET& registers) {
    switch (const PrinterOperation operation{platform::low_half(registers.ax)}) {
    case PrinterOperation::info:
        registers.dx = info_mapping_.address().segment;
        registers.ax = info_mapping_.address().offset;
        break;
    case PrinterOperation::band_image:
        image_ = {registers.dx, registers.cx};
        break;
    case PrinterOperation::line_buffer:
        take_line_buffer(registers);
        break;
    case PrinterOperation::pass:
    case PrinterOperation::start_page:
    case PrinterOperation::end_page:
    case PrinterOperation::strip_feed:
        registers.cx = answer(operation, registers.bx);
        break;
    default:
        break;
    }
}

void Printer::take_line_buffer(REGSET& registers) {
    if (const platform::FarAddress buffer = {registers.dx, registers.cx}; buffer != platform::FarAddress{}) {
        line_buffer_ = buffer;
    } else {
        const std::size_t size = model_.pins * (packed_limit(row_bytes()) + commands_per_row) + commands_per_pass;
        registers.bx = static_cast<std::uint16_t>(size);
    }
}

std::uint16_t Printer::answer(PrinterOperation operation, int pass) {
    Reply reply(platform::far_bytes(line_buffer_));
    if (operation == PrinterOperation::pass) {
        print_pass(reply, pass);
    } else if (operation == PrinterOperation::start_page) {
        if (page_ended_)
            reply << '\r' << form_feed;
        start_page(reply);
        page_ended_ = false;
    } else if (operation == PrinterOperation::end_page) {
        end_page(reply);
        page_ended_ = true;
    }
    return static_cast<std::uint16_t>(reply.size());
}

void Printer::print_pass(Reply& reply, int pass) {
    const std::span<const std::uint8_t> image = platform::far_bytes(image_);
    start_pass(reply);
    for (int pin = 0; pin < model_.pins; ++pin)
        print_row(reply, band_row(image, first_printed_row + pass * model_.pins + pin));
    end_pass(reply);
}

/// What the image does not cover is blank.
Printer::Row Printer::band_row(std::span<const std::uint8_t> image, int number) {
    const std::size_t stride = prt_driver_info::bytes_per_line.get(info_);
    const Row rest = image.subspan(std::min(number * stride, image.size()));
    const Row dots = rest.first(std::min({stride, rest.size(), row_.size()}));
    std::fill(std::copy(dots.begin(), dots.end(), row_.begin()), row_.end(), std::uint8_t{0});
    return row_;
}

} // namespace quastell::drivers

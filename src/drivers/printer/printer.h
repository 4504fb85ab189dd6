// What all printer back ends share: the information record, the program's two buffers, and the change of sheet
// between the strips of a wide drawing. A language is left with rows of dots to write.
#pragma once

#include "drivers/contract.h"
#include "drivers/figures.h"
#include "drivers/reply.h"

#include <array>
#include <vector>

namespace quastell::drivers {

inline constexpr char escape = '\x1B';
inline constexpr char form_feed = '\f';

/// With these limits, and at most 720 dots per inch, a pass fits the line buffer's 16-bit size.
inline constexpr int most_pins = 24;
inline constexpr int widest_paper_inches = 24;

struct PrinterModel {
    int resolution = 0;
    int pins = 0;
    int paper_inches = 0;
};

class Printer : public platform::DriverBackEnd {
public:
    void call(REGSET& registers) final;

protected:
    /// One bit per dot, the leftmost in bit 7. Every row is as wide as the paper.
    using Row = std::span<const std::uint8_t>;

    explicit Printer(const PrinterModel& model);

    const PrinterModel& model() const { return model_; }
    std::size_t row_bytes() const { return row_.size(); }

private:
    virtual void start_page(Reply& reply) = 0;

    /// Leaves the printer ready for plain text on the same sheet.
    virtual void end_page(Reply& reply) = 0;

    /// A pass is `start_pass`, a `print_row` for every pin, and `end_pass`. The three together may add
    /// `commands_per_row` bytes for each row to the packed dots, and `commands_per_pass` more.
    virtual void start_pass(Reply&) {}
    virtual void print_row(Reply& reply, Row row) = 0;
    virtual void end_pass(Reply&) {}

    static constexpr std::size_t commands_per_row = 48;
    static constexpr std::size_t commands_per_pass = 64;

    void take_line_buffer(REGSET& registers);
    std::uint16_t answer(PrinterOperation operation, int pass);
    void print_pass(Reply& reply, int pass);
    Row band_row(std::span<const std::uint8_t> image, int number);

    PrinterModel model_;
    std::array<std::uint8_t, prt_driver_info::size> info_{};
    platform::FarMapping info_mapping_{info_};
    platform::FarAddress image_;
    platform::FarAddress line_buffer_;
    std::vector<std::uint8_t> row_;
    bool page_ended_ = false;
};

} // namespace quastell::drivers

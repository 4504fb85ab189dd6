#include "drivers/fixture.h"
#include "support/plot_readers.h"

#include <random>

namespace quastell::drivers {
namespace {

using namespace std::string_literals;
using test::Bitmap;

/// The program's side of the contract. It keeps the rows that it has had printed, as a picture of the paper.
class Job {
public:
    Job(std::unique_ptr<libdrv_handle> driver, int bytes_per_line)
        : driver_(std::move(driver)), stride_(bytes_per_line) {
        const DriverRegisters record = call(PrinterOperation::info);
        info_ = platform::far_bytes({record.dx, record.ax});
        prt_driver_info::bytes_per_line.set(info_, stride_);
        call(PrinterOperation::initialise);
        image_.resize(stride_ * (passes * pins() + 4));
        image_mapping_ = hand_over(PrinterOperation::band_image, image_);
        const DriverRegisters needed = call(PrinterOperation::line_buffer);
        EXPECT_EQ(needed.cx, 0);
        line_.resize(needed.bx);
        line_mapping_ = hand_over(PrinterOperation::line_buffer, line_);
    }

    void send(PrinterOperation operation, int pass = 0) {
        const int count = call(operation, {.bx = static_cast<std::uint16_t>(pass)}).cx;
        file.append(line_.begin(), line_.begin() + count);
    }

    /// Runs of blank and other bytes, from noise that cannot be packed to runs longer than a count can tell.
    void print_band(unsigned longest_run) {
        for (auto byte = image_.begin(); byte != image_.end();) {
            const auto length = std::min<std::ptrdiff_t>(1 + random_() % longest_run, image_.end() - byte);
            byte = std::fill_n(byte, length, longest_run > 1 && random_() % 2 == 0 ? 0 : random_());
        }
        for (int pass = 0; pass < passes; ++pass)
            send(PrinterOperation::pass, pass);
        for (int row = 1; row <= passes * pins(); ++row) {
            const auto first = image_.begin() + row * stride_;
            rows_.push_back(std::string(first, first + stride_) + std::string(paper_bytes() - stride_, '\0'));
        }
    }

    void print_page() {
        send(PrinterOperation::start_page);
        for (const unsigned longest_run : {1, 4, 400})
            print_band(longest_run);
        send(PrinterOperation::end_page);
    }

    Bitmap paper(std::size_t first_row = 0, std::size_t most_rows = SIZE_MAX) const {
        const auto rows = std::span(rows_).subspan(first_row, std::min(most_rows, rows_.size() - first_row));
        std::string pbm = "P4 " + std::to_string(paper_bytes() * 8) + ' ' + std::to_string(rows.size()) + '\n';
        for (const std::string& row : rows)
            pbm += row;
        return Bitmap::from_pbm(pbm, prt_driver_info::x_dpi.get(info_));
    }

    std::string file;

private:
    static constexpr int passes = 3;

    int pins() const { return prt_driver_info::pins.get(info_); }
    int paper_bytes() const { return prt_driver_info::paper_inches.get(info_) * prt_driver_info::x_dpi.get(info_) / 8; }

    DriverRegisters call(PrinterOperation operation, DriverRegisters registers = {}) {
        return driver_->libdrv_call(static_cast<int>(operation), registers);
    }

    platform::FarMapping hand_over(PrinterOperation operation, std::span<std::uint8_t> buffer) {
        platform::FarMapping mapping(buffer);
        call(operation, {.cx = mapping.address().offset, .dx = mapping.address().segment});
        return mapping;
    }

    std::unique_ptr<libdrv_handle> driver_;
    int stride_;
    std::span<std::uint8_t> info_;
    std::vector<std::uint8_t> image_;
    std::vector<std::uint8_t> line_;
    platform::FarMapping image_mapping_;
    platform::FarMapping line_mapping_;
    std::vector<std::string> rows_;
    std::mt19937 random_{1};
};

using Printers = DriverTest;

TEST_F(Printers, Escp2topbmSeesTheBands) {
    for (const int bytes_per_line : {1, 131, 360}) {
        Job job(shipped("escp2"), bytes_per_line);
        job.print_page();
        ASSERT_GT(job.paper().ink_count(), 0);
        EXPECT_TRUE(test::render_escp2(job.file) == job.paper()) << bytes_per_line;
    }
}

TEST_F(Printers, Escp2FeedsByOnePassAndEjectsOnlyBetweenStrips) {
    Job job(with_image("backend = escp2\nresolution = 180\npins = 8\npaper_inches = 1\n"), 4);
    using enum PrinterOperation;
    for (const PrinterOperation operation : {strip_feed, start_page, pass, end_page, strip_feed, start_page})
        job.send(operation);

    const std::string start = "\x1B@\x1B(G\x01\x00\x01\x1B+\x10"s;
    std::string stripe = "\x1B.\x01\x14\x14\x08\xB8\x00"s;
    for (int row = 0; row < 8; ++row)
        stripe += "\xEA\x00"s;
    EXPECT_EQ(job.file, start + stripe + "\r\n\x1B@\r\f" + start);
}

TEST_F(Printers, APclSheetHoldsTheBandsAndThenTheText) {
    for (const int bytes_per_line : {1, 131, 300}) {
        Job job(shipped("pcl"), bytes_per_line);
        job.send(PrinterOperation::strip_feed);
        job.print_page();
        job.file += "legend\f";
        job.send(PrinterOperation::strip_feed);

        const auto sheets = test::render_pcl(job.file);
        ASSERT_EQ(sheets.size(), 1U);
        ASSERT_GT(job.paper().ink_count(), 0);
        EXPECT_TRUE(sheets[0].picture == job.paper()) << bytes_per_line;
        EXPECT_EQ(sheets[0].text, "legend");
    }
}

TEST_F(Printers, PclLosesNoRowAtTheEndOfASheet) {
    const std::string small_sheets = "backend = pcl\nresolution = 100\npins = 16\npaper_inches = 8\npage_inches = 1\n";
    Job job(with_image(small_sheets), 100);
    job.print_page();
    job.send(PrinterOperation::strip_feed);
    job.send(PrinterOperation::start_page);
    job.print_band(4);

    // As for a drill table: loaded afresh, and no start of page.
    Job table(with_image(small_sheets), 20);
    table.print_band(4);
    table.send(PrinterOperation::end_page);

    const auto sheets = test::render_pcl(job.file + table.file);
    ASSERT_EQ(sheets.size(), 4U);
    EXPECT_TRUE(sheets[0].picture == job.paper(0, 100));
    EXPECT_TRUE(sheets[1].picture == job.paper(100, 44));
    EXPECT_TRUE(sheets[2].picture == job.paper(144));
    EXPECT_TRUE(sheets[3].picture == table.paper());
}

TEST_F(Printers, APassBeyondTheImageIsBlank) {
    Job job(shipped("escp2"), 100);
    job.print_band(1);
    job.file.clear();
    job.send(PrinterOperation::pass, 0xFFFF);
    EXPECT_EQ(test::render_escp2(job.file).ink_count(), 0);
}

} // namespace
} // namespace quastell::drivers

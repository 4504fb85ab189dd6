// PCL raster graphics, a packed row at a time. A page printer drops the rows that run off its sheet, so they are
// counted here and a long drawing goes on on the next sheet.

#include "drivers/printer/languages.h"
#include "drivers/printer/pack_bits.h"
#include "drivers/printer/printer.h"

namespace quastell::drivers {
namespace {

constexpr int longest_page_inches = 100;

constexpr std::string_view reset = "E";
constexpr std::string_view to_top_left = "*p0x0Y";
constexpr std::string_view start_raster = "*r0A";
constexpr std::string_view end_raster = "*rB";
constexpr std::string_view packed_rows = "*b2M";

class Pcl final : public Printer {
public:
    explicit Pcl(Figures& figures)
        : Printer({.resolution = figures.one_of("resolution", {75, 100, 150, 300, 600}),
                   .pins = figures.in_range("pins", 1, most_pins),
                   .paper_inches = figures.in_range("paper_inches", 1, widest_paper_inches)}),
          page_rows_(figures.in_range("page_inches", 1, longest_page_inches) * model().resolution),
          packed_(packed_limit(row_bytes())) {}

private:
    void start_page(Reply& reply) override {
        reply << escape << reset;
        start_sheet(reply);
    }

    void end_page(Reply& reply) override { reply << escape << end_raster; }

    void print_row(Reply& reply, Row row) override {
        if (rows_left_ == 0) {
            reply << escape << end_raster << form_feed;
            start_sheet(reply);
        }
        --rows_left_;
        Reply packed(packed_);
        pack_bits(packed, without_blank_end(row));
        reply << escape << "*b" << static_cast<int>(packed.size()) << 'W';
        reply.bytes(std::span(packed_).first(packed.size()));
    }

    void start_sheet(Reply& reply) {
        reply << escape << "*t" << model().resolution << 'R';
        reply << escape << to_top_left << escape << start_raster << escape << packed_rows;
        rows_left_ = page_rows_;
    }

    static Row without_blank_end(Row row) {
        const auto last_dot = std::find_if(row.rbegin(), row.rend(), [](std::uint8_t byte) { return byte != 0; });
        return row.first(row.rend() - last_dot);
    }

    int page_rows_;
    /// A driver that is loaded in the middle of a sheet cannot know how much of it is left, and takes a new one.
    int rows_left_ = 0;
    std::vector<std::uint8_t> packed_;
};

} // namespace

std::unique_ptr<platform::DriverBackEnd> make_pcl(Figures& figures) {
    return std::make_unique<Pcl>(figures);
}

} // namespace quastell::drivers

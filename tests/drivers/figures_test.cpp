/*
 * Checks the limits that back ends set for the figures in a driver image, and the way a reply
 * writes decimal numbers. Each image must load as it stands and be refused as soon as one line in
 * front of it overrides a figure with an unusable one.
 */
#include "drivers/fixture.h"
#include "drivers/reply.h"

#include <array>

namespace quastell::drivers {
namespace {

using DriverFigures = DriverTest;

TEST_F(DriverFigures, OneThatTheBackEndCannotWorkWithKeepsTheDriverFromLoading) {
    const std::string plotter = "resolution = 1000\narea_x = 9000\narea_y = 9000\n";
    const std::string printer = "pins = 8\npaper_inches = 8\n";
    const struct {
        std::string image;
        std::vector<std::string> faults;
    } cases[] = {
        {"backend = hpgl\ntools = 8\n" + plotter, {"resolution = 0", "tools = 0", "area_x = -1", "arcs = yes"}},
        {"backend = gerber\ntools = 24\ndecimals = 3\n" + plotter, {"tools = 91", "decimals = 19", "area_y ="}},
        {"backend = gerberx\ndecimals = 6\n" + plotter, {"origin_x = 2147483647", "resolution = 99999999999"}},
        {"backend = dxf\n" + plotter, {"hairline = -1"}},
        {"backend = escp2\nresolution = 180\n" + printer, {"resolution = 300", "pins = 9", "paper_inches = 0"}},
        {"backend = pcl\nresolution = 600\npage_inches = 10\n" + printer, {"pins = 1000", "page_inches = 0"}},
    };
    for (const auto& [image, faults] : cases) {
        // Without this check, an image that never loads would make all the refusals below pass.
        EXPECT_TRUE(with_image(image)) << image;
        // Of two lines with one name, the first counts.
        for (const std::string& fault : faults)
            EXPECT_FALSE(with_image(fault + '\n' + image)) << fault << " in\n" << image;
    }
}

TEST(Reply, DecimalsKeepTheirSignAndAllTheirPlaces) {
    // A decimal is a whole number of units in its last place: -5 with 3 places is -0.005, whose
    // minus cannot come from the whole part 0. Rounding may carry into the whole part, as in
    // 1.000000, and a value rounded to zero loses its minus.
    const std::pair<Decimal, std::string_view> cases[] = {
        {{0, 3}, "0.000"},
        {{-5, 3}, "-0.005"},
        {{1010, 3}, "1.010"},
        {{-12100, 3}, "-12.100"},
        {rounded(0.9999996, 6), "1.000000"},
        {rounded(-0.0004, 3), "0.000"},
    };
    for (const auto& [number, text] : cases) {
        std::array<std::uint8_t, 16> buffer{};
        Reply reply(buffer);
        reply << number;
        // Only the first size() bytes are text; the rest of the buffer is still zero.
        EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + reply.size()), text);
    }
}

} // namespace
} // namespace quastell::drivers

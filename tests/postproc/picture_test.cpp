// From the plot file to the picture that an outside reader makes of the output, against a model of the design.
#include "postproc/board_model.h"
#include "postproc/nemet_fixture.h"
#include "support/plot_readers.h"
#include "support/process.h"

#include <random>

namespace quastell::nemet {
namespace {

using namespace test;
using enum JobOption;

// Spots are in design units of 1/1200 inch, while the rendered pictures are addressed in inches.
constexpr double units_per_inch = 1200;
// Mirroring and turning are done about these sizes, so they must match both the example and the
// size given in awkward_board.
constexpr double width = 2880;
constexpr double height = 1920;
// Sheets of this layer are plotted as negative planes, and the model is told the same.
constexpr int plane_layer = 4;

std::string example_without_texts() {
    std::istringstream lines(read_host_file(source_path("examples/board/beacon.ipf")));
    std::string kept;
    // Lines that begin with M and a blank go before the text reaches either nemet or the model, so
    // neither sees them.
    for (std::string line; std::getline(lines, line);)
        if (!line.starts_with("M "))
            kept += line + '\n';
    return kept;
}

/// Pads of awkward shapes at all angles on layers 1 and 4, and winding tracks on layer 2.
std::string awkward_board() {
    const char* shapes[] = {"60,60,60,30", "30,30,130,30", "100,20,60,0", "70,0,150,0",
                            "70,50,90,15", "50,50,100,3",  "90,90,20,10"};
    std::ostringstream technology, pads, tracks;
    technology << "*TJ 8\n*TT 0,12,0\n*TT 1,24,0\n";
    pads << "P 9\n";
    for (int number = 1; const char* shape : shapes) {
        technology << "*T0 " << number << ',' << shape << ",20,0,0,0,0\n*T1 " << number << ',' << shape
                   << ",20,0,0,0,0\n";
        pads << "S " << number << '\n';
        // Ten angles for each of the seven shapes. Columns run from x 180 to 180 + 280 * 9 = 2700
        // and rows from y 180 to 1740, so the pad centres stay within 2880 by 1920.
        for (int column = 0; const int angle : {0, 5760, 11520, 17280, 2880, 1000, 15000, -1920, -5760, 22000}) {
            pads << "H " << angle << "\nI " << (column + number) % 2 * 8 << "\nX " << 180 + 280 * column << "\nF "
                 << 260 * number - 80 << '\n';
            ++column;
        }
        ++number;
    }
    // The default seed gives the same tracks in every run, so a failure can be repeated. The order
    // of the calls below is part of the board: another call in between changes all that follow.
    std::minstd_rand random;
    // Gives middle - 110 to middle + 109, so tracks scatter around grid points 520 apart and
    // mostly keep clear of their neighbours.
    const auto near = [&](int middle) { return middle - 110 + static_cast<int>(random() % 220); };
    for (int x = 400; x < width - 300; x += 520)
        for (int y = 400; y < height - 300; y += 520)
            tracks << "C " << 12 + random() % 60 << "\nU " << near(x) << ' ' << near(y) << "\nD " << near(x) << ' '
                   << near(y) << "\nA " << x << ' ' << y << ' ' << near(0) * 150 << "\nD " << near(x) << ' ' << near(y)
                   << "\nD " << near(x) << ' ' << near(y) << '\n';
    return Board{
        .size = "2880 1920", .technology = technology.str(), .pads = pads.str(), .layers = {"", tracks.str(), "", ""}}
        .plot_file();
}

// One plot job and the output file of the same number: sheet i becomes job i and is read back from
// the file ending in i.
struct Sheet {
    int layer = 1;
    bool mirrored = false;
    int oversize_mils = 0;
};

// plot_sheets keeps the plot file and runs the program; output and expect_picture then read what
// it made. The same text feeds nemet and the model, so a difference comes from the plotting or
// from the reading of the output.
class Pictures : public NemetTest {
protected:
    void plot_sheets(std::string plot_file, const std::vector<Sheet>& sheets, char device,
                     const Answers& answers = {}) {
        plot_file_ = std::move(plot_file);
        machine.write_file("board.ipf", plot_file_);
        std::vector<plot_job> jobs;
        for (const Sheet& sheet : sheets) {
            plot_job& job = jobs.emplace_back(copper_job(layer_mask(sheet.layer)));
            // These options must agree with the LayerView built in expect_picture, or the model
            // would describe another picture than the one ordered.
            job.options |= (sheet.mirrored ? option_bits({mirror}) : 0) |
                           (sheet.oversize_mils != 0 ? option_bits({oversize}) : 0) |
                           (sheet.layer == plane_layer ? option_bits({negative_planes}) : 0);
            job.oversize = sheet.oversize_mils;
        }
        load_jobs(jobs);
        plot(device, answers);
        finish();
    }

    std::string output(char letter, std::size_t number) const {
        return machine.read_file(std::string("board.") + letter + std::to_string(number));
    }

    /// `to_picture` takes design units to the picture's units, which are 1/1200 inch too.
    void expect_picture(const Bitmap& picture, const Sheet& sheet, double tolerance,
                        const std::function<Spot(Spot)>& to_picture) {
        // One mil is 1.2 design units, so an oversize of 5 mils becomes 6 units and -2 mils
        // becomes -2.4.
        const LayerView view{sheet.layer, sheet.oversize_mils * 1.2, sheet.layer == plane_layer, insulation_rings};
        const Comparison seen = compare_with_model(plot_file_, view, tolerance, [&](Spot spot) {
            const Spot place = to_picture(spot);
            return picture.inked({place.x / units_per_inch, place.y / units_per_inch});
        });
        // Guards against an empty pass: a model without copper would find nothing missing.
        EXPECT_GT(seen.copper, 1000) << "layer " << sheet.layer;
        EXPECT_EQ(seen.missing + seen.stray, 0)
            << "layer " << sheet.layer << ": " << seen.missing << " bare and " << seen.stray
            << " stray spots, first at " << seen.first_fault.x << ' ' << seen.first_fault.y;
    }

    /// From the board's lower left corner.
    static Spot laid(Spot spot, const Sheet& sheet, bool rotated) {
        // The turn comes first, and the mirror then uses the width of the turned sheet. The spot
        // 100, 200 turns to 1720, 100 and is mirrored to 200, 100.
        if (rotated)
            spot = {height - spot.y, spot.x};
        return {sheet.mirrored ? (rotated ? height : width) - spot.x : spot.x, spot.y};
    }

    void expect_films(std::string plot_file, const std::vector<Sheet>& sheets, bool rotated, double tolerance = 3) {
        plot_sheets(std::move(plot_file), sheets, photoplot, {.rotated = rotated});
        // The board measures 2.4 by 1.6 inches; a border of 0.1 inch around it lets stray copper
        // outside the edge show up.
        const View view{{{-0.1, -0.1}, rotated ? Spot{1.7, 2.5} : Spot{2.5, 1.7}}, 600};
        for (std::size_t i = 0; i < sheets.size(); ++i)
            expect_picture(render_gerber(output('g', i), view), sheets[i], tolerance,
                           [&](Spot spot) { return laid(spot, sheets[i], rotated); });
    }

    // Must be set together with INSULRING = 1 in the setup, as only the model reads this flag.
    bool insulation_rings = false;

private:
    std::string plot_file_;
};

TEST_F(Pictures, TheFilmsOfTheExampleHaveNoOpenAndNoShort) {
    expect_films(example_without_texts(), {{1}, {2}, {3}, {4}}, false);
}

TEST_F(Pictures, FilmsStayTrueWhenMirroredTurnedAndOversized) {
    expect_films(example_without_texts(), {{1, true, 5}, {2, true}, {3, false, -2}, {4, true}}, true);
}

TEST_F(Pictures, AwkwardPadsAndTracksAreTrueToo) {
    setup("INSULRING = 1");
    insulation_rings = true;
    // At odd angles the rounding of a centre and that of a point on its arc add up.
    expect_films(awkward_board(), {{1}, {2}, {4}}, false, 4);
    expect_films(awkward_board(), {{1, true, 5}, {4, true}}, true, 4);
}

TEST_F(Pictures, AWheelOfAperturesPaintsTheSameBoard) {
    setup("GERBER = gerber.drv\nINSULRING = 1");
    insulation_rings = true;
    // The same text goes to the program's aperture file and to the reader, so both give each D
    // code the same size.
    const std::string wheel = "10 6 D\n11 50 F\n12 100 F\n";
    machine.write_file("wheel.apr", wheel);
    for (const std::string& board : {example_without_texts(), awkward_board()}) {
        const std::vector<Sheet> sheets = {{1}, {4}};
        // Each pass is a new run of the program, so the wheel is read again, and before
        // plot_sheets queues the plot itself.
        choose("APERREAD").type(keys::enter);
        plot_sheets(board, sheets, photoplot);
        // Every pass of a painted figure is rounded to the dots of the device.
        for (std::size_t i = 0; i < sheets.size(); ++i)
            expect_picture(render_wheel_gerber(output('g', i), wheel, {{{0.6, 0.3}, {3.3, 2.2}}, 600}), sheets[i], 7,
                           [](Spot spot) { return Spot{spot.x + 900, spot.y + 500}; });
    }
}

TEST_F(Pictures, ThePenPlotShowsTheSameBoard) {
    const std::vector<Sheet> sheets = {{1}, {2, true}, {3}, {4}};
    // At 200 percent a design unit takes two units on paper. With the offset of 900, 500 the far
    // corner lies at 6660, 4340 units, or 5.55 by 3.62 inches, inside the rendered area.
    plot_sheets(example_without_texts(), sheets, pen_artwork, {.scale = "200"});
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const Bitmap paper = render_hpgl(output('p', i), {{{0.6, 0.3}, {5.7, 3.8}}, 300}, {0.007, 0.010, 0.014, 0.020});
        expect_picture(paper, sheets[i], 4, [&](Spot spot) {
            const Spot place = laid(spot, sheets[i], false);
            return Spot{2 * place.x + 900, 2 * place.y + 500};
        });
    }
}

TEST_F(Pictures, ThePrintedPageShowsTheSameBoard) {
    // The page begins with room for the widest track, and then come the margins of artwork.
    constexpr double before_x = 120 + 900;
    constexpr double before_y = 120 + 225;
    for (const bool rotated : {false, true}) {
        // The two passes together cover all four layers, the plane among them, with a mirrored one
        // in the first.
        const std::vector<Sheet> sheets = rotated ? std::vector<Sheet>{{2}, {4}} : std::vector<Sheet>{{1}, {3, true}};
        plot_sheets(example_without_texts(), sheets, filled_print, {.rotated = rotated, .scale = "200"});
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            const Bitmap page = render_escp2(output('l', i));
            const double top = page.view().area.high.y * units_per_inch;
            expect_picture(page, sheets[i], 5, [&](Spot spot) {
                // The turn is left to the return below, so laid only mirrors. Unrotated, the
                // board's x runs down the page from the top and its y across; rotated, x runs
                // across and y up.
                const Spot place = laid(spot, sheets[i], false);
                const double x = 2 * place.x + before_x;
                return rotated ? Spot{x, top - (2 * (height - place.y) + before_y)}
                               : Spot{2 * place.y + before_y, top - x};
            });
        }
    }
}

} // namespace
} // namespace quastell::nemet

// A print passes over the figures that a band does not show, and that must not change a byte of it.
#include "foundation/support/core/program.h"
#include "plotscv/plotscv_fixture.h"
#include "plotscv/run/printer_run.h"
#include "support/process.h"

#include <random>

namespace quastell::test {
namespace {

using plotscv::Replay;

/// Figures of every kind on so few points that many of them meet, as wires do.
std::string crowded_records(unsigned seed) {
    std::minstd_rand random(seed);
    const auto one_of = [&](std::initializer_list<int> values) { return values.begin()[random() % values.size()]; };
    const auto point = [&] {
        const int x = one_of({400, 900, 1300});
        return std::to_string(x) + ' ' + std::to_string(one_of({300, 640, 1230, 1900, 2500}));
    };
    std::ostringstream records;
    records << "N 0 G 60 90 6\n";
    for (int round = 0; round < 12; ++round) {
        const std::string joint = point();
        records << "C " << one_of({0, 6, 30, 70}) << " L " << one_of({0, 0, 0, 1, 2, 3});
        records << " U " << point() << " D " << joint << '\n';
        for (int dots = one_of({0, 1, 3}); dots > 0; --dots)
            records << "S " << one_of({3, 40, 40}) << " F " << point() << '\n';
        records << "U " << joint << " D " << point();
        records << " U 700 1200 A 900 " << one_of({1000, 1500}) << ' ' << one_of({-9000, 5760, 23040});
        records << " M " << point() << ' ' << one_of({0, 2000, 5760}) << " ^Qg_\n";
    }
    return records.str();
}

/// Prints the sheet. Its words are the driver and, for a turned page, any other.
template <Replay replay>
int print_sheet(const platform::Arguments& words) {
    return run_guarded({}, [&]() -> int {
        plotscv::Session session;
        session.bench.load_messages("PLOTSCV.MSG");
        session.read_setup();
        session.load_font();
        session.bench.batch_mode = true;
        session.bench.plot.device.artwork = session.bench.plot.device.printer_mode = true;
        session.name_design("sch/sheet");
        session.main_screen();
        if (!session.ipf_open_read())
            return 1;
        plotscv::Run run(session, words.size() > 1);
        return plotscv::run_print(run, words.front(), replay) == plotscv::RunResult::plotted ? 0 : 1;
    });
}

class Bands : public PlotscvTest {
protected:
    template <Replay replay>
    std::string print(const std::string& words) {
        EXPECT_EQ(machine.run(print_sheet<replay>, words_of(words), platform::Display::full_screen), 0);
        return machine.read_file("sch/sheet.prn");
    }
};

TEST_F(Bands, PassingOverFiguresChangesNoByte) {
    const std::pair<std::string, std::string> cases[] = {
        {"pcl.drv", ""}, {"escp2.drv turned", "JUNCFILL = 0"}, {"escp2.drv", "JUNCDOT = 1"}};
    unsigned seed = 0;
    for (const auto& [words, settings] : cases) {
        setup(settings);
        machine.write_file("sch/sheet.IPF", plot_file(crowded_records(++seed), "3000 3000"));
        const std::string page = print<Replay::all_figures>(words);
        ASSERT_GT(page.size(), 10'000U);
        EXPECT_TRUE(print<Replay::figures_in_reach>(words) == page) << words << ' ' << settings;
    }
}

TEST_F(Bands, ALineIsARasterLineWhereItCoversLessThanADotOfEachRowOrColumn) {
    // At 100 dots per inch a dot is 12 units. Straight along an axis a line is thin below a dot and a half. Any other
    // line of width w at an angle a to the rows covers w / cos a of each row, or w / sin a of each column when it is
    // steeper than 45 degrees; in whole units, that must stay below a dot.
    std::string driver = read_host_file(shipped_path("driver/pcl.drv"));
    const std::string resolution = "resolution = 300";
    driver.replace(driver.find(resolution), resolution.size(), "resolution = 100");
    machine.write_file("coarse.drv", driver);
    const struct {
        Point to;
        int width;
        bool thin;
    } cases[] = {
        {{0, 1000}, 17, true},    {{0, 1000}, 18, false},    // 34 < 36, but 36 is not
        {{1, 1000}, 11, true},    {{1, 1000}, 17, false},    // a hair off upright, 17 covers more than a dot
        {{1000, 1000}, 8, true},  {{1000, 1000}, 9, false},  // 8 / 0.7071 = 11.3, 9 / 0.7071 = 12.7
        {{1000, 577}, 10, true},  {{1000, 577}, 11, false},  // at 30 degrees 10 / 0.866 = 11.5, 11 / 0.866 = 12.7
        {{-577, 1000}, 10, true}, {{577, -1000}, 11, false}, // the same at 60 degrees, across the columns
    };
    const auto judge_lines = [&] {
        return run_guarded({}, [&] {
            plotscv::Session session;
            plotout::Plotter& plot = session.bench.plot;
            if (!plot.band.prt_open("coarse.drv", {2000, 2000}) || plot.band.geometry().x_pitch != 12)
                return 1;
            for (const auto& [to, width, thin] : cases)
                EXPECT_EQ(session.hooks.prt_thin_line(plot.page, {0, 0}, to, width), thin)
                    << to.x << ',' << to.y << " width " << width;
            return 0;
        });
    };
    EXPECT_EQ(machine.run(judge_lines), 0);
}

} // namespace
} // namespace quastell::test

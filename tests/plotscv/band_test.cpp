// A print passes over the figures that a band does not show, and that must not change a byte of it.
#include "foundation/support/core/program.h"
#include "plotscv/plotscv_fixture.h"
#include "plotscv/run/printer_run.h"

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

} // namespace
} // namespace quastell::test

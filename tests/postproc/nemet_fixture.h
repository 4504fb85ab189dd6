// Runs the whole of nemet on the scripted machine, on a board and a plot list that the test writes.
#pragma once

#include "postproc/jobs/plot_list.h"
#include "postproc/nemet.h"
#include "support/menu_program.h"

#include <gmock/gmock.h>

#include <sstream>
#include <string>
#include <vector>

namespace quastell::test {

/// The parts of a plot file, each as its records.
struct Board {
    std::string size = "2400 1200";
    std::string technology;
    std::string pads;
    std::vector<std::string> layers = {"", ""};
    std::string outline = "C 12\nU 0 0\nD 2400 0\nD 2400 1200\nD 0 1200\nD 0 0";
    std::string silkscreen_a;
    std::string silkscreen_b;

    std::string plot_file() const {
        std::ostringstream out;
        out << "= PELORIN\n7\nTest board\n" << size << "\n*TL " << layers.size() << '\n' << technology << "\n*T*\n";
        out << "N 1000\n" << outline << "\nN 0\n" << pads << '\n';
        for (std::size_t layer = 0; layer < layers.size(); ++layer)
            out << "N " << layer + 1 << '\n' << layers[layer] << '\n';
        out << "R A\n" << silkscreen_a << "\nR B\n" << silkscreen_b << "\nN -1\n";
        return out.str();
    }
};

inline std::string plot_list_file(std::vector<nemet::plot_job> jobs) {
    jobs.resize(nemet::job_count);
    std::ostringstream out;
    out << "V4.20;\n";
    for (const nemet::plot_job& job : jobs)
        out << '#' << std::hex << job.track_layers << ',' << job.pad_layers << ',' << job.options << ',' << std::dec
            << job.oversize << ',' << job.pen_excess << ";\n";
    return out.str() + "*28;\n";
}

/// A job with the tracks and all the pads of those layers.
inline nemet::plot_job copper_job(nemet::LayerMask layers, std::initializer_list<nemet::JobOption> more = {}) {
    using enum nemet::JobOption;
    return {layers, layers, nemet::option_bits({via_pads, drilled_pads, undrilled_pads}) | nemet::option_bits(more)};
}

inline const std::string standard_setup =
    "DDFPATH = .\nPLOTTER = hpgl.drv\nGERBER = gerberx.drv\nPRINTER = escp2.drv\n";

/// The answers to a run's questions.
struct Answers {
    bool rotated = false;
    std::string scale; ///< empty takes the one offered
};

/// The design is board.ipf. A test queues the user's steps, and `finish` quits and runs them all.
class NemetTest : public testing::Test {
protected:
    NemetTest() {
        setup("");
        design({});
    }

    void setup(const std::string& more) { machine.write_file("PELOR.SET", standard_setup + more + "\n"); }
    void design(const Board& board) { machine.write_file("board.ipf", board.plot_file()); }

    platform::ScriptedMachine& choose(std::string_view command) { return machine.type(keys_to("nemet.mnu", command)); }

    void load_jobs(std::vector<nemet::plot_job> jobs) {
        machine.write_file("jobs.pls", plot_list_file(std::move(jobs)));
        choose("LOAD").type("jobs\r");
    }

    /// Takes the first plot definition, or the one in use, and answers up to the start of the run.
    platform::ScriptedMachine& answer(const Answers& answers = {}) {
        return machine.type(keys::enter + (answers.rotated ? "y" : "n") + answers.scale + keys::enter);
    }

    /// A run of the plot list, by the initial of its item in the plot menu, up to the key at its end.
    platform::ScriptedMachine& start(char item, const Answers& answers = {}) {
        machine.type(std::string(".p") + item);
        return answer(answers);
    }
    static constexpr char photoplot = 'g';
    static constexpr char pen_artwork = 'a';
    static constexpr char pen_documentation = 'd';
    static constexpr char filled_print = 'f';

    /// A run that succeeds.
    void plot(char item, const Answers& answers = {}) { start(item, answers).type(keys::enter); }

    /// The keys behind a run that failed: its error boxes, the alert, and NO to QUIT.
    void acknowledge_failure(int error_boxes = 0) { machine.type(keys::times(error_boxes + 1, keys::enter) + "n"); }

    int run(const platform::Arguments& arguments = {"board"}) {
        return machine.run(nemet::run, arguments, platform::Display::full_screen);
    }

    void finish(const platform::Arguments& arguments = {"board"}) {
        choose("QUIT").type("y");
        EXPECT_EQ(run(arguments), 0) << machine.output();
        EXPECT_TRUE(machine.script_finished()) << machine.output();
    }

    /// The extensions of the files named after the design, but for its plot file.
    std::vector<std::string> made() const {
        std::vector<std::string> extensions;
        for (const std::string& file : machine.files())
            if (file.starts_with("board.") && file != "board.ipf")
                extensions.push_back(file.substr(file.find('.') + 1));
        return extensions;
    }

    platform::ScriptedMachine machine;
};

} // namespace quastell::test

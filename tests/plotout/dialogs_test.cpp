/*
 * The dialogs run against a scripted machine: a test queues keys and checks, calls a dialog that
 * consumes them, then looks at the screen, the output or the files. The fixture shares one
 * aperture table between reading, editing and saving, so a wheel is read before it is changed and
 * the saved file shows the result. Keys must be queued before the call that needs them.
 */
#include "foundation/support/files/file_system.h"
#include "foundation/support/time/clock.h"
#include "foundation/ui/startup/menu_screen.h"
#include "messages/plotting.h"
#include "plotout/dialogs/aperture_editor.h"
#include "plotout/dialogs/driver_selection.h"
#include "plotout/dialogs/port_choice.h"
#include "plotout/dialogs/report_file.h"
#include "plotout/dialogs/screen_console.h"
#include "support/menu_program.h"

#include <gmock/gmock.h>

namespace quastell::plotout {
namespace {

using namespace test::keys;
using test::Shows;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// As the recording host words a message.
std::string said(int message) {
    return "<" + std::to_string(message) + ">";
}

class PlotDialogs : public testing::Test {
protected:
    PlotDialogs() {
        machine.set_shipped_directory(machine.directory());
        info.window = information.get();
    }

    // Keys or checks left over mean that a dialog asked fewer questions than the test expected.
    void TearDown() override { EXPECT_TRUE(machine.script_finished()); }

    void read_wheel(std::string_view apertures) {
        machine.write_file("WHEEL.APR", apertures);
        machine.type(enter);
        editor.aper_read();
        // A failed assertion here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(editor.file_is_read());
    }

    std::string saved_wheel() {
        editor.aper_save();
        return machine.read_file("WHEEL.APR");
    }

    void expect_shown(const std::string& text) {
        // The check runs in the middle of a dialog, between the keys queued before and after it,
        // so the text is captured by value to outlive this call.
        machine.then([this, text] { EXPECT_THAT(machine, Shows(text)); });
    }

    // Members are built in this order and destroyed in reverse, so the machine is there before the
    // screen and window and outlasts them.
    platform::ScriptedMachine machine;
    MenuScreen screen{MenuScreenOptions{}};
    Window information = open_boxed_window({10, 1, 12, 78}, 3);
    test::RecordingHost host;
    Dialogs dialogs{host};
    InfoWindow info{dialogs};
    plot_device device{pcb_units_per_inch};
    ApertureTable table;
    ApertureEditor editor{table, device, dialogs, info};
};

TEST_F(PlotDialogs, AWheelIsChosenSortedAndSaved) {
    read_wheel("12 100\n10 50 F\n11 20 D\n");
    // The rows come back in order of D-code, a missing letter is saved as GENERAL, and lines end
    // in CR LF.
    EXPECT_EQ(saved_wheel(), "10    50 FLASH\r\n11    20 DRAW\r\n12   100 GENERAL\r\n");

    machine.type("copy.txt\r");
    editor.aper_to();
    EXPECT_EQ(machine.read_file("copy.APR"), machine.read_file("WHEEL.APR"));
}

TEST_F(PlotDialogs, AFaultyOrMissingApertureFileIsReportedAndNotReady) {
    device.photoplot = true;
    machine.write_file("WHEEL.APR", "10 50\n13\n");
    machine.type(enter);
    expect_shown("line 3, File WHEEL.APR : " + said(msg::bad_aperture_line));
    machine.type(" ");
    EXPECT_EQ(editor.aper_file_ask(), DialogResult::escape);
    EXPECT_EQ(editor.file_name, "");

    // No key is queued for this message, so it is looked for in the output and not by a check
    // during the dialog.
    host.waits = false;
    editor.file_name = "GONE.APR";
    EXPECT_EQ(editor.aper_file_ask(), DialogResult::escape);
    EXPECT_THAT(machine.output(), HasSubstr(said(msg::file_not_found)));
}

TEST_F(PlotDialogs, InsertingProposesFreeDCodesAndReplacesOnlyWhenTold) {
    read_wheel("10 50 F\n12 100\n");
    // Enter alone accepts the proposed code. After D11 is taken the next free one is D13, because
    // the wheel already has D12. In the list of uses Enter alone gives GENERAL and one step down
    // gives DRAW.
    machine.type(enter + "20" + enter + down + enter); // D11
    expect_shown(" D11    20 D");
    machine.type(enter + "30" + enter + enter);                                   // D13
    machine.type("10" + enter + "N" + "12" + enter + "Y" + "40" + enter + enter); // D10 stays, D12 is replaced
    // Agreeing to replace D10 must not remove it yet: the old row goes only once the new one is
    // complete.
    machine.type("10" + enter + "Y" + escape);                                    // Given up, so D10 still stays
    editor.aper_ins();
    EXPECT_EQ(saved_wheel(), "10    50 FLASH\r\n11    20 DRAW\r\n12    40 GENERAL\r\n13    30 GENERAL\r\n");
}

TEST_F(PlotDialogs, ARowIsChangedEvenIntoTheDCodeOfAnother) {
    read_wheel("10 50 F\n11 20 D\n12 100\n");
    // D10 becomes 55 here, but the next line gives its code to the row of D12, and the Y lets that
    // row replace it. The saved file therefore has D10 with size 100 and no trace of the 55.
    machine.type(enter + enter + "55" + enter + down + down + enter);
    machine.type(down + enter + "10" + enter + "Y" + enter + enter + escape);
    editor.aper_edit();
    EXPECT_EQ(saved_wheel(), "10   100 GENERAL\r\n11    20 DRAW\r\n");
}

TEST_F(PlotDialogs, RowsAreDeletedUntilNoneIsLeftToSave) {
    read_wheel("10 50 F\n11 20 D\n");
    machine.type(enter + "N" + down + enter + "Y");
    machine.then([&] { EXPECT_THAT(machine, testing::AllOf(Shows("D10"), Not(Shows("D11")))); });
    machine.type(enter + "Y");
    editor.aper_del();
    EXPECT_THAT(machine, Shows(said(msg::no_apertures)));
    // The bare LF endings show that the file was left alone, since saving writes CR LF.
    EXPECT_EQ(saved_wheel(), "10 50 F\n11 20 D\n");
}

TEST_F(PlotDialogs, AnApertureFileThatCannotBeWrittenIsReportedAndStays) {
    using platform::DiskStep;
    read_wheel("10 50 F\n");
    host.waits = false;
    for (const DiskStep step : {DiskStep::create, DiskStep::write, DiskStep::close, DiskStep::rename}) {
        // Without this the message of an earlier round would satisfy the check below.
        machine.clear_output();
        machine.fail(step);
        EXPECT_EQ(saved_wheel(), "10 50 F\n");
        EXPECT_THAT(machine.output(), HasSubstr(said(msg::cannot_create) + ": WHEEL.APR"));
        // One file means that no half-written copy is left beside the old one.
        EXPECT_THAT(machine.files(), testing::SizeIs(1));
    }
}

TEST_F(PlotDialogs, OnlyAReportFromBeforeTheProgramStartedIsAskedAbout) {
    // Escape does not answer the question. Y appends to the old text, whose end marks are dropped
    // first, and N starts afresh.
    const struct {
        std::string keys;
        const char* begins;
    } cases[] = {{escape + "Y", "old\r\n====  Aperture"}, {"N", "====  Aperture"}};
    for (const auto& [keys, begins] : cases) {
        machine.write_file("board.rep", "old\r\n\x1a\x1a");
        ASSERT_TRUE(DOSSETFTIME("board.rep", CALNOW() - 60));
        ReportFile report(dialogs, CALNOW());
        machine.type(keys);
        EXPECT_TRUE(report.aper_list("board.ipf", table, 1000));
        // The report now dates from this run, so opening it again asks nothing, and no key is
        // queued for it.
        report.open_report("board")->write("drills");
        EXPECT_TRUE(report.close_report());
        EXPECT_THAT(machine.read_file("board.rep"), StartsWith(begins));
        EXPECT_THAT(machine.read_file("board.rep"), EndsWith("approached.\r\n\r\n\r\n\r\ndrills\r\n\r\n\r\n\x1a"));
    }
}

TEST_F(PlotDialogs, AReportThatCannotBeWrittenIsAFailure) {
    ReportFile report(dialogs, CALNOW());
    EXPECT_EQ(report.open_report("nowhere\\board"), nullptr);
    machine.clear_output();
    machine.fail(platform::DiskStep::write);
    EXPECT_FALSE(report.aper_list("board", table, 1000));
    EXPECT_THAT(machine.output(), HasSubstr(said(msg::cannot_write_report)));
}

TEST_F(PlotDialogs, ADriverIsChosenByItsDescription) {
    // This file is offered by sel_gerb but not by sel_pen, which finds no drivers below and clears
    // the old choice.
    std::string header = "\xCD\x20 G Film plotter";
    header.resize(256);
    machine.write_file("driver/film.drv", header);
    DriverSettings settings = {.plotter = {"old.drv", "Old"}};
    int redraws = 0;
    DriverSelection selection(settings, dialogs, [&] { ++redraws; });

    machine.type(escape);
    selection.sel_gerb();
    EXPECT_EQ(redraws, 0);
    machine.type(enter);
    selection.sel_gerb();
    EXPECT_EQ(settings.gerber.file_name, "film.drv");
    EXPECT_EQ(settings.gerber.description, "Film plotter");

    expect_shown(said(msg::no_drivers_found));
    machine.type(" ");
    selection.sel_pen();
    EXPECT_EQ(settings.plotter.file_name, "");
}

TEST_F(PlotDialogs, ThePrinterPortIsChosenFromAMenu) {
    port_settings settings;
    settings.prt_set_port(3);
    expect_shown(said(msg::printer_port) + ": LPT3");
    // The first call takes down and Enter, which choose LPT4. The second takes up and Escape,
    // which change nothing.
    machine.type(down + enter + up + escape);
    prt_port(settings, dialogs);
    prt_port(settings, dialogs);
    EXPECT_EQ(settings.port, 4);
    EXPECT_FALSE(settings.to_file);

    // Three steps up lead from LPT4 to LPT1, and the fourth lands on the file entry.
    machine.type(times(4, up) + enter);
    prt_port(settings, dialogs);
    EXPECT_TRUE(settings.to_file);
}

TEST_F(PlotDialogs, ABadSerialOptionEndsTheProgram) {
    port_settings settings;
    EXPECT_TRUE(take_serial_option(settings, dialogs, 'b', "110"));
    // An option that is not a serial one returns false and changes nothing, while a bad value for
    // a known one ends the program.
    EXPECT_FALSE(take_serial_option(settings, dialogs, 'M', ""));
    EXPECT_EQ(settings.serial_parameters, 0x03);
    EXPECT_THROW(take_serial_option(settings, dialogs, 'B', "19200"), platform::ProgramExit);
    EXPECT_THAT(machine.output(), HasSubstr(said(msg::bad_baud_rate) + ": 19200"));
}

TEST_F(PlotDialogs, NobodyIsCalledToThePrinterInAnUnattendedRun) {
    ScreenConsole console(dialogs);
    EXPECT_TRUE(console.call_for_help());
    // Help needs both a host that waits and a watched machine, so each is switched off in turn.
    host.waits = false;
    EXPECT_FALSE(console.call_for_help());
    host.waits = true;
    machine.set_watched(false);
    EXPECT_FALSE(console.call_for_help());
}

} // namespace
} // namespace quastell::plotout

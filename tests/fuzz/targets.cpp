/*
 * Builds the table of fuzz targets and the project that their runs work on. A run pairs a program
 * with its arguments and, for menus, the keys to press; a target puts the input in one file and
 * lists the runs to try on it. Both tables are built at the first call, and targets() draws on
 * project(), so project() must not call targets(). Both need the Run constants here, which are set
 * up at program start, so a static initialiser in another source file must not call them.
 */
#include "fuzz/targets.h"

#include "drivers/back_ends.h"
#include "foundation/app/driver/driver.h"
#include "foundation/support/core/bytes.h"
#include "foundation/support/core/program.h"
#include "libbuild/svcomp.h"
#include "libbuild/tolvar.h"
#include "plotscv/plotscv.h"
#include "postproc/nemet.h"
#include "schematic/lookup/symbol_lookup.h"
#include "schematic/scvipf/scvipf.h"
#include "setupedit/pnconfig.h"
#include "setupedit/svconfig.h"
#include "support/process.h"
#include "utils/drell/drell.h"
#include "utils/mivosk/mivosk.h"
#include "utils/pkgcheck/pkgcheck.h"
#include "utils/torvish/torvish.h"
#include "vdx/vdx.h"

namespace quastell::fuzz {
namespace {

using namespace std::string_literals;
using platform::Arguments;

constexpr platform::Display lines = platform::Display::lines;
constexpr platform::Display full_screen = platform::Display::full_screen;

std::string example(const std::string& name) {
    return test::read_host_file(test::source_path("examples/" + name));
}

std::string shipped(const std::string& name) {
    return test::read_host_file(test::shipped_path(name));
}

/// No program looks symbols up in a library or loads an executable as a driver, so these two stand in.
int look_up_symbols(const Arguments& arguments) {
    // One hit is enough for success. A miss on all five names gives 1, which examine takes as a
    // refusal and not as a fault.
    return run_guarded({}, [&] {
        schematic::Host host;
        schematic::Sheet sheet(schematic::Settings(), glyph_cell(), host);
        int found = 0;
        for (const char* name : {"RES", "LED", "GND", "74HC138", "NONE"})
            found += sym_find_or_load(sheet, arguments.front(), name) != nullptr ? 1 : 0;
        return found > 0 ? 0 : 1;
    });
}

int load_driver(const Arguments& arguments) {
    return run_guarded({}, [&] {
        drivers::register_back_ends();
        return libdrv_load(arguments.front(), {.accepts_executables = true}) ? 0 : 1;
    });
}

/// One page, a header of two paragraphs, and one relocation, of the word behind the image's text.
std::string executable_driver() {
    // Of the three zero bytes added, the first ends the text and the other two are the word to
    // relocate.
    const std::string image = shipped("driver/hpgl.drv").substr(256) + "\0\0\0"s;
    std::string file = "MZ";
    // The signature and 15 words make 32 bytes, the two paragraphs that the fourth word gives. The
    // relocation table starts at 28, so its one entry is the last two words: offset image.size() -
    // 2, segment 0.
    for (const int word : {0, 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 28, 0, static_cast<int>(image.size()) - 2, 0})
        append_u16(file, word);
    return file + image;
}

Run nemet_run(const std::string& keys, const std::string& makes) {
    return {nemet::run, full_screen, {"board"}, keys + ".qy", makes};
}

/// Loads the plot list, makes the choice, and answers its questions with the plain case.
Run nemet_plot(const std::string& choice, const std::string& makes, const std::string& before = {}) {
    // For the choice pg the keys come to jl\r.pgboard\rn\r\r.qy, and the keys in before go between
    // the dot and pg.
    return nemet_run("jl\r." + before + choice + "board\rn\r\r", makes);
}

// No file is named in makes, so examine sets made_its_file in any case, and only the exit code and
// the fault tell how such a run went.
Run plotscv_run(const std::string& device, const std::string& driver, const std::string& turn) {
    return {plotscv::run, full_screen, {"plot", device, driver, "/Dsheet.def", turn, "/Z100"}};
}

const Run film = nemet_plot("pg", "board.g0");
// The s suffix keeps the keys behind the zero byte; a plain literal would end at sg.
const Run wheel_film = nemet_plot("pg", "board.g0", "sg\0G\r.ar\r."s);
// Differs from film in one key, the y in place of n.
const Run turned_film = nemet_run("jl\r.pgboard\ry\r\r", "board.g0");
const Run artwork = nemet_plot("pa", "board.p0");
const Run documentation = nemet_plot("pd", "board.p0");
const Run print = nemet_plot("pf", "board.l0");
const Run drill_targets = nemet_plot("td", "board.p50");
const Run dxf = nemet_plot("ea", "board.dxf");
const Run drill = nemet_run("dl\rm\r", "board.d0");

const Run sheet_pen_plot = plotscv_run("/TP", "hpgl", "/Cn");
const Run sheet_film = plotscv_run("/TG", "gerberx", "/Cy");
const Run sheet_print = plotscv_run("/TD", "pcl", "/Cn");

// Must need no keys and no file beyond those listed in make_project, which runs it to get
// plot.IPF.
const Run convert_sheet = {scvipf::run, full_screen, {"sheet"}, "", "sheet.IPF"};
const Run model_sheet = {vdx::run, lines, {"sheet"}, "", "", "sheet.sch"};
const Run compile_symbols = {svcomp::run, lines, {"sheet", "records"}, "", "records.lib"};
const Run compile_texts = {tolvar::run, lines, {"sheet.sch", "texts"}, "", "texts.lib"};
const Run fill_placement = {drell::run, lines, {"board"}, "", "", "board.plc"};
// The same command as fill_placement, for targets whose input is another file, such as PKG.DAT.
// There board.plc may be rewritten even if the run ends with 1.
const Run consult_packages = {drell::run, lines, {"board"}, "", "", "board.plc", true};
const Run read_help = {setupedit::pnconfig::run, full_screen, {}, "h\0Q\0P\0I\x1bsh\x1b.qy"s};

/// What a run makes of the files.
std::string made_by(const Run& run, const Files& files) {
    // The keys of the run are not passed on, so this suits only runs without them, such as
    // convert_sheet and the two compilers.
    platform::ScriptedMachine machine;
    for (const auto& [name, bytes] : files)
        machine.write_file(name, bytes);
    machine.run(run.program, run.arguments, run.display);
    return machine.read_file(run.makes);
}

Files make_project() {
    // The appended paths let the compilers work in the root, where the runs expect sheet.sch,
    // records.lib and texts.lib.
    Files files = {
        {"PELOR.SET", example("board/PELOR.SET") + "LIBPATH = .\n"},
        {"SCAVO.SET", example("schematic/SCAVO.SET") + "SCHPATH = .\nLIBPATH = .\n"},
        {"board.ipf", example("board/beacon.ipf")},
        {"board.pls", example("board/overview.pls")},
        {"board.def", shipped("STANDARD.DEF")},
        {"board.drs", "1\n6\n2\n0\n0\n1\n%\nM30\n1\n0\n"},
        {"board.plc", "* Placement\nU1,7400,no_shp,1200,2400,90.00,;\nR1,RES,R400,3600,2400,0.00,RES_SMALL;\n"},
        {"board.net", "Netlist\n\n* CLOCK\nU1-3, U2-1,\n\n* GND\nU1-7, C1-2,\nJ1-1,\n\n+++++ End of List +++++"},
        {"PKG.DAT", "7400(TTL), 74LS00,\n74HC00 : DIP14\n(G A 1,2,3) (G B 4,5,\n6)\n(S 7,14,15);\nRES : R400;\n"},
        {"sheet.sch", example("schematic/sch/display.sch")},
        {"sheet.def", shipped("SVPLOT.DEF")},
    };
    // Made last, since the conversion reads the files above. It is kept as plot.IPF because a
    // sheet.IPF in the project would satisfy made_its_file before convert_sheet had run.
    files["plot.IPF"] = made_by(convert_sheet, files);
    return files;
}

Run look_up_in(const std::string& library) {
    return {look_up_symbols, lines, {library}};
}

std::vector<Target> make_targets() {
    // The tests use the first seed, so counter.sch is the one that each run of these targets must
    // accept.
    const std::vector<std::string> sheets = {example("schematic/sch/counter.sch"), project().at("sheet.sch")};
    const Run edit_board_setup = {setupedit::pnconfig::run, full_screen, {}, "sb.sp.sv.wqy", "", "PELOR.SET"};
    const Run edit_sheet_setup = {setupedit::svconfig::run, full_screen, {}, "sd.ss\x1b.wqy", "", "SCAVO.SET"};
    std::vector<Target> all = {
        {"board-plot-file", "board.ipf", {film, artwork, documentation, print}},
        {"board-films", "board.ipf", {wheel_film, turned_film}},
        {"board-holes", "board.ipf", {drill, drill_targets, dxf}},
        {"sheet-plot-file", "plot.IPF", {sheet_pen_plot, sheet_film, sheet_print}},
        {"schematic-scvipf", "sheet.sch", {convert_sheet}, sheets},
        {"schematic-vdx", "sheet.sch", {model_sheet}, sheets},
        {"schematic-symbols", "sheet.sch", {compile_symbols, compile_texts}, sheets},
        {"project", "all.prj", {{vdx::run, lines, {"@all"}, "", "", "sheet.sch", true}}, {"sheet\nsheet.sch\n"}},
        {"board-setup", "PELOR.SET", {film, print, edit_board_setup, consult_packages, compile_texts}},
        {"sheet-setup", "SCAVO.SET", {convert_sheet, model_sheet, sheet_pen_plot, edit_sheet_setup, compile_symbols}},
        {"board-definition", "board.def", {film, artwork, documentation}},
        {"sheet-definition", "sheet.def", {sheet_pen_plot, sheet_film}},
        {"plot-list", "board.pls", {film, documentation}, {example("board/films.pls"), project().at("board.pls")}},
        {"apertures", "DEFAULT.APR", {wheel_film}, {shipped("DEFAULT.APR")}},
        {"drill-settings", "board.drs", {drill}},
        {"target-shapes", "target.shp", {drill_targets}, {shipped("target.shp")}},
        {"board-font", "ibm.fnt", {film}, {shipped("ibm.fnt")}},
        {"sheet-font", "sv110.fnt", {convert_sheet, sheet_pen_plot}, {shipped("sv110.fnt")}},
        {"plotter-driver",
         "driver/hpgl.drv",
         {documentation, sheet_pen_plot},
         {shipped("driver/hpgl.drv"), shipped("driver/gerberx.drv"), shipped("driver/dxfpcb.drv")}},
        {"printer-driver", "driver/escp2.drv", {print}, {shipped("driver/escp2.drv"), shipped("driver/pcl.drv")}},
        {"executable-driver", "a.drv", {{load_driver, lines, {"a.drv"}}}, {executable_driver()}},
        {"messages", "nemet.msg", {film, drill}, {shipped("nemet.msg")}},
        {"editor-messages", "pnconfig.msg", {read_help, edit_board_setup}, {shipped("pnconfig.msg")}},
        {"menu", "TORVISH.mnu", {{torvish::run, full_screen, {}, "\r\0P\r\r\r"s, "mnu.bat"}}, {shipped("TORVISH.mnu")}},
        {"library",
         "a.lib",
         {look_up_in("a.lib")},
         {made_by(compile_symbols, project()), made_by(compile_texts, project()), project().at("sheet.sch")}},
        {"help", "pncohelp.hlp", {read_help}, {shipped("pncohelp.hlp")}},
        {"packages", "PKG.DAT", {{pkgcheck::run, lines, {"PKG.DAT"}}, consult_packages}},
        {"placement", "board.plc", {fill_placement}},
        {"netlist", "board.net", {{mivosk::run, lines, {"board.net"}, "", "", "board.net"}}},
    };
    // Without seeds a target gets the project's file, as board-holes gets board.ipf. at() throws
    // for a name that the project lacks, so targets for files such as DEFAULT.APR or all.prj must
    // bring their own.
    for (Target& target : all)
        if (target.seeds.empty())
            target.seeds = {project().at(target.file)};
    return all;
}

} // namespace

// Built once, as it takes a program run to make. examine works on a copy, so no run sees another's
// changes.
const Files& project() {
    static const Files files = make_project();
    return files;
}

// The table doesn't change once it is built, so fuzz.cpp can keep a pointer to one of its targets.
const std::vector<Target>& targets() {
    static const std::vector<Target> all = make_targets();
    return all;
}

} // namespace quastell::fuzz

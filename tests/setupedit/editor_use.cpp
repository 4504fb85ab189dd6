/*
 * Builds the table of what a user types after each action word of the two setup editors and what
 * the setup file must then hold. Small helpers turn groups of words with the same keys and value
 * into uses; the shared ones come first, and each editor appends its own. Many keys are steps
 * through a list, so they depend on where the list opens and on the files that `furnish` puts in
 * place. `furnish` must therefore run before the keys are played.
 */
#include "setupedit/editor_use.h"

#include "foundation/app/driver/driver_format.h"
#include "support/process.h"

namespace quastell::test {
namespace {

using keys::down;
using keys::enter;
using keys::escape;
using keys::times;
using keys::up;

using Uses = std::vector<Use>;

/// An action word, and its parameter where that has another name.
struct Named {
    std::string word;
    // The default copies `word`, which works because `word` is declared, and so initialised,
    // first. {"VGRID"} thus gives the line "VGRID = +", while {"BELLSET", "BELL"} writes BELL.
    std::string name = word;
};

// Gives each action a use of its own with the same keys and value, so each is tried on a separate
// setup file.
void add(Uses& uses, const std::string& keys, const std::string& value, std::initializer_list<Named> actions) {
    for (const auto& [word, name] : actions)
        uses.push_back({word, keys, name + " = " + value});
}

// One step down from where the list opens, so the value must be the entry after the opening one.
void add_flips(Uses& uses, const std::string& value, std::initializer_list<Named> actions) {
    add(uses, down + enter, value, actions);
}

// For text that is stored just as typed. Where the editor changes it, as with blanks or a path,
// `add` takes the keys and the value apart.
void add_typed(Uses& uses, const std::string& value, std::initializer_list<Named> actions) {
    add(uses, value + enter, value, actions);
}

// Leaves `lines` empty, which means that looking at the page must put nothing in the file.
void add_views(Uses& uses, const std::string& keys, std::initializer_list<std::pair<std::string, std::string>> views) {
    for (const auto& [word, screen] : views)
        uses.push_back({.word = word, .keys = keys, .screen = screen});
}

// Going to the top first makes the twelve steps independent of the colour in use. The first row is
// 0, so they end on 12.
const std::string choose_light_red = keys::home + times(12, down) + enter;

/// Goes down a list of rows, doing the same to each.
Use use_of_list(const std::string& word, const std::vector<std::string>& names, const std::string& keys,
                const std::string& value) {
    Use use{word};
    for (const std::string& name : names) {
        // Only the rows after the first need a step down. For two rows the keys are Enter, `keys`,
        // Down, Enter, `keys`, and then a single Escape to leave the list.
        use.keys += (use.keys.empty() ? "" : down) + enter + keys;
        // The newline goes between the lines and not after the last, as `Use` asks.
        use.lines += (use.lines.empty() ? "" : "\n") + name + " = " + value;
    }
    use.keys += escape;
    return use;
}

Uses common_uses() {
    // Some values differ from what is typed. The customer's field is full at twelve characters,
    // after which each further one replaces the last: "Ann Lee and Co" ends as "Ann_Lee_ando",
    // with blanks as underscores. A directory gains a backslash unless it already ends in a slash,
    // so "work" becomes "work\" and "parts/" stays.
    Uses uses{
        {"READ", "", "", "has been read"},
        {"WRITE", "", "", "has been saved"},
        {"QUIT", escape, "", "Quit now?"},
        {"SELECT", "", "", "Peripherals"},
        {"CUSTOMER", "Ann Lee and Co" + enter, "CUSTOMER = Ann_Lee_ando"},
        {"PLOTTER", down + enter, "PLOTTER = DRIVER\\hpgl.drv"},
        {"GERBER", down + enter, "GERBER = DRIVER\\gerberx.drv"},
        {"PRINTER", down + enter, "PRINTER = DRIVER\\pcl.drv"},
        {"DIGIT", down + enter, "DIGITIZER = DRIVER\\tablet.drv"},
        {"GRAPHICS", enter, "GRAPHICS = DRIVER\\screen.drv"},
        {"DRVPATH", "./driver" + enter, "DRVPATH = ./driver\\"},
        {"LIBPATH", "parts/" + enter, "LIBPATH = parts/"},
        {"SCHPATH", "work" + enter, "SCHPATH = work\\"},
        {"FONTFILE", enter, "FONTFILE = own.fnt"},
        {"PRTPORT", times(6, down) + enter, "PRTPORT = 6"},
        {"UNITS", times(2, down) + enter, "UNITS = 2"},
    };
    add_flips(uses, "1", {{"MONOCHR", "MONOCHROME"}, {"NUMCUR", "NUMCURSOR"}, {"VIDEO", "VIDMODE"}});
    add_flips(uses, "N", {{"AUTOWRITE"}});
    add_flips(uses, "+", {{"VGRID"}});
    add_typed(uses, "wheel.apr", {{"APERTURE"}});
    add_typed(uses, "my.txt", {{"ERRFILE"}, {"MNUFILE"}, {"MSGFILE"}});
    add_typed(uses, "99999999", {{"AUTOSAVE"}});
    add_typed(uses, "9000", {{"XSIZE"}, {"YSIZE"}});
    // These pages need no key to leave them: the next word can be chosen while they are shown. The
    // help pages below must be closed with Escape.
    add_views(uses, "", {{"PERI", "Driver directory"}, {"FILES", "= LIB\\"}, {"AUTOSVWR", "= 300"}});
    add_views(uses, escape,
              {{"MAINHELP", "This program edits"},
               {"SELHELP", "THE PAGES"},
               {"PERIHELP", "PERIPHERALS"},
               {"FILHELP", "FILES AND DIRECTORIES"},
               {"AUTOHELP", "AUTOMATIC SAVING"}});
    return uses;
}

void add_pnconfig_switches(Uses& uses) {
    // The words are grouped by the value that one step down gives them, so a changed default moves
    // a word to another group.
    add_flips(uses, "-", {{"BORDER"}, {"CPINS"}, {"CSHAPE"}, {"CTEXT"}, {"DRILL"}, {"TEXT"}, {"VIAS"}});
    add_flips(uses, "+", {{"CALIAS"}, {"FORCE", "FORCEVECTORS"}, {"HISTOGRAM", "HISTO"}, {"PINMARK", "PIN1"}});
    add_flips(uses, "N", {{"FILLMODE"}, {"NETID", "NET_ID"}});
    add_flips(uses, "0", {{"COMPRESS"}, {"PADFILL"}});
    add_flips(uses, "1", {{"INSULRING"}, {"PAPERSAVE"}});
    add_flips(uses, "OR", {{"DRAWMARK", "MRKDM"}, {"DRAWPAD", "PMKDM"}, {"DRAWSERV", "SERDM"}});
    add_flips(uses, "XOR", {{"DRAWCOMP", "CMPDM"}, {"DRAWCPADS", "PADDM"}, {"DRAWCTEXT", "CTXDM"}});
    add_flips(uses, "XOR", {{"DRAWHISTO", "HSTDM"}, {"DRAWLTEXT", "TXTDM"}, {"DRAWRATS", "RATDM"}});
    add_flips(uses, "XOR", {{"DRAWTRACES", "TRCDM"}, {"DRAWVEC", "FVDM"}});
}

void add_pnconfig_colours(Uses& uses) {
    const Named colours[] = {
        {"AHCOL", "AU_COLOR"},     {"BCCOL", "BC_COLOR"},      {"BHCOL", "BU_COLOR"},     {"COLVIA", "VIA_C"},
        {"CONPADCOL", "PC_CO"},    {"CRSHCOL", "CRSHCOLOR"},   {"CRSMCOL", "CRSMCOLOR"},  {"DRLCOL", "DRL_COLOR"},
        {"ERRCOL", "ERR_COLOR"},   {"GHOSTCOL", "GHST_COLOR"}, {"GRDCOL", "GRD_COLOR"},   {"IDCOL", "ID_COLOR"},
        {"MARKCOL", "MRK_COLOR"},  {"PDINCOL", "PDINCOLOR"},   {"RCTCOLOR", "RCT_COLOR"}, {"REFCOL", "REF_C"},
        {"SERVCOL", "SERV_COLOR"}, {"TCCOL", "TC_COLOR"},      {"UNDLAYCOL", "OL_CO"},    {"UNPADCOL", "PU_CO"},
    };
    // An array does not convert to the initializer list that `add` takes, so the colours are
    // passed one by one.
    for (const Named& colour : colours)
        add(uses, choose_light_red, "12", {colour});

    // The saved file is compared whole, so the layers must stand in the order in which it lists
    // them: 1, 2, then 4, 3, 6, 5 and so on up to 32, 31.
    std::vector<std::string> layers{"L1_COLOR", "L2_COLOR"};
    for (int even = 4; even <= 32; even += 2)
        for (const int layer : {even, even - 1})
            layers.push_back("L" + std::to_string(layer) + "_COLOR");
    uses.push_back(use_of_list("LAYERCOLOR", layers, choose_light_red, "12"));
}

void add_pnconfig_views(Uses& uses) {
    add_views(uses, "",
              {{"PNSETUP", "= 7559"},
               {"NMSETUP", "Compress plot output"},
               {"TECH", "Technology file 1"},
               {"COLOR", "Colour of vias"},
               {"COLOR2", "Colour of markers"},
               {"TRACE", "Via shift"},
               {"GRAOP", "Show vias"},
               {"MEMORY", "= 2000000"},
               {"DRAWMODE", "= XOR"}});
    add_views(uses, escape,
              {{"COLHELP1", "OF THE ITEMS"},
               {"COLHELP2", "OF THE CURSOR"},
               {"PNSETHELP", "BOARD AND"},
               {"NMSETHELP", "NEMET PLOTS"},
               {"TECHHELP", "TECHNOLOGY"},
               {"TRACHELP", "VIAS AND PADS"},
               {"GRAFHELP", "OBJECTS SHOWN"},
               {"MEMHELP", "MEMORY"},
               {"DRAWHELP", "DRAWING MODES"}});
}

} // namespace

// The order of the uses does not matter to the outcome, since each starts from a setup file of its
// own.
Uses pnconfig_uses() {
    Uses uses = common_uses();
    add_pnconfig_switches(uses);
    add_pnconfig_colours(uses);
    add_pnconfig_views(uses);
    add_typed(uses, "my.dat", {{"LIBRARY"}, {"PACKAGE"}, {"TECH0"}, {"TECH1"}, {"TECH2"}, {"TECHD"}, {"TECHT"}});
    // Blanks at both ends are dropped and the one inside becomes an underscore.
    add(uses, " 100% ^Bright " + enter, "100%_^Bright", {{"BRDTXTA", "TEXTA"}, {"BRDTXTB", "TEXTB"}});
    add(uses, "work" + enter, "work\\", {{"DDFPATH"}});
    add_typed(uses, "31", {{"VIACODE"}});
    add_typed(uses, "1", {{"ROUTEAUTO", "ROUTEAUTOSAVE"}});
    add_typed(uses, "24000000", {{"MEMTEST", "MEMTESTMAX"}, {"MEMUSE", "MEMUSEMAX"}});
    // The value holds 32 signs, and the keys turn just one of them, the 31st, to a minus. Escape
    // then leaves the list.
    add(uses, down + enter + escape, std::string(30, '+') + "-+", {{"DEFPADSET"}, {"VIAPADSET"}});
    add(uses, up + enter, "10", {{"GRID"}});
    // Both grid words set the same parameter, but their lists differ: the top row here is 200.
    add(uses, keys::home + enter, "200", {{"GRID2", "GRID"}});
    add(uses, times(2, down) + enter, "360", {{"VISGRID"}});
    add(uses, times(4, down) + enter, "4", {{"SWAPLEV", "SWAPLEVEL"}, {"VIASHIFT"}});
    add(uses, times(3, down) + enter, "3", {{"VIAORIENT"}});
    return uses;
}

// Words shared with the other editor by name need not share a value: GRID gives 25 here on a step
// down, and 10 there on a step up.
Uses svconfig_uses() {
    Uses uses = common_uses();
    add_flips(uses, "-",
              {{"ATTRIBUTES"}, {"CATTRIBUTES"}, {"CBOX"}, {"COMMENTS"}, {"DEVICE"}, {"PINNUMBERS"}, {"REFDES"}});
    add_flips(uses, "+", {{"INV_ATTR", "INVATTRIBUTES"}});
    add_flips(uses, "N", {{"AUTOPAN"}, {"BELLSET", "BELL"}});
    add_flips(uses, "1", {{"IECINVDOT"}, {"JUNCDOT"}, {"JUNCOFF"}});
    add_flips(uses, "0", {{"JUNCFILL"}, {"PAPERSAVE"}});
    add_typed(uses, "11", {{"BUSJUNCSIZE"}, {"BUSWIDTH"}, {"CLKSIZE"}, {"DOTSIZE"}});
    add_typed(uses, "12", {{"INVSIZE"}, {"JUNCSIZE"}, {"SNAPDISTANCE"}, {"WIREWIDTH"}});
    add(uses, down + enter, "25", {{"GRID"}});
    add(uses, up + enter, "100", {{"VISGRID"}});
    add_views(uses, "",
              {{"SETUP", "= Scavo"},
               {"PLOTSETUP", "(0 yes, 1 no) = 0"},
               {"JUNCSETUP", "Size on buses"},
               {"GRAOP", "Show comments"}});
    add_views(uses, escape,
              {{"SETHELP", "DRAWING AND"}, {"DISPLHELP", "VISIBLE OBJECTS"}, {"JUNCHELP", "JUNCTION DOTS"}});

    uses.push_back(use_of_list("COLOR",
                               {"PIN_COLOR", "WIRE_COLOR", "BUS_COLOR", "GRD_COLOR", "GHST_COLOR", "MRK_COLOR",
                                "JUNC_COLOR", "RCT_COLOR", "INV_COLOR", "CRSHCOLOR", "CRSMCOLOR"},
                               choose_light_red, "12"));
    std::vector<std::string> libraries;
    for (int number = 1; number <= 30; ++number)
        libraries.push_back("LIB" + std::to_string(number));
    // Enter opens the field of a row and the second Enter accepts the typed name, so thirty rows
    // give LIB1 to LIB30.
    uses.push_back(use_of_list("LIBRARY", libraries, "ttl.lib" + enter, "ttl.lib"));

    // Each of the eleven rows asks for a width and then a height: five sheets from A4 to A0, five
    // from A to E, and one for XSIZE and YSIZE. That makes 22 lines.
    Use sheets{"SHEET", times(11, enter + "9100" + enter + "6100" + enter + down) + escape};
    for (const std::string sheet : {"A4", "A3", "A2", "A1", "A0"})
        sheets.lines += sheet + "_WI = 9100\n" + sheet + "_HE = 6100\n";
    for (const std::string sheet : {"A", "B", "C", "D", "E"})
        sheets.lines += sheet + "_WID = 9100\n" + sheet + "_HEI = 6100\n";
    // Written last and without a closing newline, which the comparison adds itself.
    sheets.lines += "XSIZE = 9100\nYSIZE = 6100";
    uses.push_back(sheets);
    return uses;
}

// Drivers that only need to be listed are made up here, and the rest are copied from the shipped
// files. Names matter, since the expected lines quote them.
void furnish(const platform::ScriptedMachine& machine) {
    for (const std::string name : {"dxfpcb", "escp2", "gerber", "gerberx", "hpgl", "pcl"})
        machine.write_file("driver/" + name + ".drv", read_host_file(shipped_path("driver/" + name + ".drv")));
    machine.write_file("driver/tablet.drv", driver_file(driver_type::pointer, "A tablet"));
    machine.write_file("driver/screen.drv", driver_file(driver_type::display, "A screen"));
    machine.write_file("own.fnt", read_host_file(shipped_path("sv110.fnt")));
    machine.write_file("wheel.apr", read_host_file(shipped_path("DEFAULT.APR")));
    // An empty file is written only so that its directory exists; a path to a missing directory
    // would be refused.
    machine.write_file("parts/readme", "");
    machine.write_file("work/readme", "");
}

// The header is the mark, the type letter and the description, parted by blanks. Resizing fills a
// short one with zero characters and cuts a long one, so the file has the header's exact size.
std::string driver_file(char type_letter, std::string_view description) {
    std::string header = std::string(driver_mark) + ' ' + type_letter + ' ' + std::string(description);
    header.resize(driver_header_size);
    return header;
}

} // namespace quastell::test

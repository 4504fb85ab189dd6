/*
 * Reads the setup file into a `Settings` value that starts out with its defaults. `keyword_table`
 * ties each keyword to the field that receives its value, and `setup_scan` works through the file
 * with that table. `setup_read` then closes the gaps among the libraries, tells the host, and
 * returns the result. A fault in the file delays this until a key is pressed but does not stop it.
 */
#include "schematic/model/settings.h"

#include "foundation/app/setup.h"
#include "foundation/support/keyboard/keyboard.h"
#include "foundation/support/video/standard_output.h"
#include "schematic/model/host.h"

#include <algorithm>
#include <vector>

namespace quastell::schematic {
namespace {

constexpr std::string_view setup_file = "scavo.set";
constexpr std::size_t longest_customer = 12;

/// The keywords for the width and the height, in the order of `Paper`.
constexpr std::string_view paper_keywords[][2] = {
    {"A4_WI", "A4_HE"}, {"A3_WI", "A3_HE"}, {"A2_WI", "A2_HE"}, {"A1_WI", "A1_HE"},
    {"A0_WI", "A0_HE"}, {"A_WID", "A_HEI"}, {"B_WID", "B_HEI"}, {"C_WID", "C_HEI"},
    {"D_WID", "D_HEI"}, {"E_WID", "E_HEI"}, {"XSIZE", "YSIZE"},
};

/// These are for the editor and the plot program, which share the file.
constexpr std::string_view unused_keywords[] = {
    "FUTUR", "PRIVA", "VISGR", "UNITS", "FILLM", "JUNCO", "JUNCF", "JUNCD", "NUMCU", "AUTOW", "BELL",
    "GRD_C", "GHST_", "MRK_C", "INV_C", "VIDMO", "GRAPH", "DIGIT", "DRVPA", "PLOTT", "GERBE", "PRINT",
    "APERT", "PRTPO", "PAPER", "MNUFI", "MSGFI", "ERRFI", "MACRO", "REFDE", "DEVIC", "PINNU", "CATTR",
    "CBOX",  "COMME", "ATTRI", "INVAT", "VGRID", "AUTOS", "ROUTE", "MCGRD", "MCMND", "MACDL",
};

// The entries refer to the fields of the `settings` passed in, so that object must stay in place
// until the scan is over. A new setting needs both a field and an entry here.
std::vector<setup_keyword> keyword_table(Settings& settings) {
    std::vector<setup_keyword> table = {
        setup_text("CUSTO", settings.customer, longest_customer),
        setup_int("GRID", settings.grid),
        setup_int("SNAPD", settings.snap_distance),
        setup_int("WIREW", settings.wire_width),
        setup_int("BUSWI", settings.bus_width),
        setup_int("JUNCS", settings.junction_size),
        setup_int("BUSJU", settings.bus_junction_size),
        setup_int("DOTSI", settings.pin_sizes.dot),
        setup_int("CLKSI", settings.pin_sizes.clock),
        setup_int("INVSI", settings.pin_sizes.inverter),
        setup_int("IECIN", settings.pin_sizes.iec_dots),
        setup_int("NARRO", settings.narrow_text),
        setup_int("PIN_C", settings.pin_colour),
        setup_int("WIRE_", settings.wire_colour),
        setup_int("BUS_C", settings.bus_colour),
        setup_int("JUNC_", settings.junction_colour),
        setup_int("RCT_C", settings.symbol_box_colour),
        setup_int("MONOC", settings.monochrome),
        setup_letter("AUTOP", settings.auto_pan_answer),
        setup_int("CRSMC", settings.cursor.mark),
        setup_int("CRSHC", settings.cursor.lines),
        setup_path("LIBPA", settings.library_path),
        setup_path("SCHPA", settings.schematic_path),
        setup_path("FONTF", settings.font_file),
        setup_long("MEMTE", settings.memory_test_max),
        setup_long("MEMUS", settings.memory_use_max),
    };
    // The keywords count from 1 and the array from 0: LIB1 fills `libraries[0]` and LIB30 fills
    // `libraries[29]`.
    for (std::size_t i = 0; i < settings.libraries.size(); ++i)
        table.push_back(setup_path("LIB" + std::to_string(i + 1), settings.libraries[i]));
    // The index serves both arrays, so row i of `paper_keywords` must describe paper i. A4_WI sets
    // the width of entry 0, and XSIZE that of entry 10, the custom size. A paper added to
    // `PaperSizes` needs a row there too.
    for (std::size_t i = 0; i < settings.paper_sizes.size(); ++i) {
        table.push_back(setup_int(paper_keywords[i][0], settings.paper_sizes[i].width));
        table.push_back(setup_int(paper_keywords[i][1], settings.paper_sizes[i].height));
    }
    // Without these entries the editor's keywords would count as unknown, and a file shared with
    // it would bring up the key prompt.
    for (const std::string_view keyword : unused_keywords)
        table.push_back(setup_ignored(keyword));
    return table;
}

} // namespace

void lib_list_clear(LibraryList& libraries) {
    libraries = {};
}

int lib_list_compact(LibraryList& libraries) {
    const auto first_unused = std::remove(libraries.begin(), libraries.end(), "");
    // `std::remove` moves the kept names forward but leaves unspecified values behind them, so the
    // tail has to be overwritten. With names in LIB1 and LIB3 alone, the second moves to index 1
    // and the result is 2.
    std::fill(first_unused, libraries.end(), "");
    return static_cast<int>(first_unused - libraries.begin());
}

Settings setup_read(Host& host) {
    Settings settings;
    if (setup_scan(setup_file, keyword_table(settings), SetupReport::faults) == SetupResult::faulty) {
        VDSPSSTD("\r\nPress any key >");
        // Holds the reports of the scan on the screen until the user has seen them; which key it
        // was does not matter.
        KBNEC();
    }
    // Has to come before the settings are used, because a search ends at the first empty library
    // and would miss the names behind a gap.
    lib_list_compact(settings.libraries);
    // The host gets no settings with this call, and the caller does not have them yet either.
    host.setup_applied();
    return settings;
}

} // namespace quastell::schematic

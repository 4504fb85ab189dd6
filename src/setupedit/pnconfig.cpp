/*
 * Describes one setup editor as constant tables and hands them to the shared run_editor. A menu
 * word selects an action, the action names a parameter, page, help topic or command, and the
 * parameter's row gives its default, page and description. The tables are tied together by these
 * names and page numbers alone, so a change in one must be carried into the others. With `-i` the
 * same tables serve an installation, which differs in its page area, its way of quitting and the
 * function that drives it.
 */
#include "setupedit/pnconfig.h"

#include "messages/pnconfig.h"
#include "setupedit/program.h"

namespace quastell::setupedit::pnconfig {
namespace {

/// The pages.
enum Group : int {
    // These numbers link the rows, the ShowPage items and the layouts. An Editor starts with
    // current_group 1, so this is the page it begins with.
    board = 1,
    item_colours = 2,
    peripherals = 3,
    files = 4,
    technology = 5,
    saving = 6,
    vias = 7,
    objects_shown = 8,
    memory = 9,
    layer_colours = 10,
    aid_colours = 11,
    drawing_modes = 12,
    plots = 13,
};

// There is one '+' for each of the 32 layers. A shorter text would leave out the layers with low
// numbers, because layer_set_mask fills the mask from the highest layer down.
constexpr std::string_view all_layers = "++++++++++++++++++++++++++++++++";

// Defaults are given as stored, not as shown: a GRID of 20 steps per inch is a pitch of 50 mils,
// and a VISGRID of 120 units is 100 mils. Changing a default also changes what a setup file
// without that line means to this editor. Lines that the file lacks are appended in the order of
// these rows. From layer 3 on the layer colours stand in swapped pairs, 4 before 3 and 6 before 5,
// so the place of a row does not tell its layer.
constexpr setup_param parameters[] = {
    {"CUSTOMER", "Pelorin", board, msg::customer},
    {"XSIZE", "7559", board, msg::board_width},
    {"YSIZE", "4724", board, msg::board_height},
    {"GRID", "20", board, msg::snap_grid},
    {"VISGRID", "120", board, msg::visible_grid},
    {"FILLMODE", "Y", board, msg::fill_mode},
    {"NUMCURSOR", "0", board, msg::numeric_cursor},
    {"SWAPLEVEL", "0", board, msg::swap_level},
    {"UNITS", "0", board, msg::units},
    {"PADFILL", "1", board, msg::pad_fill},

    {"COMPRESS", "1", plots, msg::compress},
    {"INSULRING", "0", plots, msg::insulation_rings},
    {"TEXTA", "", plots, msg::first_title},
    {"TEXTB", "", plots, msg::second_title},

    {"PC_CO", "0", item_colours, msg::connected_pad_colour},
    {"PU_CO", "0", item_colours, msg::unconnected_pad_colour},
    {"AU_COLOR", "1", item_colours, msg::highlight_a_colour},
    {"BU_COLOR", "8", item_colours, msg::highlight_b_colour},
    {"VIA_C", "0", item_colours, msg::via_colour},
    {"OL_CO", "0", item_colours, msg::other_layer_colour},
    {"PDINCOLOR", "8", item_colours, msg::pad_inside_colour},
    {"GHST_COLOR", "1", item_colours, msg::ghost_colour},
    {"TC_COLOR", "3", item_colours, msg::top_part_colour},
    {"BC_COLOR", "6", item_colours, msg::bottom_part_colour},
    {"DRL_COLOR", "7", item_colours, msg::drill_colour},

    {"GRD_COLOR", "7", aid_colours, msg::grid_colour},
    {"MRK_COLOR", "14", aid_colours, msg::marker_colour},
    {"RCT_COLOR", "7", aid_colours, msg::box_colour},
    {"CRSHCOLOR", "0", aid_colours, msg::cross_hair_colour},
    {"CRSMCOLOR", "0", aid_colours, msg::cross_mark_colour},
    {"REF_C", "0", aid_colours, msg::reference_colour},
    {"SERV_COLOR", "13", aid_colours, msg::service_colour},
    {"ERR_COLOR", "15", aid_colours, msg::error_colour},
    {"ID_COLOR", "13", aid_colours, msg::identified_colour},

    {"L1_COLOR", "2", layer_colours, msg::layer_1_colour},
    {"L2_COLOR", "4", layer_colours, msg::layer_2_colour},
    {"L4_COLOR", "8", layer_colours, msg::layer_4_colour},
    {"L3_COLOR", "7", layer_colours, msg::layer_3_colour},
    {"L6_COLOR", "13", layer_colours, msg::layer_6_colour},
    {"L5_COLOR", "10", layer_colours, msg::layer_5_colour},
    {"L8_COLOR", "0", layer_colours, msg::layer_8_colour},
    {"L7_COLOR", "0", layer_colours, msg::layer_7_colour},
    {"L10_COLOR", "0", layer_colours, msg::layer_10_colour},
    {"L9_COLOR", "0", layer_colours, msg::layer_9_colour},
    {"L12_COLOR", "0", layer_colours, msg::layer_12_colour},
    {"L11_COLOR", "0", layer_colours, msg::layer_11_colour},
    {"L14_COLOR", "0", layer_colours, msg::layer_14_colour},
    {"L13_COLOR", "0", layer_colours, msg::layer_13_colour},
    {"L16_COLOR", "0", layer_colours, msg::layer_16_colour},
    {"L15_COLOR", "0", layer_colours, msg::layer_15_colour},
    {"L18_COLOR", "0", layer_colours, msg::layer_18_colour},
    {"L17_COLOR", "0", layer_colours, msg::layer_17_colour},
    {"L20_COLOR", "0", layer_colours, msg::layer_20_colour},
    {"L19_COLOR", "0", layer_colours, msg::layer_19_colour},
    {"L22_COLOR", "0", layer_colours, msg::layer_22_colour},
    {"L21_COLOR", "0", layer_colours, msg::layer_21_colour},
    {"L24_COLOR", "0", layer_colours, msg::layer_24_colour},
    {"L23_COLOR", "0", layer_colours, msg::layer_23_colour},
    {"L26_COLOR", "0", layer_colours, msg::layer_26_colour},
    {"L25_COLOR", "0", layer_colours, msg::layer_25_colour},
    {"L28_COLOR", "0", layer_colours, msg::layer_28_colour},
    {"L27_COLOR", "0", layer_colours, msg::layer_27_colour},
    {"L30_COLOR", "0", layer_colours, msg::layer_30_colour},
    {"L29_COLOR", "0", layer_colours, msg::layer_29_colour},
    {"L32_COLOR", "0", layer_colours, msg::layer_32_colour},
    {"L31_COLOR", "0", layer_colours, msg::layer_31_colour},

    {"MONOCHROME", "0", peripherals, msg::monochrome},
    {"VIDMODE", "0", peripherals, msg::video_mode},
    {"DRVPATH", "DRIVER\\", peripherals, msg::driver_path, path},
    {"PLOTTER", "", peripherals, msg::plotter, path},
    {"GERBER", "", peripherals, msg::photoplotter, path},
    {"APERTURE", "DEFAULT.APR", peripherals, msg::aperture_file, path | written_at_default},
    {"PRINTER", "", peripherals, msg::printer, path},
    {"PRTPORT", "0", peripherals, msg::printer_port},
    {"PAPERSAVE", "0", peripherals, msg::paper_save, written_at_default},
    {"DIGITIZER", "", peripherals, msg::digitizer, path},
    {"GRAPHICS", "", peripherals, msg::display, path},

    {"LIBPATH", "LIB\\", files, msg::library_path, path},
    {"DDFPATH", "PCBS\\", files, msg::design_path, path},
    {"LIBRARY", "SHAPE", files, msg::shape_library, path},
    {"PACKAGE", "PKG.DAT", files, msg::package_file, path},
    {"MNUFILE", "PELOR.MNU", files, msg::menu_file, path},
    {"MSGFILE", "PN_MSG.MSG", files, msg::message_file, path},
    {"SCHPATH", "", files, msg::schematic_path, path},
    {"ERRFILE", "PN_ERR.MSG", files, msg::error_file, path},
    {"FONTFILE", "IBM.FNT", files, msg::font_file, path},

    {"TECH1", "", technology, msg::technology_1, path},
    {"TECH2", "", technology, msg::technology_2, path},
    {"TECH0", "", technology, msg::technology_0, path},
    {"TECHD", "", technology, msg::technology_d, path},
    {"TECHT", "", technology, msg::technology_t, path},

    {"AUTOWRITE", "Y", saving, msg::auto_write},
    {"AUTOSAVE", "300", saving, msg::save_interval},
    {"ROUTEAUTOSAVE", "30", saving, msg::routing_save_interval},

    {"VIAPADSET", all_layers, vias, msg::via_layers},
    {"VIACODE", "0", vias, msg::via_code},
    {"VIAORIENT", "0", vias, msg::via_orientation},
    {"VIASHIFT", "0", vias, msg::via_shift},
    {"NET_ID", "Y", vias, msg::identify_nets},
    {"DEFPADSET", all_layers, vias, msg::pad_layers},

    {"BORDER", "+", objects_shown, msg::show_border},
    {"CPINS", "+", objects_shown, msg::show_pins},
    {"PIN1", "-", objects_shown, msg::show_first_pins},
    {"DRILL", "+", objects_shown, msg::show_holes},
    {"CSHAPE", "+", objects_shown, msg::show_outlines},
    {"CTEXT", "+", objects_shown, msg::show_names},
    {"CALIAS", "-", objects_shown, msg::show_aliases},
    {"TEXT", "+", objects_shown, msg::show_texts},
    {"VIAS", "+", objects_shown, msg::show_vias},
    {"VGRID", "-", objects_shown, msg::show_grid},
    {"FORCEVECTORS", "-", objects_shown, msg::show_force_vectors},
    {"HISTO", "-", objects_shown, msg::show_histogram},

    {"MEMTESTMAX", "2000000", memory, msg::memory_to_test},
    {"MEMUSEMAX", "2000000", memory, msg::memory_to_use},

    {"CMPDM", "OR", drawing_modes, msg::outline_mode},
    {"CTXDM", "OR", drawing_modes, msg::name_mode},
    {"PADDM", "OR", drawing_modes, msg::pad_mode},
    {"TRCDM", "OR", drawing_modes, msg::trace_mode},
    {"TXTDM", "OR", drawing_modes, msg::text_mode},
    {"PMKDM", "XOR", drawing_modes, msg::pad_mark_mode},
    {"RATDM", "OR", drawing_modes, msg::unrouted_mode},
    {"SERDM", "XOR", drawing_modes, msg::service_mode},
    {"MRKDM", "XOR", drawing_modes, msg::marker_mode},
    {"FVDM", "OR", drawing_modes, msg::force_vector_mode},
    {"HSTDM", "OR", drawing_modes, msg::histogram_mode},
};

// The 32 layer colours at 11 rows to a column fill three columns, of 11, 11 and 10. Two places are
// enough for a colour such as the 13 of layer 6.
constexpr PageLayout layouts[] = {{.group = layer_colours, .rows_per_column = 11, .value_width = 2, .column_gap = 1}};

// This limits the entry field and is not known to value_fault, so a longer name that is already in
// the file is not refused for its length.
constexpr int customer_length = 12;
// Both ends are included, which gives 32 codes; the default 0 is one of them.
constexpr NumberRange via_codes{0, 31};
// The default of both memory rows, 2000000, must stay inside this range, or the editor would
// refuse its own default when it is entered.
constexpr NumberRange memory_sizes{1'000'000, 24'000'000};

constexpr std::int64_t mils_per_inch = 1000;
// At 1200 units to the inch a mil is 1.2 units, so whole mils do not always give whole units.
constexpr std::int64_t units_per_inch = 1200;

/// Steps per inch for a pitch in mils, and the other way round.
constexpr std::int64_t reciprocal(std::int64_t number) {
    // Zero stays zero, which avoids a division by it. The division drops the fraction, so going
    // there and back is not exact: 60 steps give 16 mils, and 16 mils give 62 steps.
    return number == 0 ? 0 : mils_per_inch / number;
}

// One function serves both directions, because pitch times steps is 1000 whichever of the two is
// known.
constexpr Unit pitch_in_mils{reciprocal, reciprocal};
// Multiplying before dividing keeps the fraction until the last step: 25 mils give 30 units, and
// 30 units give 25 mils again. Dividing first would turn 25 / 1000 into 0. Small lengths still
// lose by rounding down: 1 mil is stored as 1 unit, which converts back to 0 mils.
constexpr Unit length_in_mils{[](std::int64_t units) { return units * mils_per_inch / units_per_inch; },
                              [](std::int64_t mils) { return mils * units_per_inch / mils_per_inch; }};

// The numbers are steps per inch, ready to be stored, although the labels are pitches: 12.5 mil is
// 1000 / 12.5 = 80. Held this way, 16 2/3 mil is exactly 60, which a conversion from whole mils
// could not reach. The last item has no number and so asks for one.
constexpr Choice mil_grids[] = {
    {"   100 mil", 10}, {"    50 mil", 20},  {"    25 mil", 40},  {"    20 mil", 50},  {"16 2/3 mil", 60},
    {"  12.5 mil", 80}, {"    10 mil", 100}, {" 8 1/3 mil", 120}, {"     5 mil", 200}, {"   ???    "},
};
// The number is the denominator of the label. Both grid lists set the same parameter, so `1/80
// inch` here and `12.5 mil` in the other list store the same 80.
constexpr Choice fraction_grids[] = {
    {"1/200 inch", 200}, {"1/120 inch", 120}, {"1/100 inch", 100}, {"1/80  inch", 80}, {"1/60  inch", 60},
    {"1/50  inch", 50},  {"1/40  inch", 40},  {"1/20  inch", 20},  {"1/10  inch", 10}, {"   ???    "},
};
// Unlike the snap grids, these numbers are in mils and need the conversion of their list: 100 is
// stored as 120, the default of VISGRID.
constexpr Choice visible_grids[] = {
    {"   50 mil", 50},  {"  100 mil", 100}, {"  200 mil", 200}, {"  300 mil", 300},
    {"  400 mil", 400}, {"  500 mil", 500}, {"  ???    "},
};
// These are codes to be stored as they stand. No item lacks a number, so the user cannot enter one
// of their own.
constexpr Choice units[] = {{"Database units", 0}, {"Mil  ", 1}, {"Metric ", 2}};
// By their labels the numbers are not a rising scale: 4 leaves out the pins that 3 includes. A
// comparison by size would therefore mislead.
constexpr Choice swaps[] = {
    {"No Swaps", 0},           {"External Gates", 1},     {"Ext. Gates and Pins", 2},
    {"All Gates and Pins", 3}, {"All Gates, No pins", 4},
};
// The codes go clockwise in quarter turns, starting from the right.
constexpr Choice via_orientations[] = {{"Right", 0}, {"Down ", 1}, {"Left ", 2}, {"Up ", 3}};
// The four corners go clockwise from the upper right. They start at 1 because 0 stands for no
// shift, so a corner's code is not an index from zero.
constexpr Choice via_shifts[] = {
    {"No shift", 0}, {"To upper right ", 1}, {"To lower right ", 2}, {"To lower left  ", 3}, {"To upper left  ", 4},
};

// The bounds are steps per inch for the list of fractions. For the list in mils they hold for the
// pitch entered as well as for the steps that it becomes.
constexpr NumberRange grids{1, 400};
// An entry of 25 mils becomes 40 steps. Since the range covers the stored number too, 2 mils fall
// outside it with 500 steps, while 3 mils fit with 333.
constexpr CustomNumber other_pitch{grids, pitch_in_mils, msg::ask_grid};
// The limit of 600 applies to units as well as mils, so the largest entry that fits is 500 mils,
// stored as 600. An entry of 501 would become 601.
constexpr CustomNumber other_visible_grid{{1, 600}, length_in_mils, msg::ask_visible_grid};

constexpr ChoiceList grid_in_mils{"GRID", msg::choose_grid, 10, 10, mil_grids, other_pitch};
// The custom number has no unit of its own and is stored as entered: 25 means 25 steps per inch
// here, but 40 steps in the list in mils. Without a prompt, the parameter's description is used.
constexpr ChoiceList grid_in_fractions{"GRID", msg::choose_grid, 10, 10, fraction_grids, {grids}};
// The conversion is given twice, inside other_visible_grid for an entered number and at the end
// for the numbers of the choices. Without the second, choosing 100 mil would store 100 units,
// which are about 83 mils.
constexpr ChoiceList visible_grid_list{
    "VISGRID", msg::choose_visible_grid, 7, 10, visible_grids, other_visible_grid, length_in_mils};
// This list and the four after it leave `custom` at its default, whose range holds just 0. That is
// enough as long as each of their choices has a number.
constexpr ChoiceList units_list{"UNITS", msg::choose_units, 3, 15, units};
constexpr ChoiceList swap_list{"SWAPLEVEL", msg::choose_swaps, 5, 19, swaps};
constexpr ChoiceList via_orientation_list{"VIAORIENT", msg::choose_via_orientation, 4, 10, via_orientations};
constexpr ChoiceList via_shift_list{"VIASHIFT", msg::choose_via_shift, 5, 15, via_shifts};
constexpr ChoiceList port_list{"PRTPORT", msg::choose_port, 7, 10, printer_ports};
// The second message is for a directory that holds no fonts.
constexpr FontChoice font_choice{"FONTFILE", msg::choose_font, msg::no_fonts};

// The first text is the word in the menu file and may differ from the parameter: NUMCUR changes
// NUMCURSOR, and PINMARK changes PIN1. Several words may lead to one target, as GRID and GRID2 do
// for GRID, and PNSETHELP and NMSETHELP for topic 4. A toggle must write the same pair of signs as
// the row's default: FILLMODE starts as `Y` and needs Y and N, PADFILL starts as `1` and needs 1
// and 0. A new word takes effect once the menu file uses it too.
constexpr Action actions[] = {
    {"READ", Command::read},
    {"WRITE", Command::write},
    {"QUIT", Command::quit},
    {"SELECT", Command::nothing},

    {"PNSETUP", ShowPage{board}},
    {"CUSTOMER", TextEntry{"CUSTOMER", customer_length}},
    {"XSIZE", NumberEntry{"XSIZE", drawing_sizes}},
    {"YSIZE", NumberEntry{"YSIZE", drawing_sizes}},
    {"GRID", grid_in_mils},
    {"GRID2", grid_in_fractions},
    {"VISGRID", visible_grid_list},
    {"FILLMODE", cfg_toggle_yes("FILLMODE")},
    {"NUMCUR", cfg_toggle_one("NUMCURSOR")},
    {"SWAPLEV", swap_list},
    {"UNITS", units_list},
    {"PADFILL", cfg_toggle_one("PADFILL")},

    {"NMSETUP", ShowPage{plots}},
    {"COMPRESS", cfg_toggle_one("COMPRESS")},
    {"INSULRING", cfg_toggle_one("INSULRING")},
    {"BRDTXTA", TextEntry{"TEXTA"}},
    {"BRDTXTB", TextEntry{"TEXTB"}},

    {"COLOR", ShowPage{item_colours}},
    {"CONPADCOL", ColourChoice{"PC_CO"}},
    {"UNPADCOL", ColourChoice{"PU_CO"}},
    {"AHCOL", ColourChoice{"AU_COLOR"}},
    {"BHCOL", ColourChoice{"BU_COLOR"}},
    {"COLVIA", ColourChoice{"VIA_C"}},
    {"UNDLAYCOL", ColourChoice{"OL_CO"}},
    {"PDINCOL", ColourChoice{"PDINCOLOR"}},
    {"GHOSTCOL", ColourChoice{"GHST_COLOR"}},
    {"TCCOL", ColourChoice{"TC_COLOR"}},
    {"BCCOL", ColourChoice{"BC_COLOR"}},
    {"DRLCOL", ColourChoice{"DRL_COLOR"}},

    {"COLOR2", ShowPage{aid_colours}},
    {"GRDCOL", ColourChoice{"GRD_COLOR"}},
    {"MARKCOL", ColourChoice{"MRK_COLOR"}},
    {"RCTCOLOR", ColourChoice{"RCT_COLOR"}},
    {"CRSHCOL", ColourChoice{"CRSHCOLOR"}},
    {"CRSMCOL", ColourChoice{"CRSMCOLOR"}},
    {"REFCOL", ColourChoice{"REF_C"}},
    {"SERVCOL", ColourChoice{"SERV_COLOR"}},
    {"ERRCOL", ColourChoice{"ERR_COLOR"}},
    {"IDCOL", ColourChoice{"ID_COLOR"}},

    {"LAYERCOLOR", LayerColourList{layer_colours}},

    {"PERI", ShowPage{peripherals}},
    {"MONOCHR", cfg_toggle_one("MONOCHROME")},
    {"VIDEO", cfg_toggle_one("VIDMODE")},
    {"DRVPATH", DirectoryEntry{"DRVPATH"}},
    {"PLOTTER", plotter_driver},
    {"GERBER", photoplotter_driver},
    {"APERTURE", TextEntry{"APERTURE"}},
    {"PRINTER", printer_driver},
    {"PRTPORT", port_list},
    {"PAPERSAVE", cfg_toggle_one("PAPERSAVE")},
    {"DIGIT", pointer_driver},
    {"GRAPHICS", display_driver},

    {"FILES", ShowPage{files}},
    {"LIBPATH", DirectoryEntry{"LIBPATH"}},
    {"DDFPATH", DirectoryEntry{"DDFPATH"}},
    {"LIBRARY", TextEntry{"LIBRARY"}},
    {"PACKAGE", TextEntry{"PACKAGE"}},
    {"MNUFILE", TextEntry{"MNUFILE"}},
    {"MSGFILE", TextEntry{"MSGFILE"}},
    {"SCHPATH", DirectoryEntry{"SCHPATH"}},
    {"ERRFILE", TextEntry{"ERRFILE"}},
    {"FONTFILE", font_choice},

    {"TECH", ShowPage{technology}},
    {"TECH1", TextEntry{"TECH1"}},
    {"TECH2", TextEntry{"TECH2"}},
    {"TECH0", TextEntry{"TECH0"}},
    {"TECHD", TextEntry{"TECHD"}},
    {"TECHT", TextEntry{"TECHT"}},

    {"AUTOSVWR", ShowPage{saving}},
    {"AUTOWRITE", cfg_toggle_yes("AUTOWRITE")},
    {"AUTOSAVE", NumberEntry{"AUTOSAVE", save_intervals}},
    {"ROUTEAUTO", NumberEntry{"ROUTEAUTOSAVE", save_intervals}},

    {"TRACE", ShowPage{vias}},
    {"VIAPADSET", LayerSetChoice{"VIAPADSET"}},
    {"VIACODE", NumberEntry{"VIACODE", via_codes}},
    {"VIAORIENT", via_orientation_list},
    {"VIASHIFT", via_shift_list},
    {"NETID", cfg_toggle_yes("NET_ID")},
    {"DEFPADSET", LayerSetChoice{"DEFPADSET"}},

    {"GRAOP", ShowPage{objects_shown}},
    {"BORDER", cfg_toggle_plus("BORDER")},
    {"CPINS", cfg_toggle_plus("CPINS")},
    {"PINMARK", cfg_toggle_plus("PIN1")},
    {"DRILL", cfg_toggle_plus("DRILL")},
    {"CSHAPE", cfg_toggle_plus("CSHAPE")},
    {"CTEXT", cfg_toggle_plus("CTEXT")},
    {"CALIAS", cfg_toggle_plus("CALIAS")},
    {"TEXT", cfg_toggle_plus("TEXT")},
    {"VIAS", cfg_toggle_plus("VIAS")},
    {"VGRID", cfg_toggle_plus("VGRID")},
    {"FORCE", cfg_toggle_plus("FORCEVECTORS")},
    {"HISTOGRAM", cfg_toggle_plus("HISTO")},

    {"MEMORY", ShowPage{memory}},
    {"MEMTEST", NumberEntry{"MEMTESTMAX", memory_sizes}},
    {"MEMUSE", NumberEntry{"MEMUSEMAX", memory_sizes}},

    {"DRAWMODE", ShowPage{drawing_modes}},
    {"DRAWCOMP", cfg_toggle_or("CMPDM")},
    {"DRAWCTEXT", cfg_toggle_or("CTXDM")},
    {"DRAWCPADS", cfg_toggle_or("PADDM")},
    {"DRAWTRACES", cfg_toggle_or("TRCDM")},
    {"DRAWLTEXT", cfg_toggle_or("TXTDM")},
    {"DRAWPAD", cfg_toggle_or("PMKDM")},
    {"DRAWRATS", cfg_toggle_or("RATDM")},
    {"DRAWSERV", cfg_toggle_or("SERDM")},
    {"DRAWMARK", cfg_toggle_or("MRKDM")},
    {"DRAWVEC", cfg_toggle_or("FVDM")},
    {"DRAWHISTO", cfg_toggle_or("HSTDM")},

    {"MAINHELP", HelpTopic{0}},
    {"SELHELP", HelpTopic{1}},
    {"COLHELP1", HelpTopic{2}},
    {"COLHELP2", HelpTopic{3}},
    {"PNSETHELP", HelpTopic{4}},
    {"NMSETHELP", HelpTopic{4}},
    {"PERIHELP", HelpTopic{5}},
    {"FILHELP", HelpTopic{6}},
    {"TECHHELP", HelpTopic{7}},
    {"AUTOHELP", HelpTopic{8}},
    {"TRACHELP", HelpTopic{9}},
    {"GRAFHELP", HelpTopic{10}},
    {"MEMHELP", HelpTopic{11}},
    {"DRAWHELP", HelpTopic{12}},
};

/// Leaves room for the lists of drivers.
constexpr ScreenArea install_page_area{3, 32, 15, 46};

[[noreturn]] void install(Editor& editor) {
    // If cfg_quit returns, the walk starts again from the beginning. The function itself has no
    // way out, as its attribute promises, so the end must come from inside one of the two calls.
    for (;;) {
        cfg_install_walk(editor);
        cfg_quit(editor);
    }
}

} // namespace

// The profile refers to the tables above and does not copy them. They have static storage, so the
// references stay valid in the copy that run makes as well.
constexpr Profile profile{
    .setup_file = {"PELOR.SET", "PELORSET.BAK"},
    .message_file = "PNCONFIG.MSG",
    .help_file = "PNCOHELP.HLP",
    .menu_file = "PNCONFIG.MNU",
    .parameters = parameters,
    .layouts = layouts,
    .actions = actions,
    .title = msg::title,
    .list_title = msg::list_title,
    .mouse_in_use = msg::mouse_in_use,
    .logo_column = 43,
    .colour_prompt = "%s ? ",
    .driver_lists_keep_position = true,
};

int run(const platform::Arguments& arguments) {
    // The arguments are compared as a whole: `-i` must be the sole one. With none, another or an
    // additional one, the ordinary editor starts.
    if (arguments != platform::Arguments{"-i"})
        return run_editor(profile);
    // The shared profile is constant, so the installation changes a copy. An Editor keeps a
    // reference to its profile, so this copy must last as long as the editor does; as a local it
    // lasts until run_editor has returned.
    Profile installing = profile;
    installing.page_area = install_page_area;
    installing.quit_saves_unasked = true;
    return run_editor(installing, install);
}

} // namespace quastell::setupedit::pnconfig

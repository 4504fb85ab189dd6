/*
 * Describes one setup editor almost wholly as constant tables and starts it. One table holds the
 * parameters with their defaults and pages, another the layouts of special pages, a third the
 * action behind each menu word. profile gathers them for run_editor, and run adds a callback that
 * deals with the command line. The tables are tied together by parameter names and Group numbers.
 * A name is plain text that the compiler does not compare between tables, so it must be changed in
 * each of them.
 */
#include "setupedit/svconfig.h"

#include "messages/svconfig.h"
#include "setupedit/program.h"

#include <utility>

namespace quastell::setupedit::svconfig {
namespace {

/// The pages.
enum Group : int {
    drawing = 1,
    colours = 2,
    peripherals = 3,
    files = 4,
    junctions = 5,
    saving = 6,
    // Number 7 has no page. The page code compares groups only for equality, so a gap between the
    // numbers does no harm.
    objects_shown = 8,
    plots = 9,
    libraries = 10,
    sheets = 11,
};

// Each row gives a name, its default as text, its page, the message that describes it and perhaps
// traits. Rows of one group appear on the page and in its lists in the order they have here. The
// sheets must stay in pairs, width before height, because row 2n is taken as the width of sheet n
// and row 2n + 1 as its height. The path trait also changes how a text is entered: it may then
// grow to path_capacity instead of the entry's own limit.
constexpr setup_param parameters[] = {
    {"CUSTOMER", "Scavo", drawing, msg::customer},
    {"GRID", "50", drawing, msg::snap_grid},
    {"VISGRID", "50", drawing, msg::visible_grid},
    {"UNITS", "0", drawing, msg::units},
    {"WIREWIDTH", "2", drawing, msg::wire_width, written_at_default},
    {"BUSWIDTH", "6", drawing, msg::bus_width, written_at_default},
    {"DOTSIZE", "17", drawing, msg::dot_size},
    {"CLKSIZE", "17", drawing, msg::clock_size},
    {"INVSIZE", "35", drawing, msg::triangle_size},
    {"IECINVDOT", "0", drawing, msg::iec_dots},
    {"SNAPDISTANCE", "75", drawing, msg::snap_distance},
    {"NUMCURSOR", "0", drawing, msg::numeric_cursor},
    {"AUTOPAN", "Y", drawing, msg::auto_pan},
    {"BELL", "Y", drawing, msg::bell},

    {"PAPERSAVE", "1", plots, msg::paper_save},
    {"JUNCOFF", "0", plots, msg::junctions_off},

    {"MONOCHROME", "0", peripherals, msg::monochrome},
    {"VIDMODE", "0", peripherals, msg::video_mode},
    {"DRVPATH", "DRIVER\\", peripherals, msg::driver_path, path},
    {"PLOTTER", "", peripherals, msg::plotter, path},
    {"GERBER", "", peripherals, msg::photoplotter, path},
    {"APERTURE", "DEFAULT.APR", peripherals, msg::aperture_file, path | written_at_default},
    {"PRINTER", "", peripherals, msg::printer, path},
    {"PRTPORT", "0", peripherals, msg::printer_port},
    {"DIGITIZER", "", peripherals, msg::digitizer, path},
    {"GRAPHICS", "--", peripherals, msg::display, path},

    {"PIN_COLOR", "3", colours, msg::pin_colour},
    {"WIRE_COLOR", "4", colours, msg::wire_colour},
    {"BUS_COLOR", "9", colours, msg::bus_colour},
    {"GRD_COLOR", "7", colours, msg::grid_colour},
    {"GHST_COLOR", "1", colours, msg::ghost_colour},
    {"MRK_COLOR", "14", colours, msg::marker_colour},
    {"JUNC_COLOR", "2", colours, msg::junction_colour},
    {"RCT_COLOR", "7", colours, msg::box_colour},
    {"INV_COLOR", "1", colours, msg::inverter_colour},
    {"CRSHCOLOR", "1", colours, msg::cross_hair_colour},
    {"CRSMCOLOR", "14", colours, msg::cross_mark_colour},

    {"LIBPATH", "LIB\\", files, msg::library_path, path},
    {"SCHPATH", "SCH\\", files, msg::schematic_path, path},
    {"MNUFILE", "SCAVO.MNU", files, msg::menu_file, path},
    {"MSGFILE", "SV_MSG.MSG", files, msg::message_file, path},
    {"ERRFILE", "SV_ERR.MSG", files, msg::error_file, path},
    {"FONTFILE", "IBM.FNT", files, msg::font_file, path | written_at_default},

    {"AUTOWRITE", "Y", saving, msg::auto_write},
    {"AUTOSAVE", "300", saving, msg::save_interval},

    {"REFDES", "+", objects_shown, msg::show_references},
    {"DEVICE", "+", objects_shown, msg::show_devices},
    {"PINNUMBERS", "+", objects_shown, msg::show_pin_numbers},
    {"CATTRIBUTES", "+", objects_shown, msg::show_part_attributes},
    {"CBOX", "+", objects_shown, msg::show_boxes},
    {"COMMENTS", "+", objects_shown, msg::show_comments},
    {"ATTRIBUTES", "+", objects_shown, msg::show_attributes},
    {"INVATTRIBUTES", "-", objects_shown, msg::show_invisible},
    {"VGRID", "-", objects_shown, msg::show_grid},

    {"JUNCSIZE", "6", junctions, msg::junction_size},
    {"BUSJUNCSIZE", "8", junctions, msg::bus_junction_size, written_at_default},
    {"JUNCFILL", "1", junctions, msg::junctions_filled},
    {"JUNCDOT", "0", junctions, msg::junctions_round},

    {"LIB1", "", libraries, msg::library_1, path},
    {"LIB2", "", libraries, msg::library_2, path},
    {"LIB3", "", libraries, msg::library_3, path},
    {"LIB4", "", libraries, msg::library_4, path},
    {"LIB5", "", libraries, msg::library_5, path},
    {"LIB6", "", libraries, msg::library_6, path},
    {"LIB7", "", libraries, msg::library_7, path},
    {"LIB8", "", libraries, msg::library_8, path},
    {"LIB9", "", libraries, msg::library_9, path},
    {"LIB10", "", libraries, msg::library_10, path},
    {"LIB11", "", libraries, msg::library_11, path},
    {"LIB12", "", libraries, msg::library_12, path},
    {"LIB13", "", libraries, msg::library_13, path},
    {"LIB14", "", libraries, msg::library_14, path},
    {"LIB15", "", libraries, msg::library_15, path},
    {"LIB16", "", libraries, msg::library_16, path},
    {"LIB17", "", libraries, msg::library_17, path},
    {"LIB18", "", libraries, msg::library_18, path},
    {"LIB19", "", libraries, msg::library_19, path},
    {"LIB20", "", libraries, msg::library_20, path},
    {"LIB21", "", libraries, msg::library_21, path},
    {"LIB22", "", libraries, msg::library_22, path},
    {"LIB23", "", libraries, msg::library_23, path},
    {"LIB24", "", libraries, msg::library_24, path},
    {"LIB25", "", libraries, msg::library_25, path},
    {"LIB26", "", libraries, msg::library_26, path},
    {"LIB27", "", libraries, msg::library_27, path},
    {"LIB28", "", libraries, msg::library_28, path},
    {"LIB29", "", libraries, msg::library_29, path},
    {"LIB30", "", libraries, msg::library_30, path},

    {"A4_WI", "5846", sheets, msg::a4_width},
    {"A4_HE", "4133", sheets, msg::a4_height},
    {"A3_WI", "8267", sheets, msg::a3_width},
    {"A3_HE", "5846", sheets, msg::a3_height},
    {"A2_WI", "11693", sheets, msg::a2_width},
    {"A2_HE", "8267", sheets, msg::a2_height},
    {"A1_WI", "16535", sheets, msg::a1_width},
    {"A1_HE", "11693", sheets, msg::a1_height},
    {"A0_WI", "23386", sheets, msg::a0_width},
    {"A0_HE", "16535", sheets, msg::a0_height},
    {"A_WID", "5500", sheets, msg::a_width},
    {"A_HEI", "4250", sheets, msg::a_height},
    {"B_WID", "8500", sheets, msg::b_width},
    {"B_HEI", "5500", sheets, msg::b_height},
    {"C_WID", "11000", sheets, msg::c_width},
    {"C_HEI", "8500", sheets, msg::c_height},
    {"D_WID", "17000", sheets, msg::d_width},
    {"D_HEI", "11000", sheets, msg::d_height},
    {"E_WID", "22000", sheets, msg::e_width},
    {"E_HEI", "17000", sheets, msg::e_height},
    {"XSIZE", "5846", sheets, msg::custom_width},
    {"YSIZE", "4133", sheets, msg::custom_height},
};

// Groups not named here are shown as a plain list. The 11 colours fit one column of 12, while the
// 30 libraries make two columns of 15, with LIB16 beside LIB1. For the sheets, the names are
// consecutive messages beginning at sheet_a4, one for each of the 11 pairs in the table. A new
// sheet thus needs both its two rows and a message at the same place in that order.
constexpr PageLayout layouts[] = {
    {.group = colours, .rows_per_column = 12, .value_width = 2},
    {.group = libraries, .rows_per_column = 15, .value_width = 13, .column_gap = 4},
    {.group = sheets, .kind = PageLayout::Kind::sheets, .first_sheet_name = msg::sheet_a4},
};

constexpr int customer_length = 12;
// Shared by the widths, sizes and the snap distance among the actions, so changing it changes what
// all of those entries accept.
constexpr NumberRange lengths{0, 10'000};

// The first item carries no number: it stands for one that the user types, and grid_list brings
// other_grid along for it. The other items store their number, not their label.
constexpr Choice grids[] = {{" ?? "}, {" 50 ", 50}, {" 25 ", 25}, {" 10 ", 10}, {"  5 ", 5}, {"  1 ", 1}};
constexpr Choice visible_grids[] = {{" ??? "}, {" 200 ", 200}, {" 150 ", 150}, {" 100 ", 100}, {"  50 ", 50}};
// The number is what UNITS keeps, so the default 0 is shown as database units. Every unit has its
// number, and the list needs no custom entry.
constexpr Choice units[] = {{"Database units", 0}, {"Mills  ", 1}, {"Metric ", 2}};

// Typing 1200 is out of range. As asks_again is set, cfg_edit_stepped answers such a number by
// putting the question again with the reason beside it, rather than giving up.
constexpr CustomNumber other_grid{.range = {0, 1000}, .asks_again = true};

constexpr ChoiceList grid_list{"GRID", msg::choose_grid, 6, 10, grids, other_grid};
// Uses the same custom number as the snap grid, so a change to its range or its manner of asking
// affects both.
constexpr ChoiceList visible_grid_list{"VISGRID", msg::choose_visible_grid, 6, 10, visible_grids, other_grid};
constexpr ChoiceList units_list{"UNITS", msg::choose_units, 3, 15, units};
constexpr ChoiceList port_list{"PRTPORT", std::nullopt, 7, 10, printer_ports};
constexpr FontChoice font_choice{"FONTFILE", msg::choose_font, msg::no_fonts};
// Has a name of its own because it is used twice, for the LIBRARY menu word and for the -l option.
constexpr LibraryList library_list{libraries, msg::choose_library, msg::choose_library_file};

// The first text is the menu word and the second part says what it does, with the parameter's name
// inside where one is edited. The two names need not agree: NUMCUR edits NUMCURSOR, BELLSET edits
// BELL and INV_ATTR edits INVATTRIBUTES. JUNCOFF writes its words out, with 0 as the on word, so
// its default of 0 is offered as on. The ShowPage entries take a Group, which must be one that the
// parameter table uses. The help entries name topics by number, so they depend on the order of
// members in the help file.
constexpr Action actions[] = {
    {"READ", Command::read},
    {"WRITE", Command::write},
    {"QUIT", Command::quit},
    {"SELECT", Command::nothing},

    {"SETUP", ShowPage{drawing}},
    {"CUSTOMER", TextEntry{"CUSTOMER", customer_length}},
    {"GRID", grid_list},
    {"VISGRID", visible_grid_list},
    {"UNITS", units_list},
    {"WIREWIDTH", NumberEntry{"WIREWIDTH", lengths}},
    {"BUSWIDTH", NumberEntry{"BUSWIDTH", lengths}},
    {"DOTSIZE", NumberEntry{"DOTSIZE", lengths}},
    {"CLKSIZE", NumberEntry{"CLKSIZE", lengths}},
    {"INVSIZE", NumberEntry{"INVSIZE", lengths}},
    {"IECINVDOT", cfg_toggle_one("IECINVDOT")},
    {"SNAPDISTANCE", NumberEntry{"SNAPDISTANCE", lengths}},
    {"NUMCUR", cfg_toggle_one("NUMCURSOR")},
    {"AUTOPAN", cfg_toggle_yes("AUTOPAN")},
    {"BELLSET", cfg_toggle_yes("BELL")},

    {"PLOTSETUP", ShowPage{plots}},
    {"PAPERSAVE", cfg_toggle_one("PAPERSAVE")},
    {"JUNCOFF", Toggle{"JUNCOFF", "0", "1"}},

    {"PERI", ShowPage{peripherals}},
    {"MONOCHR", cfg_toggle_one("MONOCHROME")},
    {"VIDEO", cfg_toggle_one("VIDMODE")},
    {"DRVPATH", DirectoryEntry{"DRVPATH"}},
    {"PLOTTER", plotter_driver},
    {"GERBER", photoplotter_driver},
    {"APERTURE", TextEntry{"APERTURE"}},
    {"PRINTER", printer_driver},
    {"PRTPORT", port_list},
    {"DIGIT", pointer_driver},
    {"GRAPHICS", display_driver},

    {"COLOR", ColourList{colours}},

    {"FILES", ShowPage{files}},
    {"LIBPATH", DirectoryEntry{"LIBPATH"}},
    {"SCHPATH", DirectoryEntry{"SCHPATH"}},
    {"MNUFILE", TextEntry{"MNUFILE"}},
    {"MSGFILE", TextEntry{"MSGFILE"}},
    {"ERRFILE", TextEntry{"ERRFILE"}},
    {"FONTFILE", font_choice},

    {"AUTOSVWR", ShowPage{saving}},
    {"AUTOWRITE", cfg_toggle_yes("AUTOWRITE")},
    {"AUTOSAVE", NumberEntry{"AUTOSAVE", save_intervals}},

    {"GRAOP", ShowPage{objects_shown}},
    {"REFDES", cfg_toggle_plus("REFDES")},
    {"DEVICE", cfg_toggle_plus("DEVICE")},
    {"PINNUMBERS", cfg_toggle_plus("PINNUMBERS")},
    {"CATTRIBUTES", cfg_toggle_plus("CATTRIBUTES")},
    {"CBOX", cfg_toggle_plus("CBOX")},
    {"COMMENTS", cfg_toggle_plus("COMMENTS")},
    {"ATTRIBUTES", cfg_toggle_plus("ATTRIBUTES")},
    {"INV_ATTR", cfg_toggle_plus("INVATTRIBUTES")},
    {"VGRID", cfg_toggle_plus("VGRID")},

    {"JUNCSETUP", ShowPage{junctions}},
    {"JUNCSIZE", NumberEntry{"JUNCSIZE", lengths}},
    {"BUSJUNCSIZE", NumberEntry{"BUSJUNCSIZE", lengths}},
    {"JUNCFILL", cfg_toggle_one("JUNCFILL")},
    {"JUNCDOT", cfg_toggle_one("JUNCDOT")},

    {"LIBRARY", library_list},

    {"SHEET", SheetList{sheets, msg::choose_sheet}},
    {"XSIZE", NumberEntry{"XSIZE", drawing_sizes}},
    {"YSIZE", NumberEntry{"YSIZE", drawing_sizes}},

    {"MAINHELP", HelpTopic{0}},
    {"SELHELP", HelpTopic{1}},
    {"SETHELP", HelpTopic{2}},
    {"PERIHELP", HelpTopic{3}},
    {"FILHELP", HelpTopic{4}},
    {"AUTOHELP", HelpTopic{5}},
    {"DISPLHELP", HelpTopic{6}},
    {"JUNCHELP", HelpTopic{7}},
};

/// Does what the options ask for, each once and in their order. False when there is none.
bool run_options(Editor& editor, const platform::Arguments& arguments) {
    // Local flags, so they begin anew at each call and the options can be carried out again by
    // cfg_options.
    bool installed = false;
    bool chose_libraries = false;
    for (const std::string& argument : arguments) {
        // exchange runs only when the text matches; it sets the flag and returns its old value. A
        // second -i finds true, skips the walk and, not being -l, has no effect. With -l before -i
        // the libraries come first. Any other argument is passed over.
        if (argument == "-i" && !std::exchange(installed, true))
            cfg_install_walk(editor);
        else if (argument == "-l" && !std::exchange(chose_libraries, true))
            perform(editor, library_list);
    }
    // Tells whether an option was given, not whether its edits changed anything.
    return installed || chose_libraries;
}

/// With an option, the menus are never shown.
void cfg_options(Editor& editor, const platform::Arguments& arguments) {
    // When cfg_quit returns, the options are carried out once more, so the user comes back to the
    // same edits and not to the menus. Without an option the first call returns false, cfg_quit is
    // not reached and the callback ends at once.
    while (run_options(editor, arguments))
        cfg_quit(editor);
}

} // namespace

// Ties the tables to the shared editor code: the page window reads layouts, and the row lists
// fetch list_title for their heading. The message numbers in the tables belong to this editor's
// own set, so message_file must be the one that goes with them. The tables are constants that last
// as long as the program, so the profile can refer to them without owning them.
constexpr Profile profile{
    .setup_file = {"SCAVO.SET", "SCAVOSET.BAK"},
    .message_file = "SVCONFIG.MSG",
    .help_file = "SVCOHELP.HLP",
    .menu_file = "SVCONFIG.MNU",
    .parameters = parameters,
    .layouts = layouts,
    .actions = actions,
    .title = msg::title,
    .list_title = msg::list_title,
    .mouse_in_use = msg::mouse_in_use,
    .logo_column = 42,
    .colour_prompt = "%s? ",
    .wording = BadObjectWording::hexadecimal,
};

int run(const platform::Arguments& arguments) {
    // The callback holds the arguments by reference, which is good only while this call lasts. It
    // must be run inside run_editor and not kept for later.
    return run_editor(profile, [&](Editor& editor) { cfg_options(editor, arguments); });
}

} // namespace quastell::setupedit::svconfig

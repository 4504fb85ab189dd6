/*
 * Runs the editor from start to exit. run_editor first scans the setup file for what the screen
 * needs, then builds the screen and the Editor, opens the message, help and menu files, and reads
 * the setup in full before it loops in the menus. Menu actions reach the code through
 * action_table, whose handlers call perform, and perform picks the work by the type held in the
 * Deed. The Editor is the state they share. The ordinary way out is cfg_quit, which may save,
 * asks, and then ends the process in cfg_release.
 */
#include "setupedit/program.h"

#include "foundation/app/setup.h"
#include "foundation/support/core/program.h"
#include "foundation/support/keyboard/keyboard.h"
#include "foundation/support/text/format.h"
#include "foundation/support/time/timer.h"
#include "foundation/support/video/display.h"
#include "foundation/ui/dialogs/message_line.h"
#include "foundation/ui/input/mouse.h"
#include "foundation/ui/startup/backdrop.h"
#include "foundation/ui/widgets/choosers.h"
#include "foundation/ui/widgets/field.h"
#include "messages/setup_editor.h"
#include "setupedit/screen/choices.h"
#include "setupedit/screen/entries.h"
#include "setupedit/screen/pages.h"
#include "setupedit/screen/row_lists.h"

namespace quastell::setupedit {
namespace {

constexpr int failure = 1;
constexpr int title_pause = 200;
constexpr int install_pause = 100;
constexpr KBCODE clear_field_key = 127;

void read_setup(Editor& editor) {
    const SetupFile& file = editor.profile.setup_file;
    const ReadOutcome outcome = cfg_read_setup(file, editor.table);
    if (!outcome.found) {
        editor.cfg_message(msg::no_setup_file);
        // When no file can be created either, the message that there is no setup file stays as the
        // last word. After a successful creation the function goes on to report like any other
        // read.
        if (!create_empty_setup(file))
            return;
    }
    if (outcome.faulty_line)
        show_text(STRFMT(editor.cfg_message_text(msg::faulty_line), *outcome.faulty_line));
    else
        editor.cfg_message(msg::setup_read);
}

int message_for(WriteOutcome outcome) {
    switch (outcome) {
    case WriteOutcome::written:
        return msg::setup_written;
    case WriteOutcome::no_setup_file:
        return msg::no_setup_file;
    case WriteOutcome::no_temporary_file:
        return msg::no_temporary_file;
    // Leaves the switch for the general message below, which also gives the function a result on
    // every path.
    case WriteOutcome::failed:
        break;
    }
    return msg::not_written;
}

// Shows the outcome and also returns it. The write command needs only the message, but cfg_quit
// needs the outcome, because its next question takes the same line.
WriteOutcome write_setup(Editor& editor) {
    const WriteOutcome outcome = cfg_write_setup(editor.profile.setup_file, editor.table);
    editor.cfg_message(message_for(outcome));
    return outcome;
}

YesNo ask(std::string_view question) {
    show_text(question);
    yes_no_words("Yes", "No");
    return yes_no_box(true);
}

// Does not come back, so whatever follows a call, as at the end of cfg_quit, is the path of a user
// who stays.
[[noreturn]] void cfg_release(Editor& editor) {
    editor.screen.close();
    VIDCLS();
    SYEXIT(0);
}

Window cfg_open_help_window(const Editor& editor) {
    // The divisions are whole-number ones: a screen of 25 rows and 80 columns gives row 3, column
    // 12, 16 rows and 53 columns.
    const ScreenArea area{VIDNROWS() / 6 - 1, VIDNCOLS() / 6 - 1, VIDNROWS() * 2 / 3, VIDNCOLS() * 2 / 3};
    Window window = open_boxed_window(area, list_style);
    WNDTITLE(*window, 1, TitleAlignment::centred, editor.cfg_message_text(msg::help_title));
    return window;
}

void cfg_help(Editor& editor, int topic) {
    const Window window = cfg_open_help_window(editor);
    WNDTOP(window.get());
    // Declared after the window, so it is destroyed before it: the window is still there when it
    // stops being the active one.
    const ActiveWindow help(window.get());
    help_show(*editor.help, topic);
}

// The visitor for a Deed, with one overload for each kind of work. std::visit must be able to call
// it for every alternative, so a new kind of deed does not compile until an overload here accepts
// it.
struct Performer {
    Editor& editor;

    void operator()(const Toggle& toggle) const { cfg_toggle(editor, toggle); }
    void operator()(const TextEntry& entry) const { cfg_edit_text(editor, entry); }
    void operator()(const DirectoryEntry& entry) const { cfg_edit_path(editor, entry); }
    void operator()(const NumberEntry& entry) const { cfg_edit_number(editor, entry); }
    void operator()(const ColourChoice& choice) const { cfg_edit_colour(editor, choice); }
    void operator()(const LayerSetChoice& choice) const { cfg_edit_layer_set(editor, choice); }
    void operator()(const DriverPick& pick) const { cfg_pick_driver(editor, pick); }
    void operator()(const ChoiceList& list) const { cfg_edit_choice(editor, list); }
    void operator()(const FontChoice& choice) const { cfg_edit_font(editor, choice); }
    void operator()(const LayerColourList& list) const { cfg_edit_layer_colours(editor, list); }
    void operator()(const ColourList& list) const { cfg_edit_colours(editor, list); }
    void operator()(const LibraryList& list) const { cfg_edit_libraries(editor, list); }
    void operator()(const SheetList& list) const { cfg_edit_sheets(editor, list); }
    void operator()(const HelpTopic& topic) const { cfg_help(editor, topic.number); }

    void operator()(const ShowPage& page) const {
        cfg_show_page(editor, page.group);
        // The page has to outlast this call, so hiding it is left to the closing of the menu. The
        // capture binds to the Editor itself and not to this Performer, a temporary that is gone
        // by the time the callback runs.
        editor.menus.when_menu_closes([&editor = editor] { hide_page(editor); });
    }

    void operator()(Command command) const {
        if (command == Command::read)
            read_setup(editor);
        else if (command == Command::write)
            write_setup(editor);
        else if (command == Command::quit)
            cfg_quit(editor);
    }
};

std::vector<action_entry> action_table(Editor& editor) {
    std::vector<action_entry> table;
    for (const Action& action : editor.profile.actions) {
        // Holds references to the Editor and to the element of profile.actions, not copies. Both
        // must live as long as the menus can call the handler.
        const auto handler = [&editor, &action] {
            perform(editor, action.deed);
            return MenuResult::stay;
        };
        table.push_back({action.word, handler});
    }
    return table;
}

// Reads ahead the two values that MenuScreen takes when it is built, before there is an Editor
// with a table. The scan is silent because read_setup later goes through the same file and reports
// a faulty line.
MenuScreenOptions cfg_read_early(const SetupFile& file) {
    MenuScreenOptions options{.palette = Palette::setup_editor};
    const setup_keyword keywords[] = {
        setup_path("DIGIT", options.pointer_driver),
        setup_flag("MONOC", options.monochrome),
    };
    setup_scan(file.name, keywords, SetupReport::silent);
    return options;
}

void cfg_draw_logo(const Profile& profile) {
    draw_logo_screen({.name = profile.logo_column});
}

// The result is always false, so that cfg_startup can report and fail in one statement.
bool give_up_after_key(std::string_view reason) {
    VDSPSTR("%s", reason);
    KBNEC();
    return false;
}

/// False, after a word to the user, when one of the editor's own files is missing.
bool cfg_startup(Editor& editor) {
    const Profile& profile = editor.profile;
    editor.messages = msg_open(profile.message_file, MessageAccess::preload, msg::slot_length);
    if (!editor.messages)
        return give_up_after_key("Unable to open message file.");
    editor.help = help_open(profile.help_file);
    if (!editor.help)
        return give_up_after_key("Unable to open help file.");
    // Zero means that the menu loaded. The handlers are made at this point, but they run only when
    // the user picks an action.
    if (editor.menus.menu_load(profile.menu_file, action_table(editor)) != 0) {
        if (VIDGETLOC().column != 0)
            VDSPSTR("\n\r"); // The report of a faulty menu leaves its line open.
        VDSPSTR("Unable to open menu file.");
        return false;
    }
    // Reached only when the message, help and menu files have all been opened.
    cfg_open_page_window(editor);
    FLDSETSTYLES(normal_style, report_style);
    FLDSETKEYS(clear_field_key, field_restore_code);
    cfg_draw_logo(profile);
    return true;
}

} // namespace

// An exit code is returned here only when startup fails. Otherwise the loop at the end starts the
// menus again whenever they return, until cfg_quit ends the process or an exception leaves for
// run_guarded.
int run_editor(const Profile& profile, const std::function<void(Editor&)>& options) {
    return run_guarded({.wording = profile.wording}, [&] {
        const MenuScreenOptions early = cfg_read_early(profile.setup_file);
        MenuScreen screen(early);
        Editor editor{profile, screen, early.monochrome};
        if (!cfg_startup(editor))
            return failure;
        editor.cfg_message(profile.title);
        // Gives the title time to be seen, as the reading puts its own message up next.
        SYWAIT(title_pause);
        // Goes through perform, not straight to read_setup, so that an unknown parameter is
        // handled and the driver lists learn the directory just read.
        perform(editor, Command::read);
        // An empty std::function, the default, would throw if it were called.
        if (options)
            options(editor);
        for (;;)
            editor.menus.menu_run();
    });
}

// A deed can change the driver directory, by an edit or by reading the file, so the driver lists
// are given the current one after each deed. That lookup stands inside the try block because it
// too looks up a parameter by name.
void perform(Editor& editor, const Deed& deed) {
    try {
        std::visit(Performer{editor}, deed);
        editor.driver_lists.follow(editor.table.Fndvalue(driver_directory));
    } catch (const UnknownParameter& error) {
        // The deed is dropped and the user is offered the way out. If he stays, cfg_quit returns
        // and the menus carry on.
        msg_line_clear();
        VDSPERRS(STRFMT("%s: unknown parametername.", error.lookup));
        cfg_quit(editor);
    }
}

void cfg_install_walk(Editor& editor) {
    std::vector<DriverPick> drivers{plotter_driver, photoplotter_driver, printer_driver};
    // cfg_pick_driver refuses a pointer driver while a mouse is present, so the walk leaves that
    // step out: four kinds with a mouse, five without.
    if (!mouse_present())
        drivers.push_back(pointer_driver);
    drivers.push_back(display_driver);

    cfg_show_install(editor, drivers);
    for (const DriverPick& driver : drivers) {
        perform(editor, driver);
        // Draws the list again so that it shows the choice just made. Esc in one list only moves
        // the walk on to the next driver.
        cfg_show_install(editor, drivers);
    }
    SYWAIT(install_pause);
    hide_page(editor);
}

void cfg_quit(Editor& editor) {
    // With quit_saves_unasked the file is written even if the table has no unsaved changes, and
    // the save question is skipped.
    bool saves = editor.profile.quit_saves_unasked;
    if (!saves && !editor.table.is_saved()) {
        const YesNo answer = ask(editor.cfg_message_text(msg::save_question));
        // Esc calls off the whole quit, whereas No goes on to the quit question without saving.
        if (answer.result == DialogResult::escape)
            return editor.cfg_message(editor.profile.title);
        saves = answer.yes;
    }

    // The question takes the line on which a failure to save is told, so it must tell of that itself.
    std::string question = editor.cfg_message_text(msg::quit_question);
    // When nothing is to be saved, `written` stands for no failure, and the question stays as it
    // is. After a failed write the reason is put in front, so the user learns of it before he
    // decides to leave. A save that succeeded stands even if he then chooses to stay.
    if (const WriteOutcome outcome = saves ? write_setup(editor) : WriteOutcome::written;
        outcome != WriteOutcome::written)
        question = STRFMT("%s %s", editor.cfg_message_text(message_for(outcome)), question);
    if (ask(question).confirmed())
        cfg_release(editor);
    editor.cfg_message(editor.profile.title);
}

} // namespace quastell::setupedit

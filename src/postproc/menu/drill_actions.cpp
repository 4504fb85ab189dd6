/*
 * Changes the drill settings kept in the session, loads and saves them as a .drs file, and starts
 * the drill run. The actions that change a value end in show_settings, which redraws the status
 * and keeps the menu open. Loading and saving go by drill_settings_name, so an action that lets
 * the user choose a file stores the name there before it calls load_settings or save_settings.
 */
#include "postproc/menu/drill_actions.h"

#include "foundation/app/file_names.h"
#include "foundation/support/video/display.h"
#include "foundation/ui/dialogs/file_chooser.h"
#include "messages/nemet.h"
#include "postproc/drill/drill_run.h"
#include "postproc/menu/settings_files.h"
#include "postproc/menu/status_pages.h"

namespace quastell::nemet {
namespace {

constexpr std::string_view settings_extension = ".drs";

MenuResult show_settings(Session& session) {
    session.bench.redraw_status();
    return MenuResult::stay;
}

// The flag comes as a pointer to member, so that six actions can share this one toggle and its
// redraw.
MenuResult invert(Session& session, bool DrillSettings::* flag) {
    session.drill_settings.*flag = !(session.drill_settings.*flag);
    return show_settings(session);
}

MenuResult ask_frame_string(Session& session, int question, std::string& text) {
    session.bench.dialogs.ask_text(question, text);
    // The cut is made whatever way the question ended; a text within the limit comes through
    // unchanged.
    text = text.substr(0, longest_frame_string);
    return show_settings(session);
}

void load_settings(Session& session) {
    plotout::Workbench& bench = session.bench;
    bench.dialogs.show_msg(msg::reading);
    const std::unique_ptr<scanner> file = scan_open_mode(session.drill_settings_name, FileMode::text);
    if (!file) {
        report_file_fault(bench, msg::file_not_found, session.drill_settings_name);
    } else if (const std::optional<DrillSettings> settings = read_drs(*file)) {
        // read_drs gives a whole set of settings or nothing, so after a bad file the old ones are
        // still in force.
        session.drill_settings = *settings;
    } else {
        bench.info.info_message(file.get(), bench.msg_get(msg::bad_drill_setting));
        bench.info.end_info_window();
    }
    // Without the pause, dr_load would clear the message line at once, whether the file was read
    // or not.
    pause_for_reading();
}

void save_settings(Session& session) {
    // This is a reference, so the session remembers the name with its extension, and the next load
    // starts from it.
    std::string& name = session.drill_settings_name;
    name = name.empty() ? std::string(settings_extension) : set_extension(name, settings_extension);
    save_file(session.bench, name, [&](OutputFile& file) { write_drs(file, session.drill_settings); });
}

} // namespace

MenuResult excellon(Session& session) {
    session.bench.show_status_page_in_submenu([&session] { excellon_painter(session); });
    return MenuResult::stay;
}

MenuResult abs_mode(Session& session) {
    return invert(session, &DrillSettings::absolute);
}

MenuResult iso(Session& session) {
    return invert(session, &DrillSettings::iso_code);
}

/// A hundredth of a millimetre is about as fine as a thousandth of an inch.
MenuResult metric(Session& session) {
    // Must come before the flag is inverted, as it looks at the old unit. With metric on, the
    // switch is to inches and takes most_decimals; with metric off, it is to millimetres and takes
    // fewest_decimals.
    session.drill_settings.decimals = session.drill_settings.metric ? most_decimals : fewest_decimals;
    return invert(session, &DrillSettings::metric);
}

MenuResult leading(Session& session) {
    return invert(session, &DrillSettings::leading_zeros);
}

MenuResult dec_pnt(Session& session) {
    return invert(session, &DrillSettings::decimal_point);
}

MenuResult skip(Session& session) {
    return invert(session, &DrillSettings::skip);
}

MenuResult digits(Session& session) {
    Dialogs& dialogs = session.bench.dialogs;
    dialogs.ask_int(msg::ask_digits, fewest_digits, most_digits, session.drill_settings.digits);
    // Both questions are put whatever came of the first, and each has its own limits.
    dialogs.ask_int(msg::ask_decimals, fewest_decimals, most_decimals, session.drill_settings.decimals);
    return show_settings(session);
}

MenuResult start(Session& session) {
    return ask_frame_string(session, msg::ask_start_string, session.drill_settings.start_string);
}

MenuResult end(Session& session) {
    return ask_frame_string(session, msg::ask_end_string, session.drill_settings.end_string);
}

MenuResult dr_load(Session& session) {
    session.bench.dialogs.show_msg(msg::choose_file_to_load);
    const FilePick pick = file_pick_from("*.DRS", {session.drill_settings_name});
    if (pick.result == DialogResult::nothing_to_choose) {
        session.bench.dialogs.show_msg(msg::no_drill_settings);
        // Leaves without msg_line_clear, which would wipe out the message just shown.
        return MenuResult::stay;
    }
    if (pick.result == DialogResult::enter) {
        // load_settings takes the name from the session, so it has to be stored before the call.
        // It stays there even if the reading fails.
        session.drill_settings_name = pick.name;
        load_settings(session);
    }
    msg_line_clear();
    return show_settings(session);
}

MenuResult dr_save(Session& session) {
    if (confirms_saving(session.bench, session.drill_settings_name))
        save_settings(session);
    msg_line_clear();
    return MenuResult::stay;
}

MenuResult dr_write_to(Session& session) {
    // The question edits the session's name itself, and save_settings then sets the extension on
    // it.
    if (session.bench.dialogs.ask_text(msg::ask_file_name, session.drill_settings_name) != DialogResult::escape)
        save_settings(session);
    msg_line_clear();
    return MenuResult::stay;
}

MenuResult drill(Session& session) {
    // Checked first, so that no drilling message appears when there is no design to drill.
    if (!session.require_design())
        return MenuResult::stay;
    Dialogs& dialogs = session.bench.dialogs;
    dialogs.window_problem();
    dialogs.show_msg(msg::drilling);
    VDSPSTR("\n\r%s\n\r", dialogs.msg_get(msg::drilling));
    session.show_design_line();
    // The alert is also called after a good run, with 0; run_failed_code goes with a false from
    // make_drill_files.
    dialogs.error_alert(make_drill_files(session) ? 0 : run_failed_code);
    return MenuResult::stay;
}

} // namespace quastell::nemet

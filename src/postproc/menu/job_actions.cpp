/*
 * Edits the session's plot list and exchanges it with .pls files. pfnr picks the current job, and
 * tracks, pads, toggles and oversize then change that job in place through current_job. Layers and
 * options share one editor, edit_switches, which shows a bit mask as a list of switches and
 * returns the new mask. Loading and saving go by list_name, which a choice or a question may
 * change first.
 */
#include "postproc/menu/job_actions.h"

#include "foundation/app/file_names.h"
#include "foundation/ui/dialogs/file_chooser.h"
#include "messages/nemet.h"
#include "postproc/menu/settings_files.h"
#include "postproc/menu/status_pages.h"

#include <algorithm>

namespace quastell::nemet {
namespace {

constexpr int largest_oversize = 500;
constexpr int smallest_centre_mark = 5;
constexpr int largest_centre_mark = 100;

constexpr int most_layer_rows = 20;
constexpr int layer_list_width = 15;
constexpr int option_list_width = 48;
constexpr int option_label_size = 40;

// Returns a reference, so that edits reach the list directly. The index is not checked here: it
// relies on pfnr, which asks for a number from 0 to 49.
plot_job& current_job(Session& session) {
    return session.list.jobs[session.current_job];
}

struct SwitchList {
    int rows = 0;
    int width = 0;
    int prompt = 0;
    // Gives the text and the bit number for a row, and nullopt past the last one, which marks the
    // end of the list.
    ToggleSource label;
};

// Takes the mask by value and returns the edited one, so the caller can convert it on the way in
// and out, as edit_layers does.
std::uint32_t edit_switches(Session& session, const SwitchList& list, std::uint32_t bits) {
    const Window window =
        open_boxed_window({.row = 3, .column = 3, .height = list.rows, .width = list.width}, list_style);
    session.bench.dialogs.show_msg(list.prompt);
    bits = toggle_list(window.get(), list.label, bits);
    msg_line_clear();
    return bits;
}

MenuResult edit_layers(Session& session, int prompt, LayerMask& layers) {
    const layer_order& stack = session.design.tech().stack;
    const auto layer_label = [&](int position) -> std::optional<ToggleItem> {
        if (position >= stack.layer_count)
            return std::nullopt;
        return ToggleItem{stack.layer_name_10(position), position};
    };
    // A stack of 6 layers gets 6 rows and one of 30 gets 20; layer_label still supplies all 30.
    const SwitchList list{std::min(stack.layer_count, most_layer_rows), layer_list_width, prompt, layer_label};
    // The switches are numbered by position in the stack, while the job stores a mask of layers,
    // hence a conversion in both directions. Leaving one out would switch the wrong layers
    // wherever the two numberings differ.
    layers = stack.positions_to_layers(edit_switches(session, list, stack.layers_to_positions(layers)));
    session.bench.redraw_status();
    return MenuResult::stay;
}

/// Centre marks guide a drill by hand, and would vanish in the pads and tracks of their job.
void reduce_to_centre_marks(Session& session, plot_job& job) {
    using enum JobOption;
    Dialogs& dialogs = session.bench.dialogs;
    // The size belongs to the list and not to the job, so an answer here holds for every job with
    // centre marks.
    dialogs.ask_int(msg::ask_centre_mark_size, smallest_centre_mark, largest_centre_mark,
                    session.list.centre_mark_percent);
    dialogs.show_msg(msg::centre_marks_stand_alone);
    // Whatever is not among these six options is dropped, such as silkscreens, texts and pad
    // kinds. Once the layers are gone too, centre_marks itself still makes the job count as used.
    job.options &= option_bits({corner_marks, border, centre_marks, mirror, JobOption::oversize, reference_marks});
    job.track_layers = 0;
    job.pad_layers = 0;
}

bool load_list(Session& session) {
    const std::unique_ptr<scanner> file = scan_open_mode(session.list_name, FileMode::binary);
    if (!file) {
        report_file_fault(session.bench, msg::file_not_found, session.list_name);
        return false;
    }
    // Reads straight into the session's list. After a fault it may hold new jobs followed by old
    // ones, so a result of false does not mean that nothing changed.
    const ListFault fault = read_pls(*file, session.list);
    if (fault != ListFault::none)
        report_file_fault(session.bench,
                          fault == ListFault::wrong_version ? msg::not_a_plot_list : msg::faulty_plot_list,
                          session.list_name);
    return fault == ListFault::none;
}

void save_list(Session& session) {
    session.list_name = set_extension(session.list_name, ".pls");
    save_file(session.bench, session.list_name, [&](OutputFile& file) { write_pls(file, session.list); });
}

} // namespace

MenuResult plot_wnd(Session& session) {
    session.bench.show_status_page_in_submenu([&session] { plot_list_painter(session); });
    return MenuResult::stay;
}

MenuResult pfnr(Session& session) {
    const DialogResult result =
        session.bench.dialogs.ask_int(msg::ask_job_number, 0, job_count - 1, session.current_job);
    if (result == DialogResult::enter)
        session.bench.redraw_status();
    // Escape also closes the menu level, so the user does not go on to edit a job that was not
    // chosen. Other answers keep the menu open.
    return result == DialogResult::escape ? MenuResult::close_level : MenuResult::stay;
}

MenuResult tracks(Session& session) {
    return edit_layers(session, msg::toggle_track_layers, current_job(session).track_layers);
}

MenuResult pads(Session& session) {
    return edit_layers(session, msg::toggle_pad_layers, current_job(session).pad_layers);
}

MenuResult toggles(Session& session) {
    const auto option_label = [&](int bit) -> std::optional<ToggleItem> {
        if (bit >= job_option_count)
            return std::nullopt;
        // The message number is computed from the bit, so the option messages must stay
        // consecutive and in the order of JobOption: bit 3 takes the message three after that of
        // the corner marks.
        return ToggleItem{STRNZCPY(session.bench.msg_get(msg::option_corner_marks + bit), option_label_size), bit};
    };
    plot_job& job = current_job(session);
    // A job without options is opened with general texts and component names switched on. This
    // also happens to a job whose options were all cleared earlier.
    if (job.options == 0)
        job.options = option_bits({JobOption::general_texts, JobOption::component_names});
    job.options =
        edit_switches(session, {job_option_count, option_list_width, msg::toggle_options, option_label}, job.options);
    session.bench.redraw_status();

    // Comes before the silkscreen check, as the reduction removes the silkscreens and leaves that
    // check nothing to correct.
    if (job.has(JobOption::centre_marks))
        reduce_to_centre_marks(session, job);
    if (job.has(JobOption::silkscreen_b) && job.has(JobOption::silkscreen_c)) {
        session.bench.dialogs.show_msg(msg::one_bottom_silkscreen);
        // Of the two, silkscreen_b stays.
        job.options &= ~option_bits({JobOption::silkscreen_c});
    }
    return MenuResult::stay;
}

MenuResult oversize(Session& session) {
    Dialogs& dialogs = session.bench.dialogs;
    plot_job& job = current_job(session);
    // The second question is about the largest oversize, but the job stores the excess over
    // oversize. With 8 and 2 the largest is 10; if the answers are then 5 and 9, the excess
    // becomes 9 - 5 = 4.
    int largest = job.oversize + job.pen_excess;
    if (dialogs.ask_int(msg::ask_oversize, -largest_oversize, largest_oversize, job.oversize) != DialogResult::enter)
        return MenuResult::stay;
    int answer = job.oversize + job.pen_excess;
    // The lower limit is the oversize just entered, so an accepted answer within the limits gives
    // an excess of 0 or more.
    if (dialogs.ask_int(msg::ask_largest_oversize, job.oversize, largest_oversize, answer) == DialogResult::enter)
        largest = answer;
    job.pen_excess = largest - job.oversize;
    session.bench.redraw_status();
    return MenuResult::stay;
}

MenuResult load(Session& session) {
    Dialogs& dialogs = session.bench.dialogs;
    dialogs.show_msg(msg::choose_file_to_load);
    const FilePick pick = file_pick_from("*.PLS", {session.list_name});
    if (pick.result == DialogResult::nothing_to_choose) {
        dialogs.show_msg(msg::no_plot_lists);
        // The message line is not cleared on this way out, so the message stays to be read.
        return MenuResult::stay;
    }
    if (pick.result == DialogResult::enter) {
        session.list_name = pick.name;
        dialogs.show_msg(msg::reading);
        if (load_list(session))
            pause_for_reading();
        // Redrawn after a failed reading as well, since some jobs may have changed by then.
        session.bench.redraw_status();
    }
    msg_line_clear();
    return MenuResult::stay;
}

MenuResult save(Session& session) {
    if (confirms_saving(session.bench, session.list_name))
        save_list(session);
    msg_line_clear();
    return MenuResult::stay;
}

MenuResult write_to(Session& session) {
    if (session.bench.dialogs.ask_text(msg::ask_file_name, session.list_name) != DialogResult::escape)
        save_list(session);
    msg_line_clear();
    return MenuResult::stay;
}

} // namespace quastell::nemet

/*
 * Ties the words of the menu to functions that act on the session. Some handlers are defined here
 * and others come from the drill and job headers; action_table appends them to the common ones of
 * plotout. A run has two parts: job_mode says which jobs are meant, and a RunKind says what output
 * is made. GO and TARGETS set the mode and return, the longer GO words start a run without
 * touching the mode, and the DXF words do both.
 */
#include "postproc/menu/actions.h"

#include "plotout/console/actions.h"
#include "postproc/menu/drill_actions.h"
#include "postproc/menu/job_actions.h"
#include "postproc/menu/job_pages.h"
#include "postproc/run/device_run.h"

#include <functional>

namespace quastell::nemet {
namespace {

MenuResult file_name(Session& session) {
    return plotout::file_name(session.bench, plot_file_extension, [&] { return session.open_design(); });
}

MenuResult coords(Session& session) {
    session.metric_coordinates = !session.metric_coordinates;
    session.bench.redraw_status();
    return MenuResult::stay;
}

// Starts nothing itself: it sets the mode and keeps the menu open, so that a later word can start
// the run.
MenuResult go(Session& session) {
    session.job_mode = JobMode::plot_list;
    return MenuResult::stay;
}

MenuResult targets(Session& session) {
    session.job_mode = JobMode::drill_targets;
    return MenuResult::stay;
}

// Members that a caller leaves out of the kind keep the defaults of RunKind, so a change to those
// defaults reaches the handlers below.
MenuResult go_with(Session& session, const RunKind& kind) {
    start_run(session, kind);
    return MenuResult::stay;
}

MenuResult go_art(Session& session) {
    return go_with(session, {.output = OutputKind::pen_plot, .artwork = true});
}

MenuResult go_doc(Session& session) {
    return go_with(session, {.output = OutputKind::pen_plot});
}

MenuResult go_gerb(Session& session) {
    return go_with(session, {.output = OutputKind::photoplot, .artwork = true});
}

MenuResult go_aprint(Session& session) {
    return go_with(session, {.output = OutputKind::print, .artwork = true});
}

MenuResult go_dprint(Session& session) {
    return go_with(session, {.output = OutputKind::print});
}

MenuResult dxf_cs(Session& session) {
    // The mode has to be set before the run starts, as an earlier TARGETS would otherwise still be
    // in force.
    go(session);
    return go_with(session, {.output = OutputKind::dxf, .all_layers = true});
}

MenuResult dxf_s(Session& session) {
    go(session);
    return go_with(session, {.output = OutputKind::dxf});
}

MenuResult dxf_t(Session& session) {
    targets(session);
    return go_with(session, {.output = OutputKind::dxf});
}

// The handlers share one signature, so a new action needs just its line here. START and END ask
// for the strings of the drill settings and do not start or end a run.
constexpr struct {
    std::string_view word;
    MenuResult (*handler)(Session&);
} own_actions[] = {
    {"ABS", abs_mode},
    {"COORDS", coords},
    {"DECPNT", dec_pnt},
    {"DIGITS", digits},
    {"DRILL", drill},
    {"DRLOAD", dr_load},
    {"DRSAVE", dr_save},
    {"DRWRITETO", dr_write_to},
    {"DXFCS", dxf_cs},
    {"DXFS", dxf_s},
    {"DXFT", dxf_t},
    {"END", end},
    {"EXCELLON", excellon},
    {"FILENAME", file_name},
    {"GO", go},
    {"GOAPRINT", go_aprint},
    {"GOART", go_art},
    {"GODOC", go_doc},
    {"GODPRINT", go_dprint},
    {"GOGERB", go_gerb},
    {"ISO", iso},
    {"LEADING", leading},
    {"LOAD", load},
    {"METRIC", metric},
    {"OVERSIZE", oversize},
    {"PADS", pads},
    {"PFNR", pfnr},
    {"PLOTWND", plot_wnd},
    {"SAVE", save},
    {"SETTINGS", settings},
    {"SKIP", skip},
    {"START", start},
    {"TARGETS", targets},
    {"TOGGLES", toggles},
    {"TRACKS", tracks},
    {"WRITETO", write_to},
};

} // namespace

std::vector<action_entry> action_table(Session& session) {
    std::vector<action_entry> table = plotout::common_actions(session.bench);
    // Without std::ref, bind_front would store a copy of the session. As it is, the handlers work
    // on the caller's session, which must outlive the table.
    for (const auto& [word, handler] : own_actions)
        table.push_back({word, std::bind_front(handler, std::ref(session))});
    return table;
}

} // namespace quastell::nemet

/*
 * Makes one drill file for each span of the plan, and the report on them. `make_drill_files`
 * resets the bench, fetches the pads and has the plan made; `DrillRun` does the rest. The
 * reference point is settled before any file is opened, because every `ExcellonWriter` is given
 * it. The spans are taken in the order of the plan, which the report's list of files shares.
 */
#include "postproc/drill/drill_run.h"

#include "foundation/support/video/display.h"
#include "messages/nemet.h"
#include "plotout/console/run_steps.h"
#include "postproc/drill/drill_report.h"
#include "postproc/drill/drill_sizes.h"
#include "postproc/run/output_names.h"

namespace quastell::nemet {
namespace {

// Groups are numbered from the smallest diameter, so this is the first tool.
constexpr int smallest_drill = 0;

/// Nothing when a reference point comes after another one, or after the first tool has begun to drill.
std::optional<Point> find_reference_point(const PadSection& pads, const DrillGroups& groups) {
    Point reference;
    bool settled = false;
    for (const PadRecord& record : pads.records) {
        if (record.kind == PadKind::reference_point) {
            if (settled)
                return std::nullopt;
            reference = record.position;
            // A point at the default position settles nothing, so another may follow it. After a
            // point at (100, 50), a further one gives nothing.
            settled = reference != Point{};
        } else if (record.kind != PadKind::unknown && groups.is_tool_of(record.number, smallest_drill)) {
            settled = true;
        }
    }
    return reference;
}

class DrillRun {
public:
    DrillRun(Session& session, const PadSection& pads, const DrillPlan& plan)
        : session_(session), bench_(session.bench), settings_(session.drill_settings), pads_(pads), plan_(plan) {}

    bool run() {
        report_unknown_records();
        if (!take_reference_point())
            return false;
        OutputFile* const report = bench_.report.open_report(bench_.design_name);
        if (report == nullptr)
            return false;
        drill_report_start(*report, bench_.design_name, settings_, plan_.spans, session_.design.tech().stack);
        // Stops at the first file that fails, so no later span is begun.
        const bool drilled =
            std::ranges::all_of(plan_.spans, [&](const DrillSpan& span) { return make_file(span, *report); });
        // Said once after all files, not for each of them.
        if (exceeded_digits_)
            VDSPSTR("\n\r^r%s^r", bench_.msg_get(msg::too_few_digits));
        // The report is closed first, so that this happens even when drilling has failed.
        return bench_.report.close_report() && drilled;
    }

private:
    // Only a notice: unknown records do not stop the run.
    void report_unknown_records() const {
        for (const PadRecord& record : pads_.records)
            if (record.kind == PadKind::unknown)
                VDSPSTR("\n\r%s: '%c'.", bench_.msg_get(msg::unknown_pad_record), record.letter);
    }

    bool take_reference_point() {
        const std::optional<Point> reference = find_reference_point(pads_, plan_.groups);
        if (reference)
            session_.reference_point = *reference;
        else
            VDSPSTR("\n\r***  %s  ***\n\r", bench_.msg_get(msg::late_reference_point));
        return reference.has_value();
    }

    bool make_file(const DrillSpan& span, OutputFile& report) {
        if (!names_.open_next())
            return false;
        const std::vector<DrillTool> tools = tools_of(span, pads_, plan_.groups);
        ExcellonWriter writer(bench_.output.file(), settings_, session_.reference_point);
        writer.write_drill_file(tools);
        // A file that cannot be closed is taken as a sign of a full disk. Its table is not
        // written, as that comes only after a successful close.
        if (!bench_.output.close_out_file()) {
            plotout::stop_for_full_disk(bench_);
            return false;
        }
        exceeded_digits_ = exceeded_digits_ || writer.exceeded_digits();
        drill_table(report, names_.out_file_name(), tools, settings_.metric);
        return true;
    }

    Session& session_;
    plotout::Workbench& bench_;
    const DrillSettings& settings_;
    const PadSection& pads_;
    const DrillPlan& plan_;
    // Prepared from `bench_`, which must therefore stay declared before it.
    OutputNames names_ = OutputNames::prepare_out_name(bench_, OutputKind::drill, JobMode::plot_list);
    bool exceeded_digits_ = false;
};

} // namespace

bool make_drill_files(Session& session) {
    plotout::reset_run(session.bench);
    session.design.rewind_sections();
    const PadSection* const pads = session.design.pad_section();
    if (pads == nullptr) {
        VDSPSTR("\n\r %s 0", session.bench.msg_get(msg::no_holes_to_drill));
        return false;
    }
    const std::optional<DrillPlan> plan = drill_sizes(session, *pads);
    // Without a plan nothing is run, and the test also guards the dereference. The pads and the
    // plan are held by reference, so both have to last until `run` returns.
    return plan && DrillRun(session, *pads, *plan).run();
}

} // namespace quastell::nemet

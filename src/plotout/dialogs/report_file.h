// The report file <design>.rep, which collects the aperture lists and drill reports of one sitting.
#pragma once

#include "foundation/support/files/output_file.h"
#include "foundation/support/time/calendar.h"
#include "foundation/ui/dialogs/dialogs.h"
#include "plotout/tools/aperture_table.h"

#include <optional>
#include <string>
#include <string_view>

namespace quastell::plotout {

class ReportFile {
public:
    /// A report that was written since the program started is added to without a question.
    ReportFile(Dialogs& dialogs, CalendarTime program_start) : dialogs_(dialogs), program_start_(program_start) {}

    /// The file to write to, in binary mode, until `close_report`. Null when it does not open, which is reported.
    OutputFile* open_report(std::string_view design_name);
    bool report_is_open() const { return file_.has_value(); }

    /// False when not everything was written, which is reported.
    bool close_report();

    /// Opens the report, adds the aperture list of a photoplot run and closes it.
    bool aper_list(std::string_view design_name, const ApertureTable& table, int x_res);

private:
    bool should_append(std::string_view name);
    void report_failure(std::string_view name);

    Dialogs& dialogs_;
    CalendarTime program_start_;
    std::optional<OutputFile> file_;
    std::string last_opened_;
};

} // namespace quastell::plotout

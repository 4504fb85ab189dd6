/*
 * Ends the rewriting of a file: flushes the new text, looks for a full disk and only then lets the
 * text replace the target.
 */
#include "utils/common/commit.h"

#include "foundation/app/file_helpers.h"
#include "foundation/support/video/standard_output.h"
#include "platform/console.h"

namespace quastell {

bool commit_or_report(ReplacementFile& file, std::string_view target) {
    OutputFile& output = file.output();
    // The flush comes before the test, so that an error from the last writes is seen too.
    output.flush();
    if (output.error() == platform::DosError::disk_full || disk_full(file.temporary_path())) {
        file.discard();
        platform::end_transcript_line();
        VDSPSSTD("***  Disk FULL  ***");
        return false;
    }
    // A full disk has returned above and never gets this far.
    const ReplaceResult result = file.commit();
    if (result == ReplaceResult::write_failed)
        VDSPSSTD("\n\rCannot write the new '%s'. Nothing is changed; check the disk.\n\r", target);
    else if (result != ReplaceResult::replaced)
        VDSPSSTD("\n\rCannot replace '%s'. Nothing is changed; check its permissions.\n\r", target);
    return result == ReplaceResult::replaced;
}

} // namespace quastell

// The intermediate plot file of a board (docs/formats/board-plot-file.md), which is all that nemet knows of a design.
// It stays open while the design is chosen. A run reads each section once, however often it plots it.
#pragma once

#include "plotout/console/field_reader.h"
#include "postproc/design/pad_section.h"
#include "postproc/design/technology.h"
#include "postproc/design/track_section.h"

#include <map>
#include <memory>
#include <optional>
#include <string_view>

namespace quastell::nemet {

inline constexpr std::string_view plot_file_extension = ".ipf";

/// Section numbers. Those of the copper layers are the layer numbers.
namespace section {
inline constexpr int pads = 0;
inline constexpr int silkscreen_a = 100;
inline constexpr int silkscreen_b = 101;
inline constexpr int silkscreen_c = 102; ///< the records of B, with mirrored texts
inline constexpr int outline = 1000;
} // namespace section

class ipf_reader {
public:
    explicit ipf_reader(Dialogs& dialogs) : dialogs_(dialogs) {}

    /// Opens the plot file of a design in place of the one before, and reads its header and technology.
    /// After a failure, which is reported, none is open.
    bool open_ipf(std::string_view design_name);
    void close_ipf();
    bool is_open() const { return file_ != nullptr; }

    const plotout::PlotFileHeader& header() const { return header_; }
    const ipf_tech& tech() const { return tech_; }

    // The rest needs an open file.

    /// Every run begins with this. It forgets the sections read so far.
    void rewind_sections();

    /// Null when the file lacks the section: the caller says so and stops its run.
    const PadSection* pad_section();
    const TrackSection* track_section(int number);

    /// Shows a message with the place where reading stands.
    void report(int message) { fields().report(message); }

private:
    static constexpr int end_marker = -1;
    static constexpr int unknown_section = 2000;

    plotout::FieldReader fields() { return {*file_, dialogs_}; }
    bool read_ipf_header();
    bool read_technology();

    void ipf_mark_tech_end() { tech_end_ = file_->scan_tell(); }
    void ipf_back_to_tech_end() { file_->scan_seek(tech_end_); }

    bool seek_section(int target);
    bool lies_behind(int target) const;
    std::optional<int> next_numbered_header();
    std::optional<int> next_silkscreen_header();
    bool find_line_beginning_with(char letter);

    Dialogs& dialogs_;
    std::unique_ptr<scanner> file_;
    plotout::PlotFileHeader header_;
    ipf_tech tech_;
    std::int64_t tech_end_ = 0;
    int current_section_ = unknown_section;
    std::optional<PadSection> pads_;
    std::map<int, TrackSection> tracks_;
};

} // namespace quastell::nemet

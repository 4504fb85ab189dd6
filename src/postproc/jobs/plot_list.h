// The plot list: up to 50 jobs, each of which becomes one film, sheet or page. Its file is described in
// docs/formats/plot-list.md.
#pragma once

#include "postproc/design/layer_order.h"

#include <array>
#include <cstdint>
#include <initializer_list>

namespace quastell {
class OutputFile;
class scanner;
} // namespace quastell

namespace quastell::nemet {

/// By the number of its bit.
enum class JobOption {
    corner_marks = 0,
    border = 1,
    via_pads = 2,
    drilled_pads = 3,
    undrilled_pads = 4,
    top_pin1_pads = 5,
    bottom_pin1_pads = 6,
    silkscreen_a = 7,
    silkscreen_b = 8,
    silkscreen_c = 9,
    general_texts = 10,
    component_names = 11,
    aliases = 12,
    drill_holes = 13,
    centre_marks = 14,
    mirror = 15,
    oversize = 16,
    negative_planes = 17,
    reference_marks = 18,
};

inline constexpr int job_option_count = 19;

constexpr std::uint32_t option_bits(std::initializer_list<JobOption> options) {
    std::uint32_t bits = 0;
    for (const JobOption option : options)
        bits |= std::uint32_t{1} << static_cast<int>(option);
    return bits;
}

struct plot_job {
    LayerMask track_layers = 0;
    LayerMask pad_layers = 0;
    std::uint32_t options = 0;
    int oversize = 8;   ///< mils on every side; counts only with the option
    int pen_excess = 2; ///< by how many mils a pen or an aperture may exceed that

    bool has(JobOption option) const { return has_any({option}); }
    bool has_any(std::initializer_list<JobOption> any) const { return (options & option_bits(any)) != 0; }

    /// Whether it plots anything. A run ends at the first job that does not.
    bool used() const;

    bool operator==(const plot_job&) const = default;
};

/// Every layer and nearly every option, for a DXF drawing of the whole board.
plot_job all_layers_job(const layer_order& stack);

inline constexpr int job_count = 50;

struct plot_list {
    std::array<plot_job, job_count> jobs;
    int centre_mark_percent = 40; ///< of the drill

    /// How many jobs are used before the first that is not, but 31 at most: as many as the screens show.
    int count_used_jobs() const;

    bool operator==(const plot_list&) const = default;
};

/// The program's version, which a plot list names.
inline constexpr int major_version = 4;
inline constexpr int minor_version = 20;

enum class ListFault { none, wrong_version, bad_layout };

/// The jobs before a fault keep their new values.
ListFault read_pls(scanner& file, plot_list& list);
void write_pls(OutputFile& file, const plot_list& list);

} // namespace quastell::nemet

// What a job plots, in words: for the SETTINGS pages and for their printout.
#pragma once

#include "postproc/session.h"

#include <string>

namespace quastell::nemet {

/// The screen names the layers; the printout numbers them from 1, from the top down.
enum class LayerWords { names, numbers };

/// Each text is empty when the job has nothing of that kind.
struct JobSummary {
    std::string mirror;
    std::string oversize;
    std::string negative;
    std::string frame;
    std::string centre_marks; ///< a job that has them shows none of the rows below but the last
    std::string pad_kinds;
    std::string pad_layers;
    std::string pin1_layers;
    std::string track_layers;
    std::string silkscreens;
    std::string texts;
    std::string reference_marks;
};

JobSummary summarise(Session& session, const plot_job& job, LayerWords words);

} // namespace quastell::nemet

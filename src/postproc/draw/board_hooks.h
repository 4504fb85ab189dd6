// What the plot output library asks of nemet. Copper has round ends and corners.
#pragma once

#include "plotout/contour/round_track_hooks.h"

namespace quastell::nemet {

class Session;

class BoardHooks final : public plotout::RoundTrackHooks {
public:
    explicit BoardHooks(const Session& session) : session_(session) {}

    /// The index of the widest trace width of the design that is not above `width`.
    int pen_for_width(int width) override;
    int max_pen_width() override;
    void fatal_error(int code, std::string_view text) override;

private:
    const Session& session_;
};

} // namespace quastell::nemet

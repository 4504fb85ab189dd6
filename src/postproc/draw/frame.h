// What stands round the board: its outline, corner marks, registration crosses, the legend and the title.
#pragma once

#include "foundation/support/time/calendar.h"
#include "postproc/run/run.h"

#include <string>

namespace quastell::nemet {

/// The width of marks, in device units.
inline constexpr int fine_line = 5;

/// The lettering of legends and tables.
inline constexpr plotout::TextFormat legend_text{.advance = 90, .height = 100, .stroke = 5};

void plot_border(Run& run);
void plot_corner_marks(Run& run);

/// A printer writes the two lines as plain text below the page instead.
void plot_legend(Run& run);

/// The file, the date, the design and the scale.
std::string legend_line_1(const Run& run, CalendarTime now);

/// The reference point of the drill files, and what is special about the job.
std::string legend_line_2(const Run& run);

/// Both draw with the current pen.
void draw_line(Run& run, Point from, Point to);
void frame_circle(Run& run, Point centre, int radius);

} // namespace quastell::nemet

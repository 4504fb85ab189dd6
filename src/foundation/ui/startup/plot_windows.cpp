#include "foundation/ui/startup/plot_windows.h"

#include "foundation/ui/startup/palette.h"

#include <utility>

namespace quastell {

PlotWindows::PlotWindows(StatusPainter painter)
    : information_(open_boxed_window(information_area, report_style)),
      status_(open_boxed_window(status_area, normal_style)),
      painter_(std::move(painter)) {}

void PlotWindows::redraw_status() {
    const ActiveWindow active(status());
    WNDTOP(status());
    VSTSETATTR(0);
    VIDSETCSR(CursorType::hidden);
    painter_();
    VIDSETCSR(CursorType::normal);
}

StatusPainter PlotWindows::set_status_painter(StatusPainter painter) {
    return std::exchange(painter_, std::move(painter));
}

} // namespace quastell

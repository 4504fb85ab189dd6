// What readers that are not ours see in a plot file. Each function takes the file's bytes, and throws when the reader
// fails or so much as warns. Scratch files go to the current directory and are removed again.
#pragma once

#include "support/bitmap.h"

#include <string_view>
#include <vector>

namespace quastell::test {

/// RS-274X, by gerbv.
Bitmap render_gerber(std::string_view file, const View& view);

/// RS-274-D, by gerbv, in the format that its first comment states and with the wheel of an aperture file (*.APR).
Bitmap render_wheel_gerber(std::string_view file, std::string_view aperture_file, const View& view);

struct PenStroke {
    int pen = 0;
    Spot from;
    Spot to;
};

/// The strokes that hp2xx makes of HP-GL without negative coordinates.
std::vector<PenStroke> read_hpgl(std::string_view file);

/// Those strokes, drawn with round pens. `pen_widths` begins with pen 1; its last also serves the pens after it.
Bitmap render_hpgl(std::string_view file, const View& view, const std::vector<double>& pen_widths = {0.01});

/// ESC/P2, by escp2topbm: all the stripes of the file, one below the other.
Bitmap render_escp2(std::string_view file, int dpi = 360);

struct PclSheet {
    Bitmap picture; ///< 8 inches wide, and as high as its raster rows
    std::string text;
};

/// The sheets that a PCL printer would put out. Debian has no small reader of PCL, so this one is the tests' own.
std::vector<PclSheet> render_pcl(std::string_view file);

} // namespace quastell::test

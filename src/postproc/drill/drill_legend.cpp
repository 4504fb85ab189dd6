/*
 * Gives each drill group a place, first in columns beside the board, then in rows above it for
 * those left over. Both steps append to one list and stop when it has an entry for every group, so
 * an entry's index is its group number.
 */
#include "postproc/drill/drill_legend.h"

#include <algorithm>

namespace quastell::nemet {
namespace {

/// One millimetre, in design units.
constexpr int legend_unit = 47;

class LegendLayout {
public:
    // The unit is at least 1, because a coarse device could round it to 0 and the pitch is a
    // divisor.
    LegendLayout(const plotout::plot_device& device, int group_count)
        : device_(device), groups_(group_count), unit_(std::max(device.dev_len_x(legend_unit), 1)) {}

    std::vector<LegendEntry> lay_out() && {
        fill_columns();
        fill_rows();
        return std::move(entries_);
    }

private:
    /// The columns are about as high as the board. Where that makes too many, they take the height of the device.
    void fill_columns() {
        const Point start{device_.margin_x + device_.board_w, device_.margin_y + (device_.artwork ? indent_ : 0)};
        const int room = (device_.area_x - start.x) / entry_length_;
        // Ten groups at a pitch of 60 beside a board 200 high give 3 columns of 3 rows;
        // `fill_rows` places the tenth. The lower limits keep a board without height or a count of
        // no groups from dividing by zero.
        int columns = (groups_ - 1) * pitch_ / std::max(device_.board_h, 1) + 1;
        int rows = (groups_ + 1) / std::max(columns, 1);
        if (columns > room) {
            rows = (device_.area_y - start.y) / pitch_ + 1;
            columns = rows > 0 ? std::min((groups_ - 1) / rows + 1, room) : 0;
        }
        for (int column = 0; column < columns; ++column)
            legend_column({start.x + column * entry_length_ + indent_, start.y}, rows);
    }

    void legend_column(Point text, int rows) {
        for (int row = 0; row < rows && !is_complete(); ++row, text.y += pitch_)
            entries_.push_back({.target = text + Point{0, unit_ / 2}, .text = text});
    }

    void fill_rows() {
        const Point start{device_.margin_x, device_.margin_y + device_.board_h};
        const int room = (device_.area_y - start.y) / entry_length_;
        for (int row = 0; row < room && !is_complete(); ++row)
            legend_row({start.x, start.y + row * entry_length_ + indent_}, device_.board_w / pitch_ + 1);
    }

    // The text is turned, so entries follow each other along the board's width and their length
    // runs upwards.
    void legend_row(Point text, int length) {
        for (int place = 0; place < length && !is_complete(); ++place, text.x += pitch_)
            entries_.push_back({.target = text - Point{unit_, 0}, .text = text, .text_angle = quarter_turn});
    }

    bool is_complete() const { return std::ssize(entries_) >= groups_; }

    const plotout::plot_device& device_;
    const int groups_;
    const int unit_;
    // These three are computed from `unit_`, which must stay declared before them.
    const int pitch_ = 6 * unit_;
    const int indent_ = 10 * unit_;
    const int entry_length_ = 40 * unit_;
    std::vector<LegendEntry> entries_;
};

} // namespace

std::vector<LegendEntry> lay_out_drill_legend(const plotout::plot_device& device, int group_count) {
    return LegendLayout(device, group_count).lay_out();
}

} // namespace quastell::nemet

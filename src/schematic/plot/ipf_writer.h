// The records of a schematic's intermediate plot file (docs/formats/schematic-plot-file.md).
#pragma once

#include "foundation/font/stroke_font.h"
#include "foundation/geom/figures.h"
#include "foundation/support/files/output_file.h"
#include "schematic/model/symbol.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quastell::schematic {

/// Ends that are at most a unit apart in each axis are one point to the pen.
constexpr bool pen_joins(Point a, Point b) {
    return Box{a, a}.grown(1).contains(b);
}

/// What a line or an arc is drawn with. The width and the style stay as they are when they are left out.
struct Pen {
    int colour = 0;
    std::optional<int> width;
    std::optional<LineStyle> style = LineStyle::solid;
};

/// Takes the model's units and positions on the sheet, and writes no record that would change nothing.
/// Every operation that draws answers false once the file has failed or its drive is full.
class IpfWriter {
public:
    /// The font places the texts.
    IpfWriter(OutputFile& file, const stroke_font& font) : file_(file), font_(font) {}

    /// Writes the header. The lower left corner of the extents becomes the origin.
    [[nodiscard]] bool ipf_open(std::string_view tag, const Box& extents);

    /// Writes the end marks. The file stays the caller's to close.
    [[nodiscard]] bool ipf_close();

    /// These two draw backwards when that saves lifting the pen.
    [[nodiscard]] bool ipf_put_line(Point from, Point to, const Pen& pen);
    [[nodiscard]] bool ipf_arc(const garc& arc, const Pen& pen);

    [[nodiscard]] bool ipf_rect(const Box& box, const Pen& pen);
    [[nodiscard]] bool ipf_dot(Point centre, int diameter, int colour);
    [[nodiscard]] bool ipf_text(std::string_view text, Point position, const Lettering& lettering, int colour);

private:
    enum class Break { none, before, after, around };

    struct TextStyle {
        int advance = 0;
        int height = 0;
        int thickness = 0;

        bool operator==(const TextStyle&) const = default;
    };

    /// What the reader has been told since the last pen record. It starts each colour afresh.
    struct Told {
        std::optional<LineStyle> style;
        std::optional<int> width;
        std::optional<TextStyle> text_style;
        std::optional<int> dot_size;
        std::optional<Point> pen_position;
    };

    static constexpr int no_pen = -1;

    void ipf_pen(int colour);
    void ipf_line_style(const Pen& pen);
    void ipf_text_style(const TextStyle& style);
    void ipf_dot_size(int diameter);
    bool pen_is_at(Point p) const;
    void put_point(char letter, Point p);
    Point in_file(Point p) const;

    template <class... Arguments>
    void ipf_token(Break line_break, std::string_view format, const Arguments&... arguments);
    void end_line();
    bool sound() const;

    OutputFile& file_;
    const stroke_font& font_;
    Point origin_;
    int colour_ = no_pen;
    Told told_;
    std::string token_;
    std::size_t line_length_ = 0;
};

} // namespace quastell::schematic

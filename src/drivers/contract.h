// The call contract between the plot output library and the plotter, photoplotter and printer drivers:
// operation numbers, the registers they use and the layout of their parameter blocks.
//
// Every call has the operation in AL. Operation 0 follows the load and operation 1 precedes the release;
// neither has arguments. Numbers in blocks are little-endian and nothing is padded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace quastell::drivers {

/// A little-endian number at a fixed place in a block. The block must be long enough to hold it.
template <class Number>
struct Field {
    std::size_t offset;

    [[nodiscard]] constexpr Number get(std::span<const std::uint8_t> block) const {
        const std::uint8_t* bytes = block.subspan(offset, sizeof(Number)).data();
        std::uint32_t bits = bytes[0] | std::uint32_t{bytes[1]} << 8;
        if constexpr (sizeof(Number) == 4)
            bits |= std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[3]} << 24;
        return static_cast<Number>(bits);
    }

    /// Stores as many low bits of the value as the field has.
    template <class Value>
    constexpr void set(std::span<std::uint8_t> block, Value value) const {
        std::uint8_t* bytes = block.subspan(offset, sizeof(Number)).data();
        const auto bits = static_cast<std::uint32_t>(value);
        bytes[0] = static_cast<std::uint8_t>(bits);
        bytes[1] = static_cast<std::uint8_t>(bits >> 8);
        if constexpr (sizeof(Number) == 4) {
            bytes[2] = static_cast<std::uint8_t>(bits >> 16);
            bytes[3] = static_cast<std::uint8_t>(bits >> 24);
        }
    }

    static_assert(std::is_integral_v<Number> && (sizeof(Number) == 2 || sizeof(Number) == 4));
};

/// Operations of pen plotters (type letter P) and photoplotters (G).
///
/// BX:CX (segment:offset) addresses a `drv_block` unless an operation says otherwise. The driver answers with
/// device bytes in the block's output area, and the program appends them to the plot file. Coordinates are dots
/// of the device, with the driver's own origin and the user's offset already added.
///
/// A file is `start`, perhaps `speed`, the drawing, `query`, `stop`. The query comes after every job, so it must
/// not reset what `stop` needs; after it the program sends its tool and its position again. One load of a driver
/// may serve many files. A DXF file of nemet is the exception: it holds several jobs and gets no `start`.
enum class PlotOperation : std::uint8_t {
    load = 0,
    unload = 1,
    /// Also follows a flash, although no `pen_down` went before.
    pen_up = 2,
    pen_down = 3,
    /// Exposes the current tool at the current point, turned by `drv_block::flash_degrees`; DX is 0.
    /// A driver with `Capability::dxf` gets one of two things instead: DX = 0 and, in the output area, the name
    /// of the block to insert (`count` is its length), or DX = the diameter of a round pad and `count` = 0.
    flash = 4,
    /// Selects a pen (1..16) or a D-code; `tool_width` is 0 when the program does not know the aperture's size.
    /// A photoplotter that reports no tools gets the wanted size, possibly 0, in both fields; a pen plotter that
    /// reports none gets some small number and the wanted width. The pen may be down: the next `go_to` follows
    /// a `pen_up` or continues from the current point with the new tool. Sent only when the number changes,
    /// or, with `Capability::dxf`, the width.
    tool = 5,
    /// Moves or draws, as the pen stands. A draw of length 0 is a dot.
    go_to = 6,
    /// DX out: not 0 asks to be called again, for a preamble longer than the output area.
    start = 7,
    stop = 8,
    /// Draws from the current point. The centre and the end point are exact to a dot or two; the sweep is rounded
    /// down to whole degrees (so a tiny arc has 0 or -1) and tells only the sense and a sliver from a full circle.
    arc = 9,
    /// Writes a text at the current point. With `Capability::dxf`, `count` on entry is the length of the text.
    text = 10,
    /// BX:CX addresses a `drv_info` for the driver to fill in.
    query = 11,
    /// BX:CX addresses two bytes without meaning. CX out: major version; DX out: minor version.
    version = 12,
    speed = 13,
    /// CX:DX (segment:offset) addresses a `layer_block`, which stays in place. No bytes are returned.
    layer = 14,
};

/// The newest contract. A driver that reports a later version is refused; one that reports exactly 4.00 gets a
/// single `start` call and no layer names.
inline constexpr int version_major = 4;
inline constexpr int version_minor = 1;

struct drv_block {
    /// Bytes in the output area: 0 on entry unless the operation says otherwise, the answer's length on return.
    static constexpr Field<std::uint16_t> count{0};
    static constexpr std::size_t output_offset = 2;
    static constexpr std::size_t output_size = 512;

    static constexpr Field<std::int32_t> pen_flag{514};
    static constexpr Field<std::int32_t> flash_degrees{514};
    static constexpr Field<std::int32_t> speed{514};

    static constexpr Field<std::int32_t> tool_number{514};
    static constexpr Field<std::uint32_t> tool_width{518};

    static constexpr Field<std::int32_t> x{514};
    static constexpr Field<std::int32_t> y{518};

    static constexpr Field<std::int32_t> arc_centre_x{514};
    static constexpr Field<std::int32_t> arc_centre_y{518};
    static constexpr Field<std::int32_t> arc_end_x{522};
    static constexpr Field<std::int32_t> arc_end_y{526};
    static constexpr Field<std::int16_t> arc_sweep_degrees{530}; ///< positive is counter-clockwise
    static constexpr Field<std::int16_t> arc_step_degrees{532};  ///< for a device that draws chords; at least 1
    static constexpr Field<std::uint32_t> arc_chord{534};        ///< the length of such a chord

    static constexpr Field<std::int16_t> text_height{514}; ///< of a capital, in dots
    static constexpr Field<std::int16_t> text_width{516};  ///< advance per character; negative is mirrored
    static constexpr Field<std::int16_t> text_degrees{518};
    static constexpr Field<std::int16_t> text_sine{520};    ///< times 10000
    static constexpr Field<std::int16_t> text_cosine{522};  ///< times 10000
    static constexpr Field<std::uint16_t> text_offset{524}; ///< far address of the text, which ends with a NUL
    static constexpr Field<std::uint16_t> text_segment{526};

    static constexpr std::size_t size = 522;
    static constexpr std::size_t text_size = 528;
    static constexpr std::size_t arc_size = 538;

    /// The most characters that one `text` operation carries.
    static constexpr std::size_t longest_text = 255;

    static constexpr std::span<std::uint8_t> output(std::span<std::uint8_t> block) {
        return block.subspan(output_offset, output_size);
    }
};

enum class Capability : std::uint16_t { arcs = 1, text = 2, dxf = 4, screen_swap = 8 };

constexpr bool has_capability(std::uint16_t bits, Capability capability) {
    return (bits & static_cast<std::uint16_t>(capability)) != 0;
}

/// The answer to `PlotOperation::query`. A driver that leaves a resolution at 0 counts as not loaded.
struct drv_info {
    static constexpr Field<std::uint16_t> x_res{0}; ///< dots per inch
    static constexpr Field<std::uint16_t> y_res{2};
    static constexpr Field<std::int16_t> tool_count{4}; ///< pens or apertures; 0 = the device makes any size
    static constexpr Field<std::int32_t> area_x{6};
    static constexpr Field<std::int32_t> area_y{10};
    static constexpr Field<std::int32_t> origin_x{14};
    static constexpr Field<std::int32_t> origin_y{18};
    static constexpr Field<std::uint16_t> capabilities{22};
    static constexpr std::size_t size = 24;
};

struct layer_block {
    /// The length of the name before it was cut, at most 20: the NUL, not this number, says where the name ends.
    static constexpr Field<std::uint16_t> length{0};
    static constexpr std::size_t name_offset = 2;
    static constexpr std::size_t longest_name = 19;
    static constexpr std::size_t size = 24;
};

/// Operations of raster printers (type letter L). The program draws a band of the page into an image of one bit
/// per dot (leftmost dot in bit 7, set = printed), and the driver turns it into printer bytes a pass at a time.
///
/// After the load come `info`, `initialise`, `band_image` and `line_buffer`. A sheet is then `start_page`, the
/// passes of all its bands, `end_page`. A drawing wider than the paper goes on with `strip_feed` and the
/// `start_page` of its next strip. After the last `end_page` the program prints lines of plain text and the form
/// feed itself, and nemet sends a `strip_feed` before and after all this: so neither of those two operations may
/// eject the sheet, and a `start_page` that follows an `end_page` must. For its drill table nemet loads the driver
/// afresh in the middle of a sheet and sends passes, of another line length, without a `start_page`.
enum class PrinterOperation : std::uint8_t {
    load = 0,
    unload = 1,
    /// DX:AX out (segment:offset): the driver's own `prt_driver_info`, which the program also writes to.
    info = 2,
    /// DX:CX in (segment:offset): the band image.
    band_image = 3,
    /// DX:CX in: the buffer that takes the printer bytes. 0:0 asks for its size: BX out, with CX out not 0 = error.
    line_buffer = 4,
    /// The program has filled in the geometry.
    initialise = 5,
    /// BX in: the pass, from 0. This operation and those below answer in CX how many bytes the line buffer holds.
    pass = 6,
    start_page = 7,
    end_page = 8,
    strip_feed = 9,
};

/// Pass p prints the `pins` rows from row `first_printed_row + p * pins` on. The rows above and below the passes
/// take the cut edges of what was clipped to the band, and are never printed.
inline constexpr int first_printed_row = 1;

struct prt_driver_info {
    // Set by the driver.
    static constexpr Field<std::uint16_t> x_dpi{4}; ///< 1..1200
    static constexpr Field<std::uint16_t> y_dpi{6}; ///< 1..1200
    static constexpr Field<std::uint16_t> pins{14}; ///< rows per pass; best a whole number of 1/1200 inch high
    static constexpr Field<std::uint16_t> paper_inches{16};

    // Set by the program.
    static constexpr Field<std::uint16_t> dots_per_line{0}; ///< a multiple of 8
    static constexpr Field<std::uint16_t> rows{2};          ///< the image has one more
    static constexpr Field<std::uint16_t> passes{8};
    static constexpr Field<std::uint16_t> image_bytes{10};
    static constexpr Field<std::uint16_t> bytes_per_line{12};

    static constexpr std::size_t size = 18;
};

} // namespace quastell::drivers

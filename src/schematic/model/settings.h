// What the schematic programs take from SCAVO.SET. The file's other keywords are the editor's, and are accepted unread.
#pragma once

#include "schematic/model/sheet_frame.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace quastell::schematic {

class Host;

/// The values of LIB1 to LIB30. A search through the libraries ends at the first empty one.
using LibraryList = std::array<std::string, 30>;

void lib_list_clear(LibraryList& libraries);

/// Closes the gaps, keeping the order, and gives the number of names.
int lib_list_compact(LibraryList& libraries);

struct PinSizes {
    int dot = 17;
    int clock = 17;
    int inverter = 35;
    /// Not 0: the negated IEC pins get a dot in place of their triangle.
    int iec_dots = 0;
};

struct CursorColours {
    int mark = 0;
    int lines = 0;
};

struct Settings {
    /// The tag of the sheet and of its plot file. Every sheet that is read brings its own.
    std::string customer = "SCV";
    /// 0 keeps the built-in grid.
    int grid = 0;
    int snap_distance = 75;

    int wire_width = 3;
    int bus_width = 15;
    int junction_size = 6;
    int bus_junction_size = 10;
    PinSizes pin_sizes;
    int narrow_text = 0;

    int pin_colour = 3;
    int wire_colour = 4;
    int bus_colour = 9;
    int junction_colour = 2;
    int symbol_box_colour = 7;
    int monochrome = 0;

    char auto_pan_answer = 'Y';
    CursorColours cursor;

    std::string library_path = "lib";
    std::string schematic_path = "sch";
    std::string font_file = "sv110.fnt";
    LibraryList libraries;
    PaperSizes paper_sizes = standard_paper_sizes;

    std::int32_t memory_test_max = 2'000'000;
    std::int32_t memory_use_max = -1;

    int trace_width(bool bus) const { return bus ? bus_width : wire_width; }
    int dot_radius(bool bus) const { return bus ? bus_junction_size : junction_size; }

    /// What a cross-hair is to be set to; its colours change only when both are given.
    bool auto_pan() const { return auto_pan_answer != 'N'; }
    std::optional<CursorColours> cursor_colours() const {
        return cursor.mark != 0 && cursor.lines != 0 ? std::optional(cursor) : std::nullopt;
    }
};

/// Reads scavo.set in the current directory. After a missing file or an unknown keyword it waits for a key, and goes
/// on with what it has. The grid and the default sheet take effect in the `Sheet` that is made from the result.
Settings setup_read(Host& host);

} // namespace quastell::schematic

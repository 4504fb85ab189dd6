// The pad section of a plot file, read into one record for each pad. Most of its lines only set a value for the pads
// that follow; here every record carries the values that hold for it.
#pragma once

#include "foundation/geom/point.h"
#include "plotout/console/field_reader.h"
#include "postproc/design/technology.h"

#include <bitset>
#include <cstdint>
#include <vector>

namespace quastell::nemet {

enum class PadKind : char {
    pad = 'F',
    top_pin1 = 'Y',    ///< the first pin of a component on the top side
    bottom_pin1 = 'Z', ///< and of one on the bottom side
    via = 'O',
    reference_point = 'B',
    unknown = '?', ///< a record that is not understood; only its `letter` counts
};

/// Of a via that comes before any via type is named. It goes through every span.
inline constexpr int no_via_type = -1;

struct PadRecord {
    Point position;            ///< in design units; a reference point may have any 32-bit values
    LayerMask layers = 0;      ///< where the pad has copper
    LayerMask connections = 0; ///< the planes that it is connected to
    Angle angle;
    std::int16_t number = 0; ///< of the pad shape and the drill, within the tables
    std::int8_t via_type = no_via_type;
    PadKind kind = PadKind::unknown;
    char letter = '\0';

    bool is_component_pad() const {
        return kind == PadKind::pad || kind == PadKind::top_pin1 || kind == PadKind::bottom_pin1;
    }
};

enum class PadSectionEnd { complete, end_of_file, bad_pad_number, bad_via_type };

struct PadSection {
    std::vector<PadRecord> records;           ///< in the file's order, up to the fault if there is one
    std::bitset<pad_number_count> named_pads; ///< the numbers that an S or an E record names, used or not
    PadSectionEnd end = PadSectionEnd::end_of_file;
    int bad_value = 0;
};

/// Reads from behind the section's header, and stops in front of the next header.
PadSection read_pad_section(plotout::FieldReader& fields);

/// Prints the line for a pad number or a via type outside its table; nothing for any other end.
void report_bad_value(const PadSection& section, Dialogs& dialogs);

} // namespace quastell::nemet

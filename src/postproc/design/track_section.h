// A copper layer, a silkscreen or the board outline, read into compact records. All are in design units.
#pragma once

#include "foundation/geom/point.h"
#include "plotout/console/field_reader.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace quastell::nemet {

/// A point in the four bytes that the file allows it: a board has hundreds of thousands.
struct FilePoint {
    std::uint16_t x = 0;
    std::uint16_t y = 0;

    constexpr operator Point() const { return {x, y}; }
};

/// Of the tracks and areas that follow; 0 suspends them.
struct TrackWidth {
    std::uint16_t width = 0;
};

struct TrackStart {
    FilePoint point;
    std::uint32_t reach = 0; ///< an index into the section's `reaches`
};

struct TrackLine {
    FilePoint end;
};

struct TrackArc {
    FilePoint centre;
    std::int16_t sweep = 0;
};

/// Of the texts that follow.
struct TextSize {
    std::int16_t pitch = 0;
    std::int16_t height = 0;
    std::int16_t stroke = 0;
};

/// These two stand for an element of the section's `areas` and `texts`.
struct AreaIndex {
    std::uint32_t index = 0;
};
struct TextIndex {
    std::uint32_t index = 0;
};

struct UnknownRecord {
    char letter = '\0';
};

using TrackRecord =
    std::variant<TrackWidth, TrackStart, TrackLine, TrackArc, TextSize, AreaIndex, TextIndex, UnknownRecord>;

/// Lets a printer pass over a track that lies outside its band.
struct TrackReach {
    Box box;       ///< of the centre line
    int lines = 0; ///< the records directly behind its start, which are all there is to it; else `unknown`

    static constexpr int unknown = -1;
};

struct CopperArea {
    int hatch_step = 0;
    int directions = 0;                           ///< the bits of `HatchDirections`; none means solid
    std::vector<std::vector<FilePoint>> outlines; ///< one inside another is a hole
};

/// A plot file may have other letters.
enum class TextKind : char { general = 'G', component_name = 'C', alias = 'A' };

struct BoardText {
    TextKind kind = TextKind::general;
    FilePoint position;
    Angle angle;
    std::string text;
};

enum class TrackSectionEnd { complete, end_of_file, end_of_file_in_text };

struct TrackSection {
    std::vector<TrackRecord> records;
    std::vector<TrackReach> reaches;
    std::vector<CopperArea> areas;
    std::vector<BoardText> texts;
    TrackSectionEnd end = TrackSectionEnd::end_of_file;
};

/// Reads from behind the section's header, and stops in front of the next header.
TrackSection read_track_section(plotout::FieldReader& fields);

} // namespace quastell::nemet

// Reading attribute lines: "x1 y1 x2 y2 size colour flags NAME=value".
#pragma once

#include "schematic/file/fields.h"
#include "schematic/model/attribute.h"
#include "schematic/model/version.h"

#include <optional>

namespace quastell::schematic {

/// What the readers must know of the file.
struct ReadRules {
    FileVersion version = current_version;
    /// False: the attributes of a file before 1.10 are moved and scaled so that they look as they did then.
    bool old_attr_as_is = true;
    /// The rows of the font's cell, which that takes.
    int cell_rows = 14;
};

/// One line; nothing when a ';' or '*' stands in its place, which is consumed.
std::optional<sch_attr> attr_read_fields(scanner& source, const ReadRules& rules);

/// Gives the lines of one attribute list in the order of the file, and nothing at its end.
class AttributeLines {
public:
    AttributeLines(scanner& source, const ReadRules& rules) : source_(source), rules_(rules) {}

    std::optional<sch_attr> attr_read_line();

private:
    scanner& source_;
    ReadRules rules_;
    bool ended_ = false;
};

/// A whole list, and the one line of an `*A` record. Each attribute goes to the head of `list`.
void attr_list_read(scanner& source, const ReadRules& rules, AttributeList& list);
void attr_record_read(scanner& source, const ReadRules& rules, AttributeList& list);

} // namespace quastell::schematic

/*
 * Feeds the bytes of a drawing to a Python script on standard input and reads its answer: per
 * entity five fields, a point count, that many pairs of coordinates, and the name.
 */
#include "support/dxf_reader.h"

#include "support/process.h"

#include <sstream>
#include <stdexcept>

namespace quastell::test {

std::vector<DxfEntity> read_dxf(std::string_view file) {
    // Debian's own interpreter, which is the one that sees its python3-ezdxf.
    const Outcome outcome = run_command({.words = {"/usr/bin/python3", source_path("tests/support/list_dxf.py")},
                                         .input = std::string(file),
                                         .environment = {{"PYTHONUTF8", "1"}}});
    if (outcome.exit_code != 0)
        throw std::runtime_error("ezdxf complains: " + outcome.errors);

    std::vector<DxfEntity> entities;
    std::istringstream lines(outcome.output);
    DxfEntity entity;
    for (std::size_t count = 0;
         lines >> entity.kind >> entity.layer >> entity.size >> entity.degrees >> entity.mirrored >> count;) {
        entity.points.resize(count);
        for (Spot& point : entity.points)
            lines >> point.x >> point.y;
        // The name takes the rest of the line, blanks included. ignore() drops the one separator
        // before it, which must stand there even when the name is empty.
        std::getline(lines.ignore(), entity.name);
        entities.push_back(entity);
    }
    return entities;
}

} // namespace quastell::test

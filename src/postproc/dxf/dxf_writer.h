// The groups that the head of a DXF drawing is made of: a line with a code, then a line with a value.
#pragma once

#include "foundation/support/files/output_file.h"

#include <string_view>

namespace quastell::nemet {

enum class DxfCode {
    kind = 0,
    text = 1,
    name = 2,
    description = 3,
    line_type = 6,
    layer = 8,
    variable = 9,
    x = 10,
    y = 20,
    pattern_length = 40,
    start_width = 40,
    end_width = 41,
    bulge = 42,
    colour = 62,
    vertices_follow = 66,
    flags = 70,
    entry_count = 70,
    alignment = 72,
    dash_count = 73,
};

class DxfWriter {
public:
    /// The file is in binary mode.
    explicit DxfWriter(OutputFile& file) : file_(file) {}

    void group(DxfCode code, std::string_view text) { file_.print("%3d\r\n%s\r\n", code, text); }
    void group(DxfCode code, int number) { file_.print("%3d\r\n%6d\r\n", code, number); }
    void group(DxfCode code, double real) { file_.print("%3d\r\n%10.6f\r\n", code, real); }

    /// Begins a section, a table or an entry of a table.
    void begin(std::string_view kind, std::string_view name) {
        group(DxfCode::kind, kind);
        group(DxfCode::name, name);
    }

    void dxf_section(std::string_view name) { begin("SECTION", name); }
    void dxf_endsec() { group(DxfCode::kind, "ENDSEC"); }

private:
    OutputFile& file_;
};

} // namespace quastell::nemet

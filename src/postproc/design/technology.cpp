/*
 * Fills the technology tables from records that begin with "*T" and a letter. read() clears the
 * target, then lets next_letter() find each record and read_record() store it, until a star in
 * place of the letter ends the part. Fields left over in a record are passed over by the search
 * for the next star. Faults come in two grades: refuse() reports and reading goes on, while
 * checked() ends the program before a table is touched out of range.
 */
#include "postproc/design/technology.h"

#include "foundation/support/core/integers.h"
#include "messages/nemet.h"

namespace quastell::nemet {
namespace {

using plotout::After;

constexpr std::string_view module = "pltparm3";

constexpr int version_with_pad_apertures = 5;
constexpr int version_with_thermal_apertures = 6;
constexpr int version_with_drill_diameters = 7; ///< earlier files give the radius

class TechnologyReader {
public:
    TechnologyReader(plotout::FieldReader& fields, Dialogs& dialogs, int version, ipf_tech& tech)
        : fields_(fields), file_(fields.file()), dialogs_(dialogs), version_(version), tech_(tech) {}

    TechResult read() {
        tech_ = {};
        for (int letter = next_letter(); letter != scanner::end_of_data; letter = next_letter()) {
            if (letter == '*')
                return result_;
            read_record(to_upper(char_of(letter)));
        }
        // Running out of data outweighs any fault noted in result_. The caller's tables keep what
        // was read up to here.
        return TechResult::end_of_file;
    }

private:
    /// The character behind the next "*T".
    int next_letter() {
        int c = 0;
        // Another letter behind the star, as in "*R", sends the search on to the next star. The
        // inner loop passes over a run of stars, so "**T" counts as "*T".
        while (c != 'T' && c != 't') {
            if (!file_.scan_token("*", skipped_text_size))
                return scanner::end_of_data;
            do
                c = file_.scan_getc();
            while (c == '*');
        }
        file_.scan_skip_white();
        return file_.scan_getc();
    }

    void read_record(char letter) {
        switch (letter) {
        case 'J':
            tech_.plane_layers = fields_.ipf_hex().value;
            break;
        case 'L':
            read_layer_count();
            break;
        case 'P':
            // Known but not stored: this case keeps the record from being refused as unknown.
            break;
        case 'S':
            skip_grid();
            break;
        case 'T':
            read_trace_width();
            break;
        case 'V':
            read_via_span();
            break;
        case 'C':
            tech_.plane_clearance = number(After::any);
            break;
        case 'D':
            read_drill_diameter();
            break;
        case '0':
        case '1':
        case '2':
            // The digit is the PadSide value: 0 inner, 1 top, 2 bottom.
            read_pad_shape(letter - '0');
            break;
        default:
            refuse(msg::unknown_technology);
        }
    }

    void read_layer_count() {
        const plotout::Field<int> count = fields_.ipf_short();
        // A count outside 1 to 32 is reported only if a field was there. In either case the
        // earlier count stays, which is 2 after the clearing.
        if (count.value >= 1 && count.value <= most_layers)
            tech_.stack.layer_count = count.value;
        else if (count.was_read())
            refuse(msg::bad_layer_count);
    }

    void skip_grid() {
        fields_.ipf_record_letter();
        number(After::any);
        number(After::any);
    }

    void read_trace_width() {
        const int index = checked(number(After::any), trace_width_count, "Trace index too large");
        tech_.trace_widths[index] = number(After::comma);
        number(After::comma);
    }

    void read_via_span() {
        const int index = checked(number(After::any), via_type_count, "Via index too large");
        const via_span span{low_byte(number(After::any)), low_byte(number(After::any))};
        // Stack positions end at 31. A refused span leaves the via type with the span it had, 0 to
        // 0 after the clearing.
        if (span.first < most_layers && span.last < most_layers)
            tech_.via_spans[index] = span;
        else
            refuse(msg::bad_via_span);
    }

    void read_drill_diameter() {
        const int index = checked(number(After::any), pad_number_count, "Drill index too large");
        const int size = number(After::comma);
        // In a version 6 file a radius of 30 is stored as 60; from version 7 on the number is
        // stored as it is.
        tech_.drill_diameters[index] = version_ >= version_with_drill_diameters ? size : wrap_u16(2 * size);
    }

    void read_pad_shape(int side) {
        const int index = number(After::any);
        // Braces evaluate from left to right, so the five values land in the order in which
        // pad_shape declares its members. Reordering those members would shift the file's fields.
        pad_shape shape{shape_value(), shape_value(), shape_value(), shape_value(), shape_value()};
        checked(index, pad_number_count, "Pad index too large");
        // Version 5 brings the first pair and version 6 the second. In older files the pairs stay
        // 0, which counts as no aperture.
        if (version_ >= version_with_pad_apertures)
            shape.pad_apertures = {shape_value(), shape_value()};
        if (version_ >= version_with_thermal_apertures)
            shape.thermal_apertures = {shape_value(), shape_value()};
        tech_.pad_shapes[index][side] = shape;
    }

    int number(After rule) { return fields_.ipf_ushort(rule).value; }
    // Read as unsigned and then wrapped to signed 16 bits, so 65535 becomes -1.
    int shape_value() { return wrap16(number(After::comma)); }

    // A default argument is evaluated at the call, so the line passed to fatal_exit is the
    // caller's and tells which record failed.
    int checked(int index, int table_size, std::string_view complaint, int line = __builtin_LINE()) {
        if (index >= table_size)
            dialogs_.fatal_exit(1, complaint, module, line);
        return index;
    }

    // Nothing sets result_ back to good, so one fault marks the whole part while later records are
    // still read and reported.
    void refuse(int message) {
        fields_.report(message);
        result_ = TechResult::faulty;
    }

    static constexpr int skipped_text_size = 81;

    plotout::FieldReader& fields_;
    scanner& file_;
    Dialogs& dialogs_;
    int version_;
    ipf_tech& tech_;
    TechResult result_ = TechResult::good;
};

} // namespace

TechResult read_ipf_tech(plotout::FieldReader& fields, Dialogs& dialogs, int version, ipf_tech& tech) {
    return TechnologyReader(fields, dialogs, version, tech).read();
}

} // namespace quastell::nemet

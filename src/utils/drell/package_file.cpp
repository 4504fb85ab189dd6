/*
 * Walks through a package file and passes its names and shapes to a ShapeAssigner. The separator
 * that ended the last token steers each step of PackageReader. In "A,B(2):S1;" read_name marks A
 * and B, read_shape gives S1 to both, and skip_pin_groups finds ';' at once.
 */
#include "utils/drell/package_file.h"

#include "foundation/app/scanner.h"
#include "foundation/support/video/standard_output.h"

namespace quastell::drell {
namespace {

constexpr Separators token_ends = ",:;()\n";
constexpr int lines_per_progress_step = 10;

/// The steps give false when the reading is over.
class PackageReader {
public:
    PackageReader(scanner& source, ShapeAssigner& components) : source_(source), components_(components) {}

    /// False after a syntax error.
    bool read_records() {
        while (read_name()) {
            show_progress();
            // The marks stay in place here, so that several names can share the shape that follows
            // the colon.
            if (separator() == ',' || separator() == '\n' || separator() == '\0')
                continue;
            if (separator() != ':') {
                source_.scan_error(" : expected.");
                return false;
            }
            // Leaving here is no error: either the tokens have run out or no component needs a
            // shape any more.
            if (!read_shape() || !skip_pin_groups())
                break;
        }
        return true;
    }

private:
    std::optional<std::string_view> next_token() { return source_.scan_token(token_ends, longest_name + 1); }
    char separator() const { return source_.scan_separator(); }

    bool read_name() {
        const std::optional<std::string_view> name = next_token();
        if (!name)
            return false;
        components_.plc_mark_package(*name);
        return separator() != '(' || skip_suffix();
    }

    // In "(2):" the first call takes "2" up to ')' and the second the empty text up to ':', which
    // read_records then finds as the separator.
    bool skip_suffix() { return next_token() && (separator() != ')' || next_token()); }

    bool read_shape() {
        const std::optional<std::string_view> shape = next_token();
        // Zero means that no component is left without a shape, so the rest of the file need not
        // be read.
        return shape && components_.plc_set_shape(*shape) > 0;
    }

    bool skip_pin_groups() {
        while (separator() != ';') {
            show_progress();
            if (!next_token())
                return false;
        }
        return true;
    }

    void show_progress() const {
        if (separator() == '\n' && source_.scan_line() % lines_per_progress_step == 0)
            VDSPSSTD("\rLine %4u", source_.scan_line());
    }

    scanner& source_;
    ShapeAssigner& components_;
};

} // namespace

PackageResult pkg_read_shapes(std::string_view file_name, ShapeAssigner& components) {
    const std::unique_ptr<scanner> source =
        scan_open(file_name, {.along_path = true, .dialect = ScanDialect::line_bound});
    if (!source) {
        VDSPSSTD("\nPackage file %s not found.", file_name);
        return PackageResult::not_found;
    }
    VDSPSSTD("\rLine %4u   %-30s", 0, file_name);
    const bool well_formed = PackageReader(*source, components).read_records();
    // Marks left by a broken record would otherwise receive the first shape of the next package
    // file read with the same assigner.
    components.drop_marks();
    // The reader also gives true when the tokens stop too early, so the scanner itself has to be
    // asked.
    if (source->is_cut_short()) {
        VDSPSSTD("\n\rCannot read '%s' beyond line %d.", file_name, source->scan_line());
        return PackageResult::faulty;
    }
    return well_formed ? PackageResult::read : PackageResult::faulty;
}

} // namespace quastell::drell

/*
 * Fills in the missing shapes of a placement file from up to two package files and writes it back
 * in the same format. run gives add_shapes to convert_run, which looks after the files and the
 * exit code. add_shapes loads the placement, has look_up_shapes ask the package files in turn, and
 * writes the records out.
 */
#include "utils/drell/drell.h"

#include "foundation/app/setup.h"
#include "foundation/support/core/program.h"
#include "foundation/support/video/standard_output.h"
#include "utils/drell/conversion.h"
#include "utils/drell/package_file.h"
#include "utils/drell/placement.h"

namespace quastell::drell {
namespace {

constexpr ConversionTexts texts = {
    .title = "Add shape names to the Pelorin .PLC",
    .version = "V4.01",
    .input_extension = ".plc",
    .output_extension = ".plc",
    .program = "DRELL",
    .note = "Input and output is Pelorin .PLC",
};

/// Optional, unlike the main package file, and asked only for what that leaves open.
constexpr std::string_view second_package_file = "$PKG.DAT";

/// The name of the main package file.
std::string read_packa() {
    // Serves as the name unless the scan stores another one in it.
    std::string package_file = "PKG.DAT";
    const setup_keyword keywords[] = {setup_path("PACKA", package_file)};
    SetupReader(SetupDialect::decimal_only).setup_scan("PELOR.SET", keywords, SetupReport::silent);
    return package_file;
}

WorkResult look_up_shapes(placement_file& placement, std::string_view main_package_file) {
    // One assigner serves both files, so a component given its shape by the first is no longer
    // waiting when the second is read.
    ShapeAssigner components(placement);
    if (pkg_read_shapes(main_package_file, components) != PackageResult::read)
        return WorkResult::incomplete;
    const PackageResult second = pkg_read_shapes(second_package_file, components);
    if (second == PackageResult::read)
        plc_report(placement);
    // A second file that is not found still counts as complete; only a faulty one fails the run.
    return second == PackageResult::faulty ? WorkResult::incomplete : WorkResult::complete;
}

WorkResult add_shapes(InputFile& input, OutputFile& output) {
    const std::string main_package_file = read_packa();
    std::optional<placement_file> placement = plc_read(input);
    if (!placement) {
        VDSPSSTD("Nothing is changed.\n\r");
        return WorkResult::abandoned;
    }
    const WorkResult result = look_up_shapes(*placement, main_package_file);
    // Written after an incomplete look-up as well, so that the shapes already found are not lost.
    plc_write(*placement, output);
    return result;
}

} // namespace

int run(const platform::Arguments& arguments) {
    const auto work = [](InputFile& input, OutputFile& output) { return add_shapes(input, output); };
    return run_guarded({}, [&] { return convert_run(arguments, texts, work); });
}

} // namespace quastell::drell

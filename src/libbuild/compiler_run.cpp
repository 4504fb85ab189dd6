/*
 * Turns a setup file and a command line into a library file. The setup gives the directories that
 * complete the names; compile_library then takes the words in order, first the input patterns
 * joined by plus signs, then the library. All functions that take names consume the same
 * cmdline_block, so the order of the calls decides what a word means. replace_library checks the
 * library's path, opens a replacement file and has a LibraryBuild compile the patterns, and
 * store_library writes the finished image and commits it. Without a commit, which needs at least
 * one input file that was read, the run ends in failure.
 */
#include "libbuild/compiler_run.h"

#include "foundation/app/file_names.h"
#include "foundation/app/setup.h"
#include "foundation/support/files/file_system.h"
#include "foundation/support/files/replacement_file.h"
#include "libbuild/command_line.h"
#include "libbuild/progress.h"

#include <cstdlib>
#include <vector>

namespace quastell::libbuild {
namespace {

struct ProductFiles {
    std::string_view setup_file;
    std::string_view directory_keyword;
    std::string_view default_directory;
    std::string_view extension;
};

constexpr ProductFiles pcb_files{"PELOR.SET", "DDFPA", "PCBS\\", ".ddf"};
constexpr ProductFiles schematic_files{"SCAVO.SET", "SCHPA", "SCH\\", ".sch"};

constexpr const ProductFiles& files_of(Product product) {
    return product == Product::pcb ? pcb_files : schematic_files;
}

constexpr std::string_view temporary_name = "SHAPE.$$$";

/// The next word that is not an option. There are no options, so each one on the way is reported.
std::optional<std::string> next_name(cmdline_block& line) {
    constexpr std::string_view delimiters = " -+/\n\r";
    while (true) {
        // Has to be read before the next word is taken, since cmdline_token replaces it with the
        // delimiter behind that word. In "a -x", taking "a" leaves the hyphen as the last
        // delimiter, which marks "x" as an option.
        const bool is_option = line.cmdline_sep() == '-' || line.cmdline_sep() == '/';
        std::optional<std::string> word = line.cmdline_token(delimiters);
        // Empty words, which come from delimiters in a row, are passed over without a message.
        if (!word || (!word->empty() && !is_option))
            return word;
        if (!word->empty())
            warn("\n\rIllegal option %s.", *word);
    }
}

std::vector<std::string> take_input_patterns(cmdline_block& line, const CompilerSetup& setup) {
    std::vector<std::string> patterns;
    while (const std::optional<std::string> name = next_name(line)) {
        patterns.push_back(add_extension(make_path(*name, setup.input_directory), files_of(setup.product).extension));
        // For "a+b c", "a" is followed by a plus and "b" by a blank, so the patterns are a and b,
        // and "c" stays on the line as the library's name.
        if (line.cmdline_sep() != '+')
            break;
    }
    return patterns;
}

// Only warns; the names are consumed and the run goes on.
void refuse_further_names(cmdline_block& line) {
    while (const std::optional<std::string> name = next_name(line))
        warn("\n\rSuperfluous arguments %s ignored. ", *name);
}

/// A shell turns an unquoted *.sch into a list of names, the second of which then stands where the library belongs.
bool is_drawing(std::string_view path) {
    // Both conditions are needed: a library that does not exist yet may have any extension, but an
    // existing drawing must not be replaced.
    return (ends_with_ignoring_case(path, pcb_files.extension) ||
            ends_with_ignoring_case(path, schematic_files.extension)) &&
           file_exists(path, Lookup::local_only);
}

template <class... Arguments>
int fail(std::string_view message, const Arguments&... arguments) {
    VDSPSTR(message, arguments...);
    return EXIT_FAILURE;
}

int fail_without_input(const std::vector<std::string>& patterns, std::string_view library_path) {
    for (const std::string& pattern : patterns)
        VDSPSTR("\n\rFile '%s' not found.", pattern);
    return fail("\n\r**** ERROR: No input file found; %s is unchanged.", library_path);
}

int store_library(LibraryBuild& build, ReplacementFile& file, std::string_view path) {
    // finish() completes and sorts the library, so all patterns must have been compiled before
    // this.
    file.output().write(build.finish());
    if (file.commit() != ReplaceResult::replaced)
        return fail("\n\r**** ERROR: Cannot write %s (disk full or file protected); it is unchanged.", path);
    show_step("");
    VDSPSTR("\rNumber of shapes in the library is %d", build.member_count());
    // A library with items or files left out is stored all the same; the exit code tells the
    // caller that something is missing.
    return build.is_incomplete() ? EXIT_FAILURE : EXIT_SUCCESS;
}

int replace_library(const CompilerSetup& setup, const std::vector<std::string>& patterns, const std::string& path,
                    cmdline_block& rest_of_line) {
    // Tested before the replacement file is created, so a refusal leaves nothing behind.
    if (is_drawing(path))
        return fail("\n\r**** ERROR: %s is a drawing and cannot be the library. Put wildcards in quotes.", path);
    std::optional<ReplacementFile> file = ReplacementFile::create(path, FileMode::binary, temporary_name);
    if (!file)
        return fail("\r\nLB-file not found (%s)", std::string(DOSNAMEPART(path).directory).append(temporary_name));
    VDSPSTR("\n\rCreating library %s\n\r", path);

    LibraryBuild build(setup.compiler, setup.product);
    for (const std::string& pattern : patterns)
        build.compile_pattern(pattern);
    refuse_further_names(rest_of_line);
    // When no pattern led to a readable file, the replacement is dropped uncommitted, so that a
    // mistyped input name does not leave an empty library.
    return build.has_read_a_file() ? store_library(build, *file, path) : fail_without_input(patterns, path);
}

} // namespace

std::string_view setup_file_of(Product product) {
    return files_of(product).setup_file;
}

bool has_setup_file(Product product) {
    return file_exists(setup_file_of(product), Lookup::local_only);
}

CompilerSetup read_setup(Compiler compiler, Product product) {
    const ProductFiles& files = files_of(product);
    CompilerSetup setup{.compiler = compiler, .product = product};
    // The scan fills in setup through these entries. A directory without an entry in the file
    // keeps its initial value, which for the library is LIB\.
    const setup_keyword keywords[] = {
        setup_path(files.directory_keyword, setup.input_directory),
        setup_path("LIBPA", setup.library_directory),
    };
    VDSPSTR("Reading %s.\n\r", files.setup_file);
    SetupReader(compiler == Compiler::tolvar ? SetupDialect::decimal_only : SetupDialect::standard)
        .setup_scan(files.setup_file, keywords, SetupReport::silent);
    // The default depends on the product, so it cannot be an initial value of CompilerSetup and is
    // filled in after the scan.
    if (setup.input_directory.empty())
        setup.input_directory = files.default_directory;
    return setup;
}

void show_usage(const CompilerSetup& setup) {
    VDSPSTR("\n\rUsage : TOLVAR <infile1[+infile2...> [<outfile>]\n\r");
    VDSPSTR("   The default input  file path/ext is %s / %s\n\r", setup.input_directory,
            files_of(setup.product).extension);
    VDSPSTR("   The default output file path/ext is %s / .lib\n\r", setup.library_directory);
}

int compile_library(const CompilerSetup& setup, const platform::Arguments& arguments) {
    std::optional<cmdline_block> line = cmdline_block::cmdline_join(arguments);
    if (!line)
        return fail("\n\r Command line too long. ");
    const std::vector<std::string> patterns = take_input_patterns(*line, setup);
    // The extension goes on first, then the directory. If no word is left after the patterns,
    // nothing is built and the usage is shown.
    if (const std::optional<std::string> name = next_name(*line))
        return replace_library(setup, patterns, make_path(add_extension(*name, ".lib"), setup.library_directory),
                               *line);
    // A call without any arguments is taken as a request for the usage alone, though it still
    // gives the failure code.
    if (!arguments.empty())
        VDSPSTR("\n\rLibarary outfile expected.");
    show_usage(setup);
    return EXIT_FAILURE;
}

} // namespace quastell::libbuild

/*
 * Converts the named schematics to plot files in one run. The options are parsed first, then the
 * setup is read and the pools and the font are made ready, and one converter loads sheet after
 * sheet and plots those that need it. A sheet that fails is reported to the host while the run
 * goes on; the failures are told together at the end, where they also decide the exit status.
 */
#include "schematic/scvipf/scvipf.h"

#include "foundation/app/file_helpers.h"
#include "foundation/app/file_names.h"
#include "foundation/geom/pools.h"
#include "foundation/support/core/program.h"
#include "foundation/support/files/directory.h"
#include "foundation/support/text/format.h"
#include "schematic/file/sheet_reader.h"
#include "schematic/plot/plot_file.h"
#include "schematic/scvipf/batch_host.h"
#include "schematic/scvipf/options.h"
#include "schematic/scvipf/screen.h"

#include <cstdlib>

namespace quastell::scvipf {
namespace {

using namespace schematic;

constexpr std::int32_t pool_size = 2'000'000;

// The default also takes `written`, so ask only once success has been ruled out, as `plot` does.
std::string failure_text(PlotResult result, std::string_view plot_file) {
    switch (result) {
    case PlotResult::too_large:
        return STRFMT("Drawing reaches beyond 65 inches, too large for '%s'", plot_file);
    case PlotResult::not_created:
        return STRFMT("Cannot create plot file '%s'", plot_file);
    default:
        return STRFMT("Cannot write plot file '%s': disk full or write-protected?", plot_file);
    }
}

// One sheet object serves every file of the run. The font is held by reference and has to outlive
// the converter.
class Converter {
public:
    Converter(const Settings& settings, plot_options plotted, const stroke_font& font, Host& host)
        : font_(font), sheet_(settings, font.cell(), host) {
        sheet_.appearance.options = plotted;
        sheet_.old_version_no_ask = true;
    }

    /// A damaged sheet ends the run once the other matches of its name are done.
    void convert_all(NameStack& names) {
        while (const std::optional<std::string> name = names.next_sch_name()) {
            convert_matches(make_path(add_extension(*name, ".sch"), sheet_.settings.schematic_path));
            if (stop_flag_)
                return;
        }
    }

private:
    static constexpr int walk_on = 0;
    static constexpr int end_walk = -1;

    void convert_matches(const std::string& pattern) {
        DRWALK(
            pattern, attribute_normal, false, [](const std::string&) { return walk_on; },
            [&](const std::string& directory, const std::string& name) { return convert_file(directory + name); });
    }

    // A path without a file time is reported and ends the walk of this pattern only; the stop flag
    // is left alone, so the next name still gets its turn.
    int convert_file(const std::string& path) {
        if (!DOSGETFTIME(path)) {
            sheet_.host.report_failure(STRFMT("   File not found: '%s'", path));
            return end_walk;
        }
        const std::string plot_file = ipf_name(path);
        // The ages are compared first, so a sheet that is not newer than its plot file is not even
        // loaded.
        if (file_newer(path, plot_file) != FileAge::not_newer && load(path))
            plot(plot_file);
        return walk_on;
    }

    bool load(const std::string& path) {
        show_status(STRFMT("loading %s", path));
        let_message_be_read();
        const ReadStatus status = sch_load(sheet_, path);
        // Once set, the flag stays set. When the second of three matches is damaged, a good third
        // is still plotted, but it must not clear the mark that makes `convert_all` return before
        // the next name.
        stop_flag_ = stop_flag_ || is_record_error(status);
        return status == ReadStatus::ok;
    }

    void plot(const std::string& plot_file) {
        show_status(STRFMT("generating %s", plot_file));
        const PlotResult result = ipf_generate(sheet_, font_, plot_file, [](int colour) { show_progress(colour); });
        // Cleared before the result is looked at, so that a failure takes the progress line away
        // too.
        clear_progress();
        if (result != PlotResult::written)
            return sheet_.host.report_failure(failure_text(result, plot_file));
        show_status(STRFMT("saving %s", plot_file));
        let_message_be_read();
    }

    const stroke_font& font_;
    Sheet sheet_;
    bool stop_flag_ = false;
};

std::string_view system_error_text(int code) {
    switch (code) {
    case error_out_of_memory:
        return "SYSTEM ERROR : Out of memory!";
    case error_bad_object:
        return "SYSTEM ERROR : Memory corrupted or program error!";
    default:
        return "SYSTEM ERROR";
    }
}

/// The banner is up while the setup file is read, so that file's choice of a monochrome screen takes a second one.
Settings read_setup_behind_banner(Host& host) {
    show_banner(false);
    Settings settings = setup_read(host);
    show_banner(settings.monochrome != 0);
    return settings;
}

int convert(const platform::Arguments& arguments) {
    std::optional<Options> options = parse_options(arguments);
    if (!options)
        return EXIT_FAILURE;

    BatchHost host;
    const Settings settings = read_setup_behind_banner(host);
    MEMDET(pool_size, pool_size);
    const std::optional<stroke_font> font = font_init(settings.font_file);
    // `fatal_exit` must not come back from here, as the steps below dereference the font.
    if (!font)
        fatal_exit(EXIT_FAILURE, STRFMT("Bad or missing fontfile '%s'", settings.font_file));
    geo_init();

    const std::optional<int> error =
        SYPUSHJMP([&] { Converter(settings, options->plotted, *font, host).convert_all(options->names); });
    // Told before the error is looked at, or a system error would swallow the failures of the
    // sheets before it.
    host.tell_failures();
    if (error)
        fatal_exit(EXIT_FAILURE, system_error_text(*error));
    if (host.has_failures())
        fatal_exit(EXIT_FAILURE, "Not every sheet has its plot file");
    // A run in which no sheet needed plotting ends here as well.
    fatal_exit(EXIT_SUCCESS, "All done...");
}

} // namespace

int run(const platform::Arguments& arguments) {
    return run_guarded({.heap = Heap::far_pool}, [&] { return convert(arguments); });
}

} // namespace quastell::scvipf

/*
 * Hands plot files to outside programs through scratch files and turns what they put out into
 * bitmaps or pen strokes; PCL goes through a small interpreter here instead. A photoplot with an
 * aperture wheel gets a header put before it and then takes the same path as RS-274X, and HP-GL is
 * first reduced to strokes, which are drawn afterwards. Failures and unexpected messages become
 * exceptions on the way. The scratch names are fixed, so two runs of the same reader must not
 * share a current directory at the same time.
 */
#include "support/plot_readers.h"

#include "support/process.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quastell::test {
namespace {

// HP-GL has 40 units to the millimetre, and 40 * 25.4 = 1016.
constexpr double hpgl_units_per_inch = 1016;
constexpr int pcl_paper_inches = 8;

// Owns a file by its name and removes it at the end of the scope, also when a reader throws. It
// cannot be copied, since the first copy to go would take the file from the other.
class ScratchFile {
public:
    explicit ScratchFile(std::string name, std::string_view bytes = {}) : name_(std::move(name)) {
        // The unnamed stream closes at the end of this statement, so the bytes are written out
        // before an outside program opens the file.
        std::ofstream(name_, std::ios::binary) << bytes;
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile() { std::remove(name_.c_str()); }

    const std::string& name() const { return name_; }

private:
    std::string name_;
};

void require(bool condition, const std::string& complaint) {
    if (!condition)
        throw std::runtime_error(complaint);
}

// Anything on standard error counts as a failure, even with exit code 0.
std::string quiet_output(const Command& command) {
    const Outcome outcome = run_command(command);
    require(outcome.exit_code == 0 && outcome.errors.empty(), command.words[0] + " complains: " + outcome.errors);
    return outcome.output;
}

std::string pair_of(double x, double y) {
    return std::to_string(x) + 'x' + std::to_string(y);
}

// Takes a D code and a diameter in mils from each line and skips the rest of it: "10 50 FLASH"
// becomes "%ADD10C,0.050000*%". Each aperture is made round. Reading ends at the first line that
// does not begin with two numbers.
std::string wheel_definitions(std::string_view aperture_file) {
    std::istringstream lines{std::string(aperture_file)};
    std::string definitions;
    int d_code = 0;
    double mils = 0;
    for (std::string use; lines >> d_code >> mils; std::getline(lines, use))
        definitions += "%ADD" + std::to_string(d_code) + "C," + std::to_string(mils / 1000) + "*%\n";
    return definitions;
}

// Undoes PackBits. A count byte n of 0 or more is followed by n + 1 bytes to copy, and a negative
// one by a byte to repeat 1 - n times: 02 41 42 43 gives 41 42 43, and FE 55 gives 55 55 55.
std::string unpacked(std::string_view packed) {
    std::string row;
    while (!packed.empty()) {
        const int count = static_cast<signed char>(packed[0]);
        const std::size_t length = count >= 0 ? count + 2 : 2;
        // Must come before the next line, which reads packed[1] and would otherwise run past a row
        // that ends in a lone count byte.
        require(count != -128 && length <= packed.size(), "a packed row is malformed");
        row += count >= 0 ? std::string(packed.substr(1, count + 1)) : std::string(1 - count, packed[1]);
        packed.remove_prefix(length);
    }
    return row;
}

/// Knows only the commands that a raster needs, and is strict about their order.
class PclPrinter {
public:
    // Keeps a view and no copy, so the bytes must outlive the printer.
    explicit PclPrinter(std::string_view file) : rest_(file) {}

    std::vector<PclSheet> print() {
        while (!rest_.empty()) {
            const char character = take(1)[0];
            if (character == '\x1B')
                escape_sequence();
            else
                plain(character);
        }
        // A last sheet counts even when neither a form feed nor a reset follows it.
        eject_if_used();
        return sheets_;
    }

private:
    // Every read goes through here. A search that found no end passes npos, which is larger than
    // what is left and so is reported as a file cut short.
    std::string_view take(std::size_t count) {
        require(count <= rest_.size(), "the PCL file is cut short");
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    void plain(char character) {
        require(!in_raster_, "text inside a PCL raster");
        if (character == '\f')
            eject();
        else
            text_ += character;
    }

    void escape_sequence() {
        if (rest_.starts_with('E')) {
            take(1);
            // Has to come before the resets, because eject() takes the width of the sheet from the
            // resolution still in force.
            eject_if_used();
            dpi_ = default_dpi;
            is_packed_ = in_raster_ = false;
            return;
        }
        // The two characters of the group hold for the whole sequence, and a lower-case letter
        // says that another value follows. "*b2m40W" is thus obeyed as "*bM" with 2 and then "*bW"
        // with 40.
        const std::string group(take(2));
        for (bool more = true; more;) {
            // The leading '0' lets a command without digits, such as "*rB", have the value 0. A
            // sign is not a digit, so it is taken for the command letter and refused.
            const int value = std::stoi('0' + std::string(take(rest_.find_first_not_of("0123456789"))));
            const char letter = take(1)[0];
            more = std::islower(letter) != 0;
            // The letter has been taken by now, so a "*bW" finds its row data at the very start of
            // rest_.
            obey(group + static_cast<char>(std::toupper(letter)), value);
        }
    }

    void obey(const std::string& command, int value) {
        if (command == "*tR") {
            dpi_ = value;
        } else if (command == "*rA" || command == "*rB") {
            in_raster_ = command == "*rA";
        } else if (command == "*bM") {
            is_packed_ = value == 2;
        } else if (command == "*bW") {
            require(in_raster_, "a row outside a PCL raster");
            rows_.push_back(is_packed_ ? unpacked(take(value)) : std::string(take(value)));
        } else {
            // Cursor moves are accepted just to position 0 and before the first row. All other
            // commands throw, so that a sheet is never drawn with part of its commands passed
            // over.
            require((command == "*pX" || command == "*pY") && value == 0 && rows_.empty(), "PCL command " + command);
        }
    }

    // Line ends alone do not make a sheet here, whereas a form feed puts one out even when it is
    // empty.
    void eject_if_used() {
        if (!rows_.empty() || text_.find_first_not_of("\r\n") != std::string::npos)
            eject();
    }

    void eject() {
        // Bytes in a row: at 300 dpi 8 * 300 / 8 = 300, which is 2400 pixels.
        const std::size_t stride = pcl_paper_inches * dpi_ / 8;
        std::string pbm = "P4 " + std::to_string(stride * 8) + ' ' + std::to_string(rows_.size()) + '\n';
        for (const std::string& row : rows_) {
            require(row.size() <= stride, "a PCL row is wider than the paper");
            // Short rows are filled up with zero bits, which are white in a PBM, because P4 data
            // has no row ends and each row must have the full length.
            pbm += row + std::string(stride - row.size(), '\0');
        }
        sheets_.push_back({Bitmap::from_pbm(pbm, dpi_), text_});
        rows_.clear();
        text_.clear();
    }

    static constexpr int default_dpi = 75;

    std::string_view rest_;
    int dpi_ = default_dpi;
    bool is_packed_ = false;
    bool in_raster_ = false;
    std::vector<std::string> rows_;
    std::string text_;
    std::vector<PclSheet> sheets_;
};

} // namespace

Bitmap render_gerber(std::string_view file, const View& view) {
    const ScratchFile film("scratch-film.gbr", file);
    // Made empty, for gerbv to write over; the object is here so that the picture is removed as
    // well.
    const ScratchFile picture("scratch-film.png");
    // gerbv rounds the size of its picture down.
    const double spare = 0.25 / view.dpi;
    // Drawn on by nobody: it just tells how many pixels the view comes to.
    const Bitmap blank(view);
    // For 100 pixels at 200 dpi this asks for 0.50125 inches, or 100.25 pixels, which round down
    // to the wanted 100.
    const double width = static_cast<double>(blank.width()) / view.dpi + spare;
    const double height = static_cast<double>(blank.height()) / view.dpi + spare;
    const std::string said =
        quiet_output({{"gerbv", "--export=png", "--border=0", "--background=#FFFFFF", "--foreground=#000000FF",
                       "--dpi=" + std::to_string(view.dpi), "--origin=" + pair_of(view.area.low.x, view.area.low.y),
                       "--window_inch=" + pair_of(width, height), "--output=" + picture.name(), film.name()}});
    require(said.empty(), "gerbv complains: " + said);
    // With -threshold each pixel turns black or white by its own brightness instead of being
    // dithered. The shell gives the exit code of the last program alone, so trouble in the first
    // two shows by their messages.
    const std::string pbm =
        quiet_output({{"sh", "-c", "pngtopnm " + picture.name() + " | ppmtopgm | pgmtopbm -threshold"}});
    return Bitmap::from_pbm(pbm, view.dpi, view.area.low);
}

Bitmap render_wheel_gerber(std::string_view file, std::string_view aperture_file, const View& view) {
    constexpr std::string_view lead = "format ";
    // Looks no further than the first '*', where the opening comment ends.
    const std::size_t place = file.substr(0, file.find('*')).find(lead);
    require(place != std::string_view::npos, "the photoplot does not state its format");
    // Takes the digits on both sides of the point: "format 2.3" gives "23", and the header then
    // says "%FSLAX23Y23*%".
    const std::string digits = {file[place + lead.size()], file[place + lead.size() + 2]};
    const std::string head = "%FSLAX" + digits + 'Y' + digits + "*%\n%MOIN*%\n" + wheel_definitions(aperture_file);
    return render_gerber(head + std::string(file), view);
}

std::vector<PenStroke> read_hpgl(std::string_view file) {
    const ScratchFile plot("scratch-plot.plt", file);
    const ScratchFile plain("scratch-plot.hpgl");
    const Outcome outcome =
        run_command({{"hp2xx", "-t", "-x", "0", "-y", "0", "-m", "hpgl", "-f", plain.name(), plot.name()}});
    const auto says = [&](std::string_view words) { return outcome.errors.find(words) != std::string::npos; };
    // hp2xx reports on standard error even when all is well, so quiet_output() would not do. Its
    // own counts of ignored commands and of events must both be zero instead.
    require(outcome.exit_code == 0 && says("ignored: 0") && says("event(s):  0"), "hp2xx complains: " + outcome.errors);

    std::vector<PenStroke> strokes;
    std::istringstream instructions(read_host_file(plain.name()));
    PenStroke stroke;
    for (std::string instruction; std::getline(instructions, instruction, ';');) {
        if (instruction.starts_with("SP")) {
            stroke.pen = std::stoi(instruction.substr(2));
        } else if (const std::size_t comma = instruction.find(','); comma != std::string::npos) {
            // Moves with the pen up pass through here too, so that the next stroke starts where
            // the pen really is.
            stroke.from = stroke.to;
            // The first two characters are the command, and stod() stops at the comma:
            // "PD1016,508" leads to (1, 0.5).
            stroke.to = {std::stod(instruction.substr(2)) / hpgl_units_per_inch,
                         std::stod(instruction.substr(comma + 1)) / hpgl_units_per_inch};
            if (instruction.starts_with("PD"))
                strokes.push_back(stroke);
        }
    }
    return strokes;
}

Bitmap render_hpgl(std::string_view file, const View& view, const std::vector<double>& pen_widths) {
    Bitmap paper(view);
    for (const PenStroke& stroke : read_hpgl(file))
        paper.draw_stroke(stroke.from, stroke.to,
                          pen_widths.at(std::min<std::size_t>(stroke.pen, pen_widths.size()) - 1));
    return paper;
}

Bitmap render_escp2(std::string_view file, int dpi) {
    const ScratchFile page("scratch-page.prn", file);
    return Bitmap::from_pbm(quiet_output({{"escp2topbm", page.name()}}), dpi);
}

std::vector<PclSheet> render_pcl(std::string_view file) {
    return PclPrinter(file).print();
}

} // namespace quastell::test

// The apertures of a photoplotter's wheel, and the file that lists them (docs/formats/apertures.md).
#pragma once

#include "plotout/device/plot_device.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace quastell {
class scanner;
}

namespace quastell::plotout {

enum class ApertureUse : char { flash = 'F', draw = 'D', general = 'G' };

inline constexpr int first_d_code = 10;
inline constexpr int last_d_code = 99;

struct aperture {
    int d_code = 0;
    int mils = 0;
    ApertureUse use = ApertureUse::general;
    int size = 0;        ///< in device units, since `aper_scale`
    int largest_use = 0; ///< the largest pad or line it has stood for in this run, in device units; 0 = unused

    bool flashes() const { return use != ApertureUse::draw; }
    bool draws() const { return use != ApertureUse::flash; }
};

enum class ApertureFault {
    none,
    bad_line, ///< no size, or a D-code or a size out of range
    bad_use,
};

class ApertureTable {
public:
    static constexpr std::size_t capacity = 100;

    /// Takes the place of the entries. At a fault reading stops with the scanner on the word, and the entries
    /// before that line stay.
    ApertureFault read(scanner& file);
    void write(OutputFile& file) const;

    /// Before a run: works out the sizes for the device and marks every aperture unused.
    void aper_scale(const plot_device& device);

    std::span<aperture> entries() { return entries_; }
    std::span<const aperture> entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }

    /// The row of a D-code, or the number of rows.
    std::size_t aper_find_row(int d_code) const;
    bool has(int d_code) const { return aper_find_row(d_code) < entries_.size(); }

    /// Adds an aperture in the place of any with its D-code, and sorts the table. False when the table is full.
    bool put(const aperture& added);
    void aper_delete_row(std::size_t row);

    /// By D-code.
    void sort();

private:
    std::vector<aperture> entries_;
};

/// The aperture list of a photoplot run, as it stands in the report file.
void write_aperture_list(OutputFile& report, std::string_view design_name, const ApertureTable& table, int x_res);

} // namespace quastell::plotout

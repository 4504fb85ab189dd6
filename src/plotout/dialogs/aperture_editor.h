// The menu actions that read, change and save the aperture table.
#pragma once

#include "foundation/ui/dialog_result.h"
#include "foundation/ui/dialogs/dialogs.h"
#include "foundation/ui/menu/actions.h"
#include "plotout/device/plot_device.h"
#include "plotout/dialogs/info_window.h"
#include "plotout/tools/aperture_table.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quastell::plotout {

/// A program that does not wait for keys is asked no questions either.
class ApertureEditor {
public:
    /// The aperture file in use; empty when there is none.
    std::string file_name;

    ApertureEditor(ApertureTable& table, plot_device& device, Dialogs& dialogs, InfoWindow& info)
        : table_(table), device_(device), dialogs_(dialogs), info_(info) {}

    /// Reads `file_name` into the table; only for a photoplot. False after a fault, which is reported.
    bool read_aper_file();

    /// Offers the file in use or a choice of another, and reads it if need be. Enter means that the table is ready.
    DialogResult aper_file_ask();

    /// Whether a file has been read without a fault, and none with one since.
    bool file_is_read() const { return file_read_; }

    /// Saves under `file_name`, with the extension .APR. After a failure, which is reported, the old file stands.
    bool write_aper_file();

    MenuResult aper_read();
    MenuResult aper_edit();
    MenuResult aper_ins();
    MenuResult aper_del();
    MenuResult aper_save();
    MenuResult aper_to();

private:
    /// Deals with the picked row, and gives the row to offer next.
    using RowAction = std::size_t (ApertureEditor::*)(std::size_t row);

    DialogResult choose_aperture_file();
    void report_file_fault(scanner* file, std::string_view text);

    MenuResult pick_rows(std::string_view title, int prompt, RowAction action);
    std::size_t change_row(std::size_t row);
    std::size_t delete_row(std::size_t row);
    std::optional<aperture> aper_edit_dialog(aperture proposal, std::optional<int> own_d_code);
    std::optional<int> ask_d_code(int proposal, std::optional<int> own_d_code);
    std::optional<ApertureUse> ask_use();
    void show_insert_list(int last_d_code);
    int next_free_d_code(int after) const;
    bool require_apertures();

    ApertureTable& table_;
    plot_device& device_;
    Dialogs& dialogs_;
    InfoWindow& info_;
    bool file_read_ = false;
};

} // namespace quastell::plotout

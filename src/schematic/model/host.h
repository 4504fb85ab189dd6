// What the schematic model asks of the program that it lives in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quastell::schematic {

/// The ways in which a user can name a symbol.
enum class SymbolChoice { cancelled, typed, from_list, under_pointer };

/// The default answers suit a program without a user: nothing is refused, interrupted or chosen.
class Host {
public:
    virtual ~Host() = default;

    /// Asked now and then by the long walks; true ends the walk.
    virtual bool check_break() { return false; }

    /// An inconsistency that the model has found in itself. By default it is printed on a new line.
    virtual void show_message(std::string_view text);

    /// Why a sheet could not be loaded or plotted. By default it is printed on a new line.
    virtual void report_failure(std::string_view text) { show_message(text); }

    virtual void setup_applied() {}

    /// May move a corner of the default sheet onto the grid.
    virtual int snap_hook(int value, int /*grid*/) { return value; }

    /// The step that the pointing device is to snap to.
    virtual void dig_set_grid(int /*step*/) {}

    /// False refuses to load, or to save, the sheet that belongs to this hierarchy file ("" for none).
    virtual bool ask_load_name(std::string_view /*hierarchy_file*/) { return true; }
    virtual bool save_allowed(std::string_view /*hierarchy_file*/) { return true; }

    /// The key that answered the numbered question; nothing when the user left it with Esc.
    virtual std::optional<char> ask_yes_no(int /*message*/, char /*preset*/) { return std::nullopt; }

    /// A loaded symbol is about to be replaced by a new definition.
    virtual void note_symbol_load() {}

    /// These two frame every change to a placed component.
    virtual void change_begin() {}
    virtual void change_end() {}

    /// How the user wants to name a symbol, and the three ways. Nothing means that no symbol was named.
    virtual SymbolChoice choose_symbol_name() { return SymbolChoice::cancelled; }
    virtual std::optional<std::string> input_symbol_name() { return std::nullopt; }
    virtual std::optional<std::string> sel_symbol_name() { return std::nullopt; }
    virtual std::optional<std::string> pick_symbol() { return std::nullopt; }
};

} // namespace quastell::schematic

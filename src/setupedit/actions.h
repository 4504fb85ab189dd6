// What a menu item of a setup editor can do. An action table is rows of these, and `name` is always a parameter's.
#pragma once

#include "foundation/app/driver/driver_format.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

namespace quastell::setupedit {

struct Toggle {
    std::string_view name;
    std::string_view on;
    std::string_view off;
};

constexpr Toggle cfg_toggle_plus(std::string_view name) {
    return {name, "+", "-"};
}
constexpr Toggle cfg_toggle_yes(std::string_view name) {
    return {name, "Y", "N"};
}
constexpr Toggle cfg_toggle_or(std::string_view name) {
    return {name, "OR", "XOR"};
}
constexpr Toggle cfg_toggle_one(std::string_view name) {
    return {name, "1", "0"};
}

struct TextEntry {
    std::string_view name;
    int limit = 69; ///< the width of the field, where the line has room for it
};

struct DirectoryEntry {
    std::string_view name;
};

/// The numbers low, low + step, ... up to high.
struct NumberRange {
    std::int32_t low = 0;
    std::int32_t high = 0;
    std::int32_t step = 1;

    constexpr bool holds(std::int64_t number) const {
        return number >= low && number <= high && (number - low) % step == 0;
    }
};

constexpr NumberRange drawing_sizes{1, 48'000};
constexpr NumberRange save_intervals{1, 2'147'483'646};

struct NumberEntry {
    std::string_view name;
    NumberRange range;
};

struct ColourChoice {
    std::string_view name;
};

struct LayerSetChoice {
    std::string_view name;
};

struct DriverPick {
    std::string_view name;
    char type_letter = 0;
};

constexpr DriverPick plotter_driver{"PLOTTER", driver_type::pen_plotter};
constexpr DriverPick photoplotter_driver{"GERBER", driver_type::photoplotter};
constexpr DriverPick printer_driver{"PRINTER", driver_type::printer};
constexpr DriverPick pointer_driver{"DIGITIZER", driver_type::pointer};
constexpr DriverPick display_driver{"GRAPHICS", driver_type::display};

/// A unit that the user thinks in, and its relation to the unit of the setup file.
struct Unit {
    std::int64_t (*from_stored)(std::int64_t);
    std::int64_t (*to_stored)(std::int64_t);
};

constexpr std::int64_t unchanged(std::int64_t number) {
    return number;
}
constexpr Unit stored_unit{unchanged, unchanged};

struct Choice {
    std::string_view label;
    std::optional<int> number; ///< none for the item that asks for one
};

struct CustomNumber {
    NumberRange range; ///< of the number as entered, and also as stored
    Unit unit = stored_unit;
    std::optional<int> prompt; ///< a message in place of the parameter's description
    bool asks_again = false;   ///< after a number that is not in the range
};

struct ChoiceList {
    std::string_view name;
    std::optional<int> prompt;
    int rows = 0;
    int columns = 0;
    std::span<const Choice> choices;
    CustomNumber custom;
    Unit unit = stored_unit; ///< of the choices' numbers
};

constexpr Choice printer_ports[] = {{"File", 0}, {"Lpt1", 1}, {"Lpt2", 2}, {"Lpt3", 3},
                                    {"Com1", 4}, {"Com2", 5}, {"Com3", 6}};

struct FontChoice {
    std::string_view name;
    int prompt = 0;
    int no_fonts = 0; ///< the message for a directory without any
};

/// A page that stays beside the menu which its item opens.
struct ShowPage {
    int group = 0;
};

// Pages that come with a list of their rows in place of a menu, until Esc.

struct LayerColourList {
    int group = 0;
};

struct ColourList {
    int group = 0;
};

struct LibraryList {
    int group = 0;
    int prompt = 0;
    int file_prompt = 0; ///< a format that takes the pattern of the files offered
};

/// The rows of the group are pairs of width and height.
struct SheetList {
    int group = 0;
    int prompt = 0;
};

struct HelpTopic {
    int number = 0;
};

enum class Command { read, write, quit, nothing };

using Deed =
    std::variant<Toggle, TextEntry, DirectoryEntry, NumberEntry, ColourChoice, LayerSetChoice, DriverPick, ChoiceList,
                 FontChoice, ShowPage, LayerColourList, ColourList, LibraryList, SheetList, HelpTopic, Command>;

struct Action {
    std::string_view word; ///< as the menu file names it
    Deed deed;
};

} // namespace quastell::setupedit

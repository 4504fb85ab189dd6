/*
 * Walks the menus of a menu file from the root and notes for each command the keys that reach it.
 * keys_to() picks one of these ways, while commands_of() keeps just the commands and also has the
 * initials checked. The other functions read the cells of the scripted machine's screen back as
 * text, and the recording host answers from its own table of messages.
 */
#include "support/menu_program.h"

#include "foundation/support/core/errors.h"
#include "foundation/support/text/strings.h"
#include "foundation/ui/menu/menus.h"

#include <deque>
#include <stdexcept>

namespace quastell::platform {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// ScriptedMachine.
void PrintTo(const ScriptedMachine& machine, std::ostream* out) {
    *out << "the screen\n" << machine.screen_text();
}

} // namespace quastell::platform

namespace quastell::test {
namespace {

/// The shortest key script for each command, by cursor keys alone.
std::map<std::string, std::string> ways_through(std::string_view menu_file, bool initials_must_differ) {
    const auto fault = [&](const std::string& what) {
        return std::runtime_error(std::string(menu_file) + ": " + what);
    };
    Menus menus;
    if (menus.read(menu_file) != 0)
        throw fault("missing or faulty");

    std::map<std::string, std::string> ways;
    // A menu enters the queue once, so menus that open each other cannot keep the walk going.
    std::set<int> seen{root_menu};
    // Menus are taken in the order they were found, so a command is first met on a way through the
    // fewest menus; emplace() below then keeps that way against later ones.
    for (std::deque<std::pair<int, std::string>> open{{root_menu, "."}}; !open.empty(); open.pop_front()) {
        const auto [id, way_here] = open.front();
        const menu_block* menu = menus.tree().menu_find(id);
        if (menu == nullptr)
            throw fault("no menu " + std::to_string(id));
        for (int index = 0; const menu_item& item : menu->items) {
            // The first letter must lead back to this very index. When two items share an initial,
            // at least one of them fails here.
            if (initials_must_differ && menu_item_by_letter(menu->items, code_of(item.text[0])) != index)
                throw fault("the initial of \"" + item.text + "\" chooses another item");
            // The item at index 2 is reached by two downs and an enter, after the keys that opened
            // its menu.
            const std::string way = way_here + keys::times(index++, keys::down) + keys::enter;
            if (item.command)
                ways.emplace(*item.command, way);
            if (item.opens_menu() && seen.insert(item.action).second)
                open.emplace_back(item.action, way);
        }
    }
    return ways;
}

} // namespace

// A count of zero or less gives an empty script.
std::string keys::times(int count, std::string_view key) {
    std::string script;
    while (count-- > 0)
        script += key;
    return script;
}

std::string keys_to(std::string_view menu_file, std::string_view command) {
    const std::map<std::string, std::string> ways = ways_through(menu_file, false);
    const auto way = ways.find(std::string(command));
    if (way == ways.end())
        throw std::runtime_error(std::string(menu_file) + " has no command " + std::string(command));
    return way->second;
}

std::set<std::string> commands_of(std::string_view menu_file) {
    std::set<std::string> commands;
    for (const auto& [command, way] : ways_through(menu_file, true))
        commands.insert(command);
    return commands;
}

std::string text_in(const platform::ScriptedMachine& machine, ScreenArea area) {
    std::string text;
    for (int row = area.row; row < area.row + area.height; ++row) {
        std::string line;
        for (int column = area.column; column < area.column + area.width; ++column)
            line += char_of(machine.cell(row, column).character);
        text.append(row == area.row ? "" : "\n").append(STRTRIMR(line));
    }
    return text;
}

// Collects the cells by colour alone, in screen order. Without a selection bar the result is
// empty.
std::string selected_item(const platform::ScriptedMachine& machine) {
    constexpr std::uint8_t blue_on_yellow = 0xE1;
    std::string text;
    for (const platform::Screen::Row& row : machine.screen().rows)
        for (const platform::Cell& cell : row)
            if (cell.attribute == blue_on_yellow)
                text += char_of(cell.character);
    return std::string(STRTRIM(text));
}

std::string RecordingHost::msg_get(int number) {
    const auto message = messages.find(number);
    return message != messages.end() ? message->second : "<" + std::to_string(number) + ">";
}

void RecordingHost::quit_program(int exit_code) {
    SYEXIT(exit_code);
}

} // namespace quastell::test

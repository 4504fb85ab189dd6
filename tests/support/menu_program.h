// For tests that work a menu program on the scripted machine: keys, ways through its menus, and looks at its screen.
//
//     machine.type(keys_to("nemet.mnu", "OUTPUT")).type("plots\r").then([&] { EXPECT_THAT(machine, Shows("plots")); });
#pragma once

#include "foundation/ui/dialogs/dialogs.h"
#include "foundation/ui/window/window.h"
#include "platform/scripted/scripted_machine.h"

#include <gmock/gmock.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace quastell::platform {

/// A failed expectation shows the screen.
void PrintTo(const ScriptedMachine& machine, std::ostream* out);

} // namespace quastell::platform

namespace quastell::test {

/// Pieces of a key script, to be joined with +.
namespace keys {
inline const std::string enter = "\r";
inline const std::string escape = "\x1b";
inline const std::string backspace = "\b";
inline const std::string up{"\0H", 2};
inline const std::string down{"\0P", 2};
inline const std::string left{"\0K", 2};
inline const std::string right{"\0M", 2};
inline const std::string home{"\0G", 2};
inline const std::string end{"\0O", 2};
inline const std::string page_up{"\0I", 2};
inline const std::string page_down{"\0Q", 2};
inline const std::string insert{"\0R", 2};
inline const std::string del{"\0S", 2};
inline const std::string f2{"\0<", 2};

std::string times(int count, std::string_view key);
} // namespace keys

constexpr std::uint8_t left_button = 1;
constexpr std::uint8_t right_button = 2;

/// The key script that leads from any menu of the file to the item with that command and chooses it.
/// Throws when there is no such item. Like `commands_of`, it needs a scripted machine.
std::string keys_to(std::string_view menu_file, std::string_view command);

/// Every command that can be reached from the main menu. Throws when the file is faulty, when an item opens a menu
/// that it lacks, or when two items of a menu have the same initial.
std::set<std::string> commands_of(std::string_view menu_file);

/// The characters of a part of the screen in code page 437: its rows without trailing blanks, joined by '\n'.
std::string text_in(const platform::ScriptedMachine& machine, ScreenArea area);

/// The text under the selection bar of a menu or list in the colour palette, without blanks around it.
std::string selected_item(const platform::ScriptedMachine& machine);

/// Matches a scripted machine whose screen has the text (UTF-8) somewhere.
MATCHER_P(Shows, text, std::string(negation ? "does not show " : "shows ") + testing::PrintToString(text)) {
    return arg.screen_text().find(text) != std::string::npos;
}

/// A program that only records what the dialogs want of it. A message that was not set reads "<number>".
struct RecordingHost : DialogHost {
    std::map<int, std::string> messages;
    bool waits = true;
    WND* window = nullptr;
    int status_redraws = 0;
    int quit_offers = 0;
    bool aborted = false;

    std::string msg_get(int number) override;
    bool no_wait() const override { return !waits; }
    WND* main_window() override { return window; }
    void redraw_status() override { ++status_redraws; }
    void set_abort_flag() override { aborted = true; }
    void offer_quit() override { ++quit_offers; }
    void quit_program(int exit_code) override;
};

} // namespace quastell::test

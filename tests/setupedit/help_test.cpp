#include "compiler/help.h"
#include "compiler/source.h"
#include "foundation/ui/startup/menu_screen.h"
#include "setupedit/pnconfig.h"
#include "setupedit/screen/help.h"
#include "setupedit/svconfig.h"
#include "support/menu_program.h"

namespace quastell::test {
namespace {

using namespace setupedit;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(HelpText, IsWrappedAtWordsAndParagraphs) {
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"four five six seven", {"four five", "six seven"}},
        {"just fills it", {"just fills", "it"}},
        {"a\nb  c", {"a b  c"}},
        {"a\n\nb\n\n\nc", {"a", "b", "", "c"}},
        {"a\n\tb\tc", {"a", "        b", "c"}},
        {"a " + std::string(25, 'w') + " b", {"a", "wwwwwwwwww", "wwwwwwwwww", "wwwww b"}},
        {std::string(30, ' ') + "a", {"", "a"}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(help_lines(text, 10), lines) << text;
}

struct Help : testing::Test {
    platform::ScriptedMachine machine;

    HelpFile compiled(const std::string& source) {
        machine.write_file("help.txt", source);
        machine.write_file("a.hlp", data::compile_help(machine.directory() + "/help.txt"));
        return help_open("a.hlp");
    }
};

TEST_F(Help, TheCompilerKeepsTheOrderOfTopicsAndLaysOutHeadings) {
    const HelpFile help = compiled("@topic Z\n> Title\n> one\n# remark\ntwo\n* Head\nbody\n@topic A\nsecond\n");
    EXPECT_THAT(help_lines(*help->read_member(0), 20), ElementsAre("Title", "", "one two", "", "\xFE Head", "body"));
    EXPECT_EQ(help->read_member(1), "second");

    const std::pair<std::string, std::string> faults[] = {
        {"text", ":1: expected '@topic'"},
        {"@topic A\nx\n@topic A", ":3: A is given twice"},
        {"@topic A\n@topic B\nx", ":1: the topic is empty"},
        {"@topic A\n\xC3\xA9", ":2: help is written in printable ASCII"},
    };
    for (const auto& fault : faults)
        EXPECT_THAT([&] { compiled(fault.first); },
                    testing::ThrowsMessage<data::CompileError>(HasSubstr(fault.second)));
}

TEST_F(Help, ThePagerMovesByLinesAndPagesAndBeepsAtTheEnds) {
    std::string source = "@topic A\nother\n@topic B\n";
    for (int line = 0; line < 11; ++line)
        source += "line-" + std::to_string(line) + std::string(20, '.') + "^B%s\n";
    const HelpFile help = compiled(source);
    const struct {
        std::string key;
        int top;
        std::size_t beeps;
    } steps[] = {
        {"", 0, 0},
        {keys::down, 1, 0},
        {keys::page_down, 5, 0},
        {keys::up, 4, 0},
        {keys::right, 4, 0},
        {"x", 4, 1},
        {keys::page_down, 8, 1},
        {keys::down, 8, 2},
        {keys::page_up, 4, 2},
        {keys::page_up, 0, 3},
        {keys::down + keys::home, 0, 3},
    };
    for (const auto& step : steps)
        machine.type(step.key).then([&] {
            EXPECT_EQ(text_in(machine, {2, 2, 1, 40}),
                      "line-" + std::to_string(step.top) + std::string(20, '.') + "^B%s");
            EXPECT_EQ(machine.tones().size(), step.beeps);
        });
    machine.type(keys::escape + keys::escape);

    const MenuScreen screen({});
    const Window window = open_boxed_window({2, 2, 6, 40}, list_style);
    WNDTOP(window.get());
    const ActiveWindow active(window.get());
    help_show(*help, topic_by_name, "B");
    help_show(*help, 7);
    EXPECT_TRUE(machine.script_finished());
}

TEST_F(Help, NamesEveryParameterThatAMenuItemEdits) {
    for (const Profile* profile : {&pnconfig::profile, &svconfig::profile}) {
        const HelpFile help = help_open(profile->help_file);
        std::string text;
        for (int topic = 0; topic < help->lb_entries(); ++topic)
            text += help->read_member(topic).value();
        for (const Action& action : profile->actions)
            std::visit(
                [&](const auto& deed) {
                    if constexpr (requires { deed.name; }) {
                        EXPECT_THAT(text, testing::ContainsRegex("[( ]" + std::string(deed.name) + "[,)]"));
                    }
                },
                action.deed);
    }
}

} // namespace
} // namespace quastell::test

#include "foundation/ui/widgets/choosers.h"

#include "foundation/support/text/strings.h"
#include "foundation/ui/startup/palette.h"
#include "foundation/ui/widgets/pick_list.h"
#include "foundation/ui/widgets/popup.h"
#include "platform/process.h"

#include <limits>

namespace quastell {
namespace {

constexpr std::size_t longest_word = 19;

/// The columns at the right of a switch's row that are kept for its state.
constexpr int state_width = 4;

struct Words {
    std::string yes = "YES";
    std::string no = "NO";
    std::string on = "ON";
    std::string off = "off";
};

platform::PerProcess<Words> words;

std::uint32_t mask_of(const ToggleItem& item) {
    return item.bit >= 0 && item.bit < std::numeric_limits<std::uint32_t>::digits ? std::uint32_t{1} << item.bit : 0;
}

} // namespace

YesNo yes_no_box(bool preset) {
    const std::string answers[] = {preset ? words->yes : words->no, preset ? words->no : words->yes};
    PUM popup = PUMIST(menu_position, menu_style, list_style);
    const Pick pick = PUMEDIT(popup, 0, answers);
    return {pick.result, pick.index == 0 ? preset : !preset};
}

void yes_no_words(std::string_view yes, std::string_view no) {
    words->yes = yes.substr(0, longest_word);
    words->no = no.substr(0, longest_word);
}

void on_off_words(std::string_view on, std::string_view off) {
    words->on = on.substr(0, longest_word);
    words->off = off.substr(0, longest_word);
}

std::uint32_t toggle_list(WND* window, const ToggleSource& item, std::uint32_t bits) {
    PL list = PLIST(window, [&](int index) -> std::optional<std::string> {
        const std::optional<ToggleItem> entry = item(index);
        if (!entry)
            return std::nullopt;
        return STRJUSTFLD(VIDNCOLS() - state_width, Justify::left, ' ', entry->label) + ' ' +
               ((bits & mask_of(*entry)) != 0 ? words->on : words->off);
    });
    for (;;) {
        const Pick pick = PLEDITCONT(list);
        if (pick.result == DialogResult::escape || pick.result == DialogResult::nothing_to_choose)
            return bits;
        if (const std::optional<ToggleItem> entry = item(pick.index))
            bits ^= mask_of(*entry);
    }
}

} // namespace quastell

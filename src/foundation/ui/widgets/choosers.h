// The YES/NO box and the ON/off list.
#pragma once

#include "foundation/ui/dialog_result.h"
#include "foundation/ui/window/window.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quastell {

struct YesNo {
    DialogResult result = DialogResult::escape;
    bool yes = false; ///< the word that was selected at the end, whatever the result

    /// YES, and not left with Esc.
    bool confirmed() const { return yes && result != DialogResult::escape; }
};

/// Offers the two words, the preset answer first. The question is the caller's to show.
YesNo yes_no_box(bool preset);

/// Replace the words, of 19 characters at most, for the rest of the run.
void yes_no_words(std::string_view yes, std::string_view no);
void on_off_words(std::string_view on, std::string_view off);

struct ToggleItem {
    std::string label;
    int bit = 0; ///< 0 to 31
};

/// An item of the list, or nothing past the last one.
using ToggleSource = std::function<std::optional<ToggleItem>(int index)>;

/// Lists switches in the window and lets the user flip them until Esc. Returns the bits as they are then.
[[nodiscard]] std::uint32_t toggle_list(WND* window, const ToggleSource& item, std::uint32_t bits);

} // namespace quastell

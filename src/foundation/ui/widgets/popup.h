// A short list in a window of its own that is there only while the user chooses, by cursor keys or first letter.
#pragma once

#include "foundation/support/core/type_word.h"
#include "foundation/support/keyboard/key_codes.h"
#include "foundation/support/video/bios_video.h"
#include "foundation/ui/widgets/pick_list.h"

#include <span>
#include <string>
#include <string_view>

namespace quastell {

/// A pop-up shows no more items than this.
constexpr int popup_item_limit = 23;

struct PUM {
    TypeWord type_word{ObjectType::popup_menu};
    ScreenPosition position;
    int item_style = 0;
    int border_style = 0;
    std::string title;
};

PUM PUMIST(ScreenPosition position, int item_style, int border_style);
void PUMRLS(PUM& popup);

/// An empty text removes the title.
void PUMTITLE(PUM& popup, std::string_view title);

/// Lets the user choose, starting from an item. A first letter counts as Enter.
Pick PUMEDIT(PUM& popup, int selected, std::span<const std::string> items);

KBCODE PUMLASTKEY();

/// As PLSETMARK, for pop-ups.
void PUMSETMARK(std::string_view marker, int highlight_bits);

int STRLISTN(std::span<const std::string> texts);

struct TextLengths {
    int longest = 0;
    int total = 0;
};

/// Measures the first `count` texts.
TextLengths STRLISTW(std::span<const std::string> texts, int count);

} // namespace quastell

/*
 * Edits parameters by letting the user choose from lists. An edit opens a list at the current
 * value or position, and pick_from returns how the list was ended and at which index. If is_chosen
 * accepts the ending, the index is turned into a value and stored through the Editor. Layer sets
 * work differently: they are switched on and off in a toggle list and stored when it ends. Driver
 * lists are kept in the Editor between calls, together with the last position in each.
 */
#include "setupedit/screen/choices.h"

#include "foundation/app/file_names.h"
#include "foundation/support/core/integers.h"
#include "foundation/support/text/format.h"
#include "foundation/support/text/strings.h"
#include "foundation/support/time/timer.h"
#include "foundation/support/video/display.h"
#include "foundation/ui/dialogs/message_line.h"
#include "foundation/ui/input/mouse.h"
#include "foundation/ui/widgets/choosers.h"
#include "messages/setup_editor.h"
#include "setupedit/screen/entries.h"

#include <algorithm>

namespace quastell::setupedit {
namespace {

using Labels = std::vector<std::string>;

// Eight hues, then the same eight again in bright: colour 12 is hue 4, bright.
constexpr int colour_count = 16;
constexpr int first_bright_colour = 8;
constexpr int sample_style = 9;
constexpr char full_block = '\xDB';

// The names of the colours and their samples share one frame.
constexpr ScreenArea colour_names_area{3, 3, colour_count, 13};
// The names take columns 3 to 15 and the samples 17 to 21, which leaves column 16 as the seam of
// the two half frames. Both areas have the same first row and height, so each sample stands beside
// its name. A change to one area must be matched in the other.
constexpr ScreenArea colour_samples_area{3, 17, colour_count, 5};
constexpr VDSPBOXSET open_on_the_right{.top_right = '\xC4', .right = ' ', .bottom_right = '\xC4'};
constexpr VDSPBOXSET open_on_the_left{.top_left = '\xC4', .left = ' ', .bottom_left = '\xC4'};

constexpr int layer_list_width = 15;
constexpr int tallest_driver_list = 20;

// The preset may lie outside the list and is brought to the nearest end: 20 in a list of 16
// becomes 15. The labels must not be empty, since std::clamp needs an upper bound that is not
// below the lower one. cfg_pick_driver turns an empty list away before it gets here.
Pick pick_from(const Window& window, const Labels& labels, int preset) {
    PL list = PLIST(window.get(), items_of(labels));
    PLSETPOS(list, 0, std::clamp(preset, 0, to_int(labels.size()) - 1));
    return PLEDIT(list);
}

Window open_half_frame(ScreenArea area, const VDSPBOXSET& frame) {
    Window window = WNDOPEN(area, list_style);
    WNDBOXS(*window, {1, 1, 1, 1}, frame, list_style);
    return window;
}

Window cfg_open_colour_frame() {
    return open_half_frame(colour_names_area, open_on_the_right);
}

Window cfg_open_colour_samples(bool monochrome) {
    const bool in_colour = shows_colour(monochrome);
    Window window = open_half_frame(colour_samples_area, open_on_the_left);
    const ActiveWindow samples(window.get());
    for (int colour = 0; colour < colour_count; ++colour) {
        const int hue = colour % first_bright_colour;
        // One style number serves all the rows and is defined anew for each, so a row has to be
        // drawn before the loop moves on.
        VSTSETDEF(sample_style, hue, hue, hue, colour >= first_bright_colour ? style_bright : 0);
        const std::string sample = in_colour ? STRNZSET(2, full_block) : "";
        display_literal({.row = colour, .column = 0, .style = sample_style}, sample);
        // The number starts where the sample ends, so it moves with the sample's length.
        VDSPSRC(colour, to_int(sample.size()), " %d", colour);
    }
    WNDTOP(window.get());
    return window;
}

// The index in the list is the colour number itself, which is why cfg_edit_colour can store it
// unchanged. This relies on the messages for the names following msg::black in the order of the
// colours.
Pick cfg_pick_colour(const Editor& editor, std::string_view name) {
    const Prompt prompt(STRFMT(editor.profile.colour_prompt, editor.Fnddescrip(name)));
    Labels names;
    for (int colour = 0; colour < colour_count; ++colour)
        names.push_back(editor.cfg_message_text(msg::black + colour));
    // Held in a variable so that the samples stay open while the user picks. The frame for the
    // names is a temporary that lasts until pick_from has returned.
    const Window samples = cfg_open_colour_samples(editor.monochrome);
    return pick_from(cfg_open_colour_frame(), names, editor.table.cfg_get_number(name));
}

Window cfg_open_layer_window() {
    // As high as the screen allows from the row where the menus start.
    return open_list_window(VIDNROWS() - menu_position.row, layer_list_width);
}

std::uint32_t switch_layers(const Editor& editor, std::string_view name) {
    const Prompt prompt(STRFMT("%s? ", editor.Fnddescrip(name)));
    const Window window = cfg_open_layer_window();
    // Supplies the items one at a time, and no item for an index outside the layers. The user sees
    // numbers from 1 while the item carries the index from 0, so "1" on the screen is item 0.
    const auto layer = [&](int index) -> std::optional<ToggleItem> {
        if (index < 0 || index >= layer_count)
            return std::nullopt;
        return ToggleItem{STRFMT("%s %2d", editor.cfg_message_text(msg::layer), index + 1), index};
    };
    return toggle_list(window.get(), layer, layer_set_mask(editor.table.Fndvalue(name)));
}

/// The item that has the number, else the one that asks for a number, else the first.
int preset_for(std::span<const Choice> choices, std::int64_t number) {
    int preset = 0;
    for (int index = 0; const Choice& choice : choices) {
        if (choice.number == number)
            return index;
        // Reached only when the number did not match, so a later exact match still wins. With the
        // choices 1, 2 and one without a number, 2 gives index 1 and 5 gives index 2.
        if (!choice.number)
            preset = index;
        ++index;
    }
    return preset;
}

Pick pick_choice(const Editor& editor, const ChoiceList& list) {
    // The stored number is converted to the unit of the choices before it is compared with them.
    // cfg_edit_choice converts the other way when it stores.
    const int preset = preset_for(list.choices, list.unit.from_stored(editor.table.cfg_get_number(list.name)));
    Labels labels;
    for (const Choice& choice : list.choices)
        labels.emplace_back(choice.label);
    if (list.prompt)
        editor.cfg_message(*list.prompt);
    const Pick pick = pick_from(open_list_window(list.rows, list.columns), labels, preset);
    msg_line_clear();
    return pick;
}

std::vector<ListedDriver> cfg_scan_drivers(const Editor& editor, char type_letter) {
    editor.cfg_message(msg::looking_for_drivers);
    return list_drivers(editor.table.Fndvalue(driver_directory), type_letter);
}

// Goes in front of the drivers found and has no file name, which is how cfg_pick_driver can store
// a choice of no driver. It also keeps the pointer list from being empty, so the refusal for want
// of drivers does not arise there.
void cfg_add_no_digitizer(const Editor& editor, DriverList& list) {
    list.drivers.insert(list.drivers.begin(), {.description = editor.cfg_message_text(msg::no_digitizer)});
}

// At least 1, even if all the labels are empty.
int cfg_list_width(const Labels& labels) {
    std::size_t width = 1;
    for (const std::string& label : labels)
        width = std::max(width, label.size());
    return to_int(width);
}

/// The directory is searched when a kind is first asked for, and again as long as nothing is found.
DriverList& cfg_driver_list(Editor& editor, char type_letter) {
    DriverList& list = editor.driver_lists.of_type(type_letter);
    // The list is a reference into the Editor, so what is filled in here is still there at the
    // next call, and so is the position that cfg_pick_driver sets.
    if (list.drivers.empty()) {
        list.drivers = cfg_scan_drivers(editor, type_letter);
        if (type_letter == driver_type::pointer)
            cfg_add_no_digitizer(editor, list);
    }
    return list;
}

Pick pick_driver(const Editor& editor, std::string_view name, const DriverList& list) {
    const Prompt prompt(STRFMT("%s? ", editor.Fnddescrip(name)));
    Labels labels;
    for (const ListedDriver& driver : list.drivers)
        labels.push_back(driver.description);
    // As high as the list needs, up to the limit: 7 drivers get 7 rows, 30 get 20.
    const Window window =
        open_list_window(std::min(to_int(labels.size()), tallest_driver_list), cfg_list_width(labels));
    return pick_from(window, labels, editor.profile.driver_lists_keep_position ? list.position : 0);
}

void refuse(const Editor& editor, int message) {
    SYBEEP();
    editor.cfg_message(message);
}

} // namespace

Window open_list_window(int rows, int columns) {
    Window window = open_boxed_window({menu_position.row, menu_position.column, rows, columns}, list_style);
    WNDCSRTR(window.get(), true);
    return window;
}

// Having nothing to choose from counts as not chosen, just like Esc. cfg_edit_font tests for that
// case separately to tell the user.
bool is_chosen(DialogResult result) {
    return result == DialogResult::enter || result == DialogResult::other_key;
}

void cfg_edit_colour(Editor& editor, const ColourChoice& choice) {
    if (const Pick pick = cfg_pick_colour(editor, choice.name); is_chosen(pick.result))
        editor.store(choice.name, std::to_string(pick.index));
}

// The stored text becomes a bit mask for the toggle list, and the mask that comes back becomes
// text again. There is no test for Esc, as that is how the switching ends.
void cfg_edit_layer_set(Editor& editor, const LayerSetChoice& choice) {
    editor.store(choice.name, layer_set_text(switch_layers(editor, choice.name)));
}

void cfg_edit_choice(Editor& editor, const ChoiceList& list) {
    const Pick pick = pick_choice(editor, list);
    if (!is_chosen(pick.result))
        return;
    // The labels were made in the order of the choices, so the index fits both. A choice without a
    // number leads on to an entry where the user gives the number himself.
    if (const std::optional<int> number = list.choices[to_size(pick.index)].number)
        editor.store(list.name, std::to_string(list.unit.to_stored(*number)));
    else
        cfg_edit_stepped(editor, list.name, list.custom);
}

void cfg_edit_font(Editor& editor, const FontChoice& choice) {
    editor.cfg_message(choice.prompt);
    const FilePick pick = file_pick_from("*.FNT", {editor.table.Fndvalue(choice.name)}, file_list_place);
    // Has to come before the results are handled, or it would wipe out the message that there are
    // no fonts.
    msg_line_clear();
    if (is_chosen(pick.result))
        editor.store_chosen(choice.name, pick.name);
    else if (pick.result == DialogResult::nothing_to_choose)
        editor.cfg_message(choice.no_fonts);
}

void cfg_pick_driver(Editor& editor, const DriverPick& driver) {
    // Tested before the list is fetched, so that the directory is not searched for a choice that
    // will be refused.
    if (driver.type_letter == driver_type::pointer && mouse_present())
        return refuse(editor, editor.profile.mouse_in_use);
    DriverList& list = cfg_driver_list(editor, driver.type_letter);
    if (list.drivers.empty())
        return refuse(editor, msg::no_drivers);

    const Pick pick = pick_driver(editor, driver.name, list);
    // Kept after Esc too. The next call starts from it only if the profile has
    // driver_lists_keep_position, and pick_from brings it into range if the list has become
    // shorter.
    list.position = pick.index;
    if (!is_chosen(pick.result))
        return;
    // Read only after the test above, because the index is sure to name a driver only when an item
    // was chosen. An entry without a file name is stored without the directory being added.
    const std::string& file = list.drivers[to_size(pick.index)].file_name;
    editor.store_chosen(driver.name, file.empty() ? "" : make_path(file, editor.table.Fndvalue(driver_directory)));
}

} // namespace quastell::setupedit

// A setup editor at work: the values, the texts and the page that all its actions share.
#pragma once

#include "foundation/app/messages.h"
#include "foundation/ui/menu/menus.h"
#include "foundation/ui/startup/menu_screen.h"
#include "setupedit/profile.h"
#include "setupedit/screen/driver_lists.h"
#include "setupedit/screen/help.h"

namespace quastell::setupedit {

struct Editor {
    const Profile& profile;
    MenuScreen& screen;
    bool monochrome = false;
    std::unique_ptr<msg_handle> messages;
    HelpFile help;

    ParameterTable table{profile.parameters};
    Window page_window;
    int current_group = 1;
    DriverLists driver_lists;
    Menus menus;

    std::string cfg_message_text(int number) const { return messages->msg_text(number); }

    /// Shows a message on the message line.
    void cfg_message(int number) const;

    /// The description of a parameter.
    std::string Fnddescrip(std::string_view name) const { return cfg_message_text(table.row(name).description); }

    /// Stores a value and shows it on the page.
    void store(std::string_view name, std::string_view text);

    /// `store`, unless the setup file could not hold the text; then the beep sounds and the reason is returned.
    std::optional<std::string> store_if_fit(std::string_view name, std::string_view text);

    /// The same for a name chosen from a list, with the reason for a refusal on the message line.
    void store_chosen(std::string_view name, std::string_view text);

    /// `store` for a number in the range; any other sounds the beep. Tells which it was.
    bool cfg_set_number(std::string_view name, std::int64_t number, NumberRange range);
};

} // namespace quastell::setupedit

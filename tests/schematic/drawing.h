// A sheet on a scripted machine, drawn from the text of records.
#pragma once

#include "foundation/support/text/format.h"
#include "platform/scripted/scripted_machine.h"
#include "schematic/file/sheet_reader.h"

#include <gmock/gmock.h>

namespace quastell::schematic {

// Fixture for tests that need a sheet. Records can be joined with wire() and dot() and passed to
// load(), which adds the surrounding file text and reads it.
class Drawing : public testing::Test {
protected:
    // Keeps what the sheet reports and answers its questions from two switches that a test may
    // flip at any time.
    struct RecordingHost : Host {
        void change_begin() override { changes += '('; }
        void change_end() override { changes += ')'; }
        bool save_allowed(std::string_view) override { return allows_saving; }
        bool check_break() override { return breaks; }
        void show_message(std::string_view text) override { messages.append(text).append("\n"); }

        std::string changes;
        std::string messages;
        bool allows_saving = true;
        bool breaks = false;
    };

    // A failed assertion leaves only this function, so the calling test would run on with the
    // sheet as it is.
    void load_file(std::string_view text) {
        machine.write_file("drawing.sch", text);
        ASSERT_EQ(sch_read(sheet, "drawing.sch"), ReadStatus::ok);
    }

    static std::string file_of(const std::string& records) {
        return "*P SCV\n1 10 0\n0, 0, 5846, 4133, 50;\n" + records + "\n**\n";
    }

    void load(const std::string& records) { load_file(file_of(records)); }

    static std::string wire(Point from, Point to, int net, bool bus = false) {
        return format_data("*LV 1 %d %d %d %d %d %d 3\n", from.x, from.y, to.x, to.y, net, int{bus});
    }

    static std::string dot(Point at) { return format_data("*V %d\n%d 0 0 0;\n", at.x, at.y); }

    platform::ScriptedMachine machine;
    RecordingHost host;
    // Takes the host in its constructor, so the host has to be declared first.
    Sheet sheet{Settings{}, glyph_cell{}, host};
};

} // namespace quastell::schematic

// The messages that the library shows, by their numbers in the message file of every program that links it.
#pragma once

namespace quastell::plotout::message {

constexpr int disk_full = 7;
constexpr int out_of_memory = 8;  ///< followed by " (image buffer)"
constexpr int ask_file_name = 50; ///< a question
constexpr int press_a_key = 55;
constexpr int cannot_create = 59;   ///< followed by ": " and a file name
constexpr int file_not_found = 100; ///< followed by ": " and a file name

// Drivers and tools.
constexpr int choose_driver = 40;
constexpr int loading_driver = 41;
constexpr int driver_not_loaded = 43;
constexpr int no_driver_loaded = 44;
constexpr int no_drivers_found = 45;
constexpr int no_pen_of_colour = 66; ///< followed by ": " and the colour
constexpr int missed_joint = 69;     ///< only a warning: a corner between a line and an arc is drawn the long way

// The report file. All but the question are followed by ": " and its name.
constexpr int cannot_write_report = 110;
constexpr int writing_report = 111;
constexpr int ask_append_report = 112; ///< YES adds to the old report, NO starts afresh
constexpr int appending_report = 113;

// Apertures.
constexpr int bad_aperture_use = 120;
constexpr int no_aperture = 121;            ///< followed by the use letter and the size
constexpr int bad_aperture_line = 122;      ///< no size, a D-code outside 10..99, or a size out of range
constexpr int ask_keep_aperture_file = 123; ///< followed by the quoted name and "?"
constexpr int choose_aperture_file = 124;
constexpr int reading_aperture_file = 125; ///< followed by the quoted name
constexpr int no_aperture_files = 126;
constexpr int ask_d_code = 127;
constexpr int ask_aperture_size = 128; ///< in mils
constexpr int ask_aperture_use = 129;
constexpr int ask_replace_aperture = 130;
constexpr int no_apertures = 132;
constexpr int use_general = 134; ///< these three are the items of a pop-up menu
constexpr int use_draw = 135;
constexpr int use_flash = 136;
constexpr int pick_aperture_to_change = 137;
constexpr int pick_aperture_to_delete = 138;

// Printers and ports.
constexpr int see_to_printer = 152; ///< put it right, or press Esc
constexpr int no_line_buffer = 153;
constexpr int output_to_file = 154; ///< an item of a pop-up menu
constexpr int printer_port = 155;   ///< followed by ": " and the port
constexpr int bad_baud_rate = 156;  ///< these four are followed by ": " and the value
constexpr int bad_parity = 157;
constexpr int bad_stop_bits = 158;
constexpr int bad_data_bits = 159;

} // namespace quastell::plotout::message

/*
 * Starts `scvipf::run` with the command line on a full-screen display.
 */
#include "schematic/scvipf/scvipf.h"

int main(int argc, char** argv) {
    return quastell::platform::run_program(argc, argv, quastell::platform::Display::full_screen, quastell::scvipf::run);
}

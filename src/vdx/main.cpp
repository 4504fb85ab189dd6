/*
 * Runs vdx through the platform's `run_program`, whose result is the exit code.
 */
#include "vdx/vdx.h"

int main(int argc, char** argv) {
    return quastell::platform::run_program(argc, argv, quastell::platform::Display::lines, quastell::vdx::run);
}

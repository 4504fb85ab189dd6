/*
 * Hands the setup editor to the platform's program runner, full screen.
 */
#include "setupedit/svconfig.h"

int main(int argc, char** argv) {
    using namespace quastell;
    return platform::run_program(argc, argv, platform::Display::full_screen, setupedit::svconfig::run);
}

// What tolvar and svcomp have in common: from the setup file and the command line to the replaced library.
#pragma once

#include "libbuild/library_build.h"
#include "platform/process.h"

#include <string>
#include <string_view>

namespace quastell::libbuild {

struct CompilerSetup {
    Compiler compiler = Compiler::tolvar;
    Product product = Product::pcb;
    std::string input_directory;
    std::string library_directory = "LIB\\";
};

std::string_view setup_file_of(Product product);
bool has_setup_file(Product product);

/// A missing file is reported, and the defaults hold.
CompilerSetup read_setup(Compiler compiler, Product product);

void show_usage(const CompilerSetup& setup);

/// Gives the exit code.
int compile_library(const CompilerSetup& setup, const platform::Arguments& arguments);

} // namespace quastell::libbuild

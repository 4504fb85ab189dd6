// vdx as the host of the schematic model.
#pragma once

#include "schematic/model/host.h"

namespace quastell::vdx {

/// Reports a mistake in the program itself, and ends it.
[[noreturn]] void internal_problem(int number);

/// The model works out paper sizes and walks its junction dots by itself, so problems 2 and 7 cannot arise.
/// There is no user to ask, and loading a sheet asks nothing: each question is an internal problem of its own number.
class BatchHost final : public schematic::Host {
public:
    std::optional<std::string> pick_symbol() override { internal_problem(1); }
    std::optional<std::string> sel_symbol_name() override { internal_problem(3); }
    std::optional<std::string> input_symbol_name() override { internal_problem(5); }
    schematic::SymbolChoice choose_symbol_name() override { internal_problem(6); }
    std::optional<char> ask_yes_no(int /*message*/, char /*preset*/) override { internal_problem(8); }
};

} // namespace quastell::vdx

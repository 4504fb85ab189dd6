// scvipf as the host of the schematic model, and the ways in which its run ends.
#pragma once

#include "schematic/model/host.h"

#include <string>
#include <vector>

namespace quastell::scvipf {

/// These leave their last words on the screen. Every run that got as far as the banner ends through one of them.
[[noreturn]] void fatal_exit(int code, std::string_view message);
[[noreturn]] void internal_problem(int number);

/// Nobody is there to answer a question, and nothing that scvipf does should raise one.
class BatchHost final : public schematic::Host {
public:
    std::optional<std::string> pick_symbol() override { internal_problem(1); }
    std::optional<std::string> sel_symbol_name() override { internal_problem(2); }
    std::optional<std::string> input_symbol_name() override { internal_problem(3); }
    schematic::SymbolChoice choose_symbol_name() override { internal_problem(4); }
    std::optional<char> ask_yes_no(int /*message*/, char /*preset*/) override { internal_problem(9); }

    void report_failure(std::string_view text) override;
    bool has_failures() const { return !failures_.empty(); }

    /// They are told last, so that they are what stays on the terminal however many sheets came after them.
    void tell_failures() const;

private:
    std::vector<std::string> failures_;
};

} // namespace quastell::scvipf

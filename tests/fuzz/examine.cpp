/*
 * Runs one whole program on a scripted machine that holds the project with the input in place of
 * one file, and judges how it behaved. The checks go from the exit code to the messages to the
 * files, and the first one that finds something gives the fault. Refusing the input with exit code
 * 1 is no fault.
 */
#include "fuzz/targets.h"

namespace quastell::fuzz {
namespace {

/// Lets a run that would write for hours end soon, with a full disk or a failed printer.
constexpr std::int32_t room_for_output = 1 << 20;

constexpr std::string_view signs_of_a_program_error[] = {
    "ssertion failed", "Untrapped error", "Bad object", "Memory corrupted", "INTERNAL PROBLEM", "Undefined case",
};

bool is_temporary(std::string_view name) {
    return name.find("$$") != name.npos || name.find("$x$") != name.npos || name.starts_with("TEMP.SET");
}

/// A message may quote the input, and shows some of its bytes as blanks.
std::string fault_in_what_was_said(const std::string& said, std::string_view input) {
    // Only the first word of a sign is sought in the input: text with Bad in it excuses Bad
    // object, even if other bytes were printed as blanks.
    for (const std::string_view sign : signs_of_a_program_error)
        if (said.find(sign) != said.npos && input.find(sign.substr(0, sign.find(' '))) == input.npos)
            return "says " + std::string(sign);
    return {};
}

std::string fault_in_files(const platform::ScriptedMachine& machine, const Files& before, std::string_view rewritten) {
    // The rewritten file may differ but must still be there; if that name is empty, each file must
    // keep its bytes.
    for (const auto& [name, bytes] : before)
        if (!machine.has_file(name) || (name != rewritten && machine.read_file(name) != bytes))
            return "changes " + name;
    for (const std::string& name : machine.files())
        if (is_temporary(name))
            return "leaves " + name;
    return {};
}

} // namespace

Verdict examine(const Target& target, const Run& run, std::string_view input) {
    Files files = project();
    files[target.file] = input;

    platform::ScriptedMachine machine;
    for (const auto& [name, bytes] : files)
        machine.write_file(name, bytes);
    machine.set_free_space(room_for_output);
    for (const char* port : {"LPT1", "LPT2", "LPT3", "COM1", "COM2", "COM3"})
        machine.port(port).capacity = room_for_output;
    machine.redirect_input(run.keys);

    Verdict verdict = {.exit_code = machine.run(run.program, run.arguments, run.display)};
    verdict.output = machine.output() + machine.errors();
    verdict.made_its_file = run.makes.empty() || machine.has_file(run.makes);
    verdict.fault = verdict.exit_code > 1 ? "ends with " + std::to_string(verdict.exit_code)
                                          : fault_in_what_was_said(verdict.output, input);
    // A run that fails loses its right to rewrite, unless may_fail_elsewhere is set.
    if (verdict.fault.empty())
        verdict.fault =
            fault_in_files(machine, files, verdict.exit_code == 0 || run.may_fail_elsewhere ? run.rewrites : "");
    return verdict;
}

} // namespace quastell::fuzz

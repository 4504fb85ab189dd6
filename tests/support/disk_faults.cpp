#include "support/disk_faults.h"

#include <gtest/gtest.h>

namespace quastell::test {
namespace {

using platform::DiskStep;
using platform::ScriptedMachine;

constexpr struct {
    DiskStep step;
    std::string_view name;
} disk_steps[] = {
    {DiskStep::create, "create"}, {DiskStep::write, "write"},   {DiskStep::sync, "sync"},
    {DiskStep::close, "close"},   {DiskStep::rename, "rename"},
};

/// The contents by name.
using Files = std::map<std::string, std::string>;

struct SoundRun {
    Files before;
    Files after;
    std::string words;
};

Files files_of(const ScriptedMachine& machine) {
    Files files;
    for (const std::string& name : machine.files())
        files[name] = machine.read_file(name);
    return files;
}

std::string words_of(const ScriptedMachine& machine) {
    return machine.output() + machine.errors();
}

bool holds(const Files& files, const std::string& name, const std::string& contents) {
    return files.contains(name) && files.at(name) == contents;
}

SoundRun run_on_sound_disk(const FileWork& work) {
    ScriptedMachine machine;
    work.prepare(machine);
    const Files before = files_of(machine);
    EXPECT_EQ(work.run(machine), 0) << words_of(machine);
    return {.before = before, .after = files_of(machine), .words = words_of(machine)};
}

void expect_old_or_new(const Files& files, const SoundRun& sound) {
    for (const auto& [name, contents] : files)
        EXPECT_TRUE(holds(sound.before, name, contents) || holds(sound.after, name, contents))
            << name << " is neither the old file nor the complete new one";
    for (const auto& [name, contents] : sound.before)
        EXPECT_TRUE(files.contains(name) || !sound.after.contains(name)) << name << " is gone";
}

/// False when the work has no more than `skipped` steps of the kind.
bool check_failing_step(const FileWork& work, const SoundRun& sound, DiskStep step, int skipped) {
    ScriptedMachine machine;
    work.prepare(machine);
    machine.fail(step, skipped);
    const int exit_code = work.run(machine);
    if (!machine.has_failed())
        return false;
    expect_old_or_new(files_of(machine), sound);
    const bool reported = work.reported ? work.reported(machine, exit_code)
                                        : exit_code != 0 && !sound.words.starts_with(words_of(machine));
    EXPECT_TRUE(reported) << "the failure is not reported: exit code " << exit_code << " after\n" << words_of(machine);
    return true;
}

} // namespace

void expect_safe_under_disk_faults(const FileWork& work) {
    const SoundRun sound = run_on_sound_disk(work);
    ASSERT_TRUE(sound.before != sound.after) << "the work changes no file";
    for (const auto& [step, name] : disk_steps) {
        int skipped = 0;
        for (;; ++skipped) {
            SCOPED_TRACE(testing::Message() << name << " number " << skipped + 1 << " fails");
            if (!check_failing_step(work, sound, step, skipped))
                break;
        }
        EXPECT_GT(skipped, 0) << "no file is replaced safely without a " << name;
    }
}

} // namespace quastell::test

#include "foundation/support/files/replacement_file.h"

#include "foundation/support/files/file_system.h"
#include "foundation/support/files/input_file.h"
#include "foundation/support/text/ascii.h"

namespace quastell {
namespace {

using platform::File;
using platform::Result;

constexpr std::string_view default_extension = ".$$$";

/// Leaves room for a number within the longest name that the host takes.
constexpr std::size_t longest_temporary_name = 200;

constexpr int most_names_tried = 1000;

/// The path to try first for the temporary file of a target.
std::string wanted_temporary_path(std::string_view target, std::string_view temporary_name) {
    const auto [directory, target_name] = DOSNAMEPART(target);
    std::string name(DOSNAMEPART(temporary_name).name);
    if (name.empty() || equal_ignoring_case(name, target_name))
        name = std::string(target_name).append(default_extension);
    if (name.size() > longest_temporary_name)
        name.erase(0, name.size() - longest_temporary_name);
    return std::string(directory) + name;
}

} // namespace

std::optional<ReplacementFile> ReplacementFile::create(std::string_view target, FileMode mode,
                                                       std::string_view temporary_name) {
    const std::string real_target = platform::real_path(target);
    const std::string wanted = wanted_temporary_path(real_target, temporary_name);
    for (int attempt = 0; attempt < most_names_tried; ++attempt) {
        const std::string path = attempt == 0 ? wanted : format_data("%s.%d", wanted, attempt);
        Result<File> file = File::open(path, platform::OpenMode::temporary);
        if (dos_succeeded(file.error())) {
            // Before the first byte, so that a private file is never readable by others. This fails only where there
            // is nothing to keep: without an old file, or on a file system without permissions.
            static_cast<void>(file->take_permissions_of(real_target));
            return ReplacementFile(real_target, OutputFile(std::move(*file), path, mode));
        }
        if (file.error() != DosError::file_exists)
            break;
    }
    return std::nullopt;
}

ReplacementFile::ReplacementFile(std::string target, OutputFile output)
    : target_(std::move(target)), output_(std::move(output)) {}

ReplacementFile::ReplacementFile(ReplacementFile&& other) noexcept
    : target_(std::move(other.target_)),
      output_(std::move(other.output_)),
      pending_(std::exchange(other.pending_, false)) {}

ReplacementFile& ReplacementFile::operator=(ReplacementFile&& other) noexcept {
    discard();
    target_ = std::move(other.target_);
    output_ = std::move(other.output_);
    pending_ = std::exchange(other.pending_, false);
    return *this;
}

ReplacementFile::~ReplacementFile() {
    discard();
}

ReplaceResult ReplacementFile::commit() {
    return finish(std::nullopt);
}

ReplaceResult ReplacementFile::commit_with_backup(std::string_view backup_path) {
    return finish(backup_path);
}

void ReplacementFile::discard() {
    if (std::exchange(pending_, false))
        output_.discard();
}

ReplaceResult ReplacementFile::finish(std::optional<std::string_view> backup_path) {
    const ReplaceResult result = replace_target(backup_path);
    discard();
    return result;
}

ReplaceResult ReplacementFile::replace_target(std::optional<std::string_view> backup_path) {
    if (!pending_ || (output_.is_open() && !output_.sync()) || !output_.close())
        return ReplaceResult::write_failed;
    if (!dos_succeeded(platform::check_replaceable(target_)))
        return ReplaceResult::rename_failed;
    if (backup_path && file_exists(target_, Lookup::local_only) && !back_up_target(*backup_path))
        return ReplaceResult::backup_failed;
    if (!dos_succeeded(platform::rename_file(temporary_path(), target_)))
        return ReplaceResult::rename_failed;

    // The temporary name is free again, and what takes it next is not ours to remove.
    output_.state_.stored_at.clear();
    return ReplaceResult::replaced;
}

/// A copy, not a rename, so that the target exists at every moment.
bool ReplacementFile::back_up_target(std::string_view backup_path) const {
    const std::optional<std::string> contents = read_file(target_, FileMode::binary);
    if (!contents)
        return false;
    std::optional<ReplacementFile> backup = create(backup_path, FileMode::binary);
    if (!backup)
        return false;
    static_cast<void>(backup->output_.state_.file.take_permissions_of(target_));
    backup->output().write(*contents);
    return backup->commit() == ReplaceResult::replaced;
}

} // namespace quastell

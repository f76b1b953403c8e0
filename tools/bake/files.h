#pragma once
// Small file utilities shared by the bake steps.

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// The whole file, or a BakeError naming it.
std::string read_file(const std::filesystem::path& path);
/// Writes through a temporary file and a rename, so a killed bake leaves no half file.
void write_file(const std::filesystem::path& path, const std::string& text);
/// Writes only when the content differs, so files that depend on it stay up to date.
/// Returns true when it wrote.
bool write_if_changed(const std::filesystem::path& path, const std::string& text);
/// One entry a line, blank lines and '#' comments skipped.
std::vector<std::string> read_lines(const std::filesystem::path& path);
/// A Make-style dependency file for Ninja: `target: dep dep ...`.
void write_depfile(const std::filesystem::path& path, const std::filesystem::path& target,
                   const std::vector<std::filesystem::path>& deps);

}  // namespace bake

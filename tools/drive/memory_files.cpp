/*
 * Keeps file contents in a map from path to data and made folders in a separate set, both keyed by
 * the exact path string.
 */
#include "memory_files.h"

namespace holdout::drive {

bool MemoryFileSystem::read(const std::string& path, std::string& out) {
    auto it = files_.find(path);
    if (it == files_.end()) return false;
    out = it->second;
    return true;
}

// Replaces any earlier content, and needs no folder to have been made first.
bool MemoryFileSystem::write_and_sync(const std::string& path, const std::string& data) {
    files_[path] = data;
    return true;
}

// An existing target is overwritten; a missing source changes nothing and returns false.
bool MemoryFileSystem::rename(const std::string& from, const std::string& to) {
    auto it = files_.find(from);
    if (it == files_.end()) return false;
    files_[to] = std::move(it->second);
    files_.erase(from);
    return true;
}

bool MemoryFileSystem::remove(const std::string& path) {
    return files_.erase(path) > 0;
}

bool MemoryFileSystem::exists(const std::string& path) {
    return files_.count(path) > 0 || folders_.count(path) > 0;
}

bool MemoryFileSystem::make_dirs(const std::string& path) {
    folders_.insert(path);
    return true;
}

}  // namespace holdout::drive

// Where the baked data sits: beside the program in a build folder (`build/holdout` and
// `build/data`), or in the install's share folder (`bin/holdout` and `share/holdout`).
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "game/game.h"

namespace holdout {
namespace {

namespace fs = std::filesystem;

/// A bare program name was found through PATH; look for it there the same way.
fs::path through_search_path(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return {};
    std::string all = path;
    std::size_t start = 0;
    while (start <= all.size()) {
        std::size_t end = all.find(':', start);
        if (end == std::string::npos) end = all.size();
        fs::path candidate = fs::path(all.substr(start, end - start)) / name;
        std::error_code ec;
        if (end > start && fs::is_regular_file(candidate, ec)) return candidate;
        start = end + 1;
    }
    return {};
}

fs::path program_folder(const std::string& program_path) {
    fs::path program = program_path;
    if (!program.has_parent_path()) program = through_search_path(program_path);
    std::error_code ec;
    fs::path real = fs::weakly_canonical(fs::absolute(program, ec), ec);
    if (ec || real.empty()) real = fs::absolute(program, ec);
    return real.parent_path();
}

bool is_folder(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

}  // namespace

std::string find_data_folder(const std::string& program_path) {
    const fs::path folder = program_folder(program_path);
    const fs::path beside = folder / "data";
    const fs::path installed = folder.parent_path() / "share" / "holdout";
    if (is_folder(beside)) return beside.string();
    if (is_folder(installed)) return installed.string();
    // Neither exists: name the build layout, so the loader's messages point somewhere useful.
    return beside.string();
}

}  // namespace holdout

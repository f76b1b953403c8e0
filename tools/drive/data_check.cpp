#include "data_check.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>

#include "engine/world.h"
#include "game/game.h"
#include "memory_files.h"

namespace holdout::drive {
namespace {

namespace fs = std::filesystem;

bool is_png(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char magic[8] = {};
    in.read(magic, sizeof magic);
    return in && std::string_view(magic, 8) == "\x89PNG\r\n\x1a\n";
}

constexpr std::uint32_t max_page_side = 4096;

/// Each atlas page that a sheet's frames lie on must be there, be a picture and be no
/// larger than a phone can hold as one texture.
void check_atlas_pages(const GameData& data, const fs::path& folder, std::vector<std::string>& problems) {
    std::set<int> pages;
    for (const engine::SheetInfo& sheet : data.sheets.all()) {
        if (sheet.atlas.empty()) problems.push_back("sheets.toml: sheet " + sheet.name + " has no atlas frames");
        for (const engine::AtlasFrame& f : sheet.atlas) pages.insert(f.page);
    }
    for (int page : pages) {
        const fs::path file = folder / "atlas" / ("page" + std::to_string(page) + ".png");
        if (!is_png(file)) {
            problems.push_back(file.string() + ": missing or not a PNG picture");
            continue;
        }
        // A phone's GPU takes no texture over 4096 pixels a side; the header says the size.
        std::ifstream in(file, std::ios::binary);
        unsigned char header[24] = {};
        in.read(reinterpret_cast<char*>(header), sizeof header);
        auto word = [&](int at) {
            return (std::uint32_t(header[at]) << 24) | (std::uint32_t(header[at + 1]) << 16) |
                   (std::uint32_t(header[at + 2]) << 8) | std::uint32_t(header[at + 3]);
        };
        if (in && (word(16) > max_page_side || word(20) > max_page_side))
            problems.push_back(file.string() + ": " + std::to_string(word(16)) + "x" + std::to_string(word(20)) +
                               " is over " + std::to_string(max_page_side) + " pixels a side");
    }
}

/// Each clip in the table must have its sound file.
void check_clip_files(const GameData& data, const fs::path& folder, std::vector<std::string>& problems) {
    for (const engine::ClipInfo& clip : data.clips.all()) {
        const fs::path base = folder / "sound" / clip.name;
        if (!fs::exists(fs::path(base).replace_extension(".ogg")) &&
            !fs::exists(fs::path(base).replace_extension(".wav")))
            problems.push_back(base.string() + ".ogg: missing sound for clip " + clip.name);
    }
}

/// Adds each line of a world's message as a problem, naming `where` unless the line does.
void add_lines(const std::string& where, const std::string& message, std::vector<std::string>& problems) {
    std::size_t start = 0;
    while (start < message.size()) {
        std::size_t end = message.find('\n', start);
        if (end == std::string::npos) end = message.size();
        const std::string line = message.substr(start, end - start);
        if (line.empty()) {
        } else if (line.rfind(where, 0) == 0) {
            problems.push_back(line);
        } else {
            std::string placed = where;
            placed += ": ";
            placed += line;
            problems.push_back(std::move(placed));
        }
        start = end + 1;
    }
}

/// A throwaway game's launch: a save folder in memory, the first seed and English.
LaunchOptions check_launch() {
    LaunchOptions launch;
    launch.save_folder = "check";
    launch.seed = 1;
    launch.language = 0;
    return launch;
}

/// Enters one scene in a game of its own and runs a frame there.
void check_scene(const GameData& data, const engine::SceneDef& scene, std::vector<std::string>& problems) {
    MemoryFileSystem files;
    Game game(data, check_launch(), files, nullptr);
    const std::string before = game.world().scene_error();
    game.world().goto_scene(scene.name);
    game.frame({});
    game.frame({});
    const std::string& after = game.world().scene_error();
    const std::string where = scene.source.empty() ? "scene " + scene.name : scene.source;
    if (!after.empty() && after != before) add_lines(where, after, problems);
    if (game.world().scene().name != scene.name && after == before)
        problems.push_back(where + ": entering scene " + scene.name + " left the game in scene " +
                           game.world().scene().name);
}

}  // namespace

std::vector<std::string> check_loaded_data(const GameData& data, const std::string& data_folder) {
    std::vector<std::string> problems;
    check_atlas_pages(data, data_folder, problems);
    check_clip_files(data, data_folder, problems);

    // The game as launched: its first scene must load cleanly too.
    MemoryFileSystem files;
    {
        Game game(data, check_launch(), files, nullptr);
        game.frame({});
        if (!game.world().scene_error().empty())
            add_lines("first scene " + game.world().scene().name, game.world().scene_error(), problems);
    }

    std::vector<std::string> names = data.scenes.names();
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) check_scene(data, *data.scenes.find(name), problems);
    return problems;
}

int check_data_folder(const std::string& data_folder, std::ostream& out) {
    GameData data;
    std::vector<std::string> problems;
    data.load(data_folder, problems);
    for (std::string& p : check_loaded_data(data, data_folder)) problems.push_back(std::move(p));
    for (const std::string& p : problems) out << p << "\n";
    out << "check: " << data.scenes.size() << " scenes, " << data.sheets.size() << " sheets, "
        << data.clips.all().size() << " clips; " << problems.size() << (problems.size() == 1 ? " problem" : " problems")
        << "\n";
    return static_cast<int>(problems.size());
}

}  // namespace holdout::drive

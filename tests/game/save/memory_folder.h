#pragma once
// A save folder in memory for the save tests, and a world that saves into it.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage.h"
#include "engine/world.h"
#include "game/test_room.h"

namespace holdout::testing {

/// Files by path; every operation succeeds unless `broken` is set.
class MemoryFolder : public engine::FileSystem {
public:
    std::map<std::string, std::string> files;
    bool broken = false;  ///< writes fail as on a full disk

    bool read(const std::string& path, std::string& out) override {
        auto it = files.find(path);
        if (it == files.end()) return false;
        out = it->second;
        return true;
    }
    bool write_and_sync(const std::string& path, const std::string& data) override {
        if (broken) return false;
        files[path] = data;
        return true;
    }
    bool rename(const std::string& from, const std::string& to) override {
        auto it = files.find(from);
        if (it == files.end()) return false;
        files[to] = it->second;
        files.erase(it);
        return true;
    }
    bool remove(const std::string& path) override {
        files.erase(path);
        return true;
    }
    bool exists(const std::string& path) override { return files.count(path) > 0; }
    bool make_dirs(const std::string&) override { return true; }
    bool sync_dir(const std::string&) override { return true; }
    std::string failure_reason() const override { return broken ? "No space left on device" : ""; }

    /// A save file as committed, or "" when it is not there.
    std::string file(const std::string& name) const {
        auto it = files.find("save/" + name);
        return it == files.end() ? std::string{} : it->second;
    }
    bool has(const std::string& name) const { return files.count("save/" + name) > 0; }
};

/// A world with one empty room whose save folder is `folder`. Dropping it without a frame is
/// a kill: whatever it staged is lost.
/// `front` is the world's front layer, as the game sets it.
inline std::unique_ptr<engine::World> world_on(MemoryFolder& folder, engine::SceneTable& scenes,
                                               std::function<void(engine::World&, engine::Draw&)> front = {}) {
    engine::WorldSetup setup;
    setup.files = &folder;
    setup.save_folder = "save";
    setup.front_draw = std::move(front);
    return world_in_empty_room(scenes, std::move(setup), 2000, 1000);
}

/// The lines of a record file.
inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t nl = text.find('\n', start);
        if (nl == std::string::npos) nl = text.size();
        out.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    return out;
}

}  // namespace holdout::testing

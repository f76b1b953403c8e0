/*
 * Builds a whole game world for the start-up tests and lets them step it and look into its save
 * folder. The constructor registers the types, adds the scenes and then creates the world from
 * both. Tests call store before the frames that should load a record, and record afterwards to see
 * what was written.
 */
#pragma once
// A game's first room and the rooms the start-up may open, with a save folder in memory.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "drive/memory_files.h"
#include "engine/world.h"
#include "game/game.h"

namespace holdout::testing {

struct StartUpWorld {
    engine::TypeRegistry types;
    engine::SceneTable scenes;
    drive::MemoryFileSystem files;
    // Declared last, so it is destroyed before the types, scenes and files its setup points at.
    std::unique_ptr<engine::World> world;

    /// `fields` are set on the global state as the first room places it.
    explicit StartUpWorld(int device_language = 0, std::vector<std::pair<std::string, double>> fields = {}) {
        register_game_types(types);
        engine::SceneDef start;
        start.name = "rm_start";
        start.width = 1600;
        start.height = 900;
        start.placements.push_back({"ob_sistem", 0, 0, std::move(fields)});
        start.placements.push_back({"ob_ngame", 0, 0, {}});
        scenes.add(start);
        for (const char* name : {"rm_syget_101", "rm_map_Osn", "rm_Sheld_Osn", "rm_train_A105"}) {
            // These rooms have a size but no placements, enough for a test to see by name which
            // one was opened.
            engine::SceneDef room;
            room.name = name;
            room.width = 2400;
            room.height = 900;
            scenes.add(room);
        }
        engine::WorldSetup setup;
        setup.types = &types;
        setup.scenes = &scenes;
        setup.files = &files;
        setup.save_folder = "save";
        setup.first_scene = "rm_start";
        setup.seed = 3;
        setup.texts.set_language(device_language);
        world = std::make_unique<engine::World>(std::move(setup));
    }

    engine::World& w() { return *world; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world->frame({});
    }
    /// Numbers of a stored record file, as written.
    std::vector<double> record(const std::string& name) {
        // A missing file gives an empty list, as an empty one does. Blank lines are skipped and a
        // last line without a newline still counts, so "10\n0" gives 10 and 0. Each other line
        // must be a number, as the parse result is used unchecked.
        std::vector<double> out;
        const auto text = world->storage().read(name);
        if (!text) return out;
        std::size_t pos = 0;
        while (pos < text->size()) {
            const std::size_t end = text->find('\n', pos);
            const std::string line = text->substr(pos, end == std::string::npos ? std::string::npos : end - pos);
            if (!line.empty()) out.push_back(*engine::parse_number(line));
            if (end == std::string::npos) break;
            pos = end + 1;
        }
        return out;
    }
    void store(const std::string& name, const std::vector<double>& values) {
        engine::RecordWriter out;
        for (double v : values) out.number(v);
        world->storage().write(name, out.str());
    }
};

}  // namespace holdout::testing

#pragma once
// A room with the game's real types and a save folder in memory, for opening dialogues.

#include <memory>
#include <string>

#include "drive/memory_files.h"
#include "engine/world.h"
#include "game/core/particle_manager.h"
#include "game/core/sistem.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/game.h"

namespace holdout::testing {

struct DialogueRoom {
    engine::TypeRegistry types;
    engine::SceneTable scenes;
    drive::MemoryFileSystem files;
    std::unique_ptr<engine::World> world;
    ob_sistem* s = nullptr;

    /// `fonts`, when given, lets the bubbles measure their texts as the game does; `sheets` lets
    /// the frame keep the pictures it draws.
    explicit DialogueRoom(const engine::FontTable* fonts = nullptr, const engine::SheetTable* sheets = nullptr) {
        register_game_types(types);
        for (const char* name : {"rm_test", "rm_syget_102", "rm_syget_103", "rm_syget_104", "rm_train_A105",
                                 "rm_train_A106", "rm_train_A107", "rm_osn_syget_01A", "rm_osn_syget_02A",
                                 "rm_osn_syget_03A", "rm_osn_syget_04A", "rm_osn_syget_05A", "rm_osn_syget_06A",
                                 "rm_osn_syget_07A", "rm_osn_syget_08A", "rm_osn_syget_09A", "rm_map_Osn"})
            add_scene(name);
        engine::WorldSetup setup;
        setup.types = &types;
        setup.scenes = &scenes;
        setup.files = &files;
        setup.fonts = fonts;
        setup.sheets = sheets;
        setup.save_folder = "save";
        setup.first_scene = "rm_test";
        world = std::make_unique<engine::World>(std::move(setup));
        s = &world->create<ob_sistem>(0, 0);
        s->persistent = true;
    }

    /// A plain room an answer may go to; add them before the first frame.
    void add_scene(const std::string& name) {
        engine::SceneDef room;
        room.name = name;
        room.width = 2400;
        room.height = 900;
        scenes.add(room);
    }

    engine::World& w() { return *world; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world->frame({});
    }
    /// Opens a dialogue as every opener does: created, then its fields set in the same frame.
    ob_osn_chat& open(double step, double left = 0, double right = 1) {
        ob_osn_chat& c = world->create<ob_osn_chat>(900, 450);
        c.N_Syget = step;
        c.otrdoas = left;
        c.otrdoas2 = right;
        return c;
    }
};

}  // namespace holdout::testing

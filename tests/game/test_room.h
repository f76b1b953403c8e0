#pragma once
// A tiny room for game tests: a real world with one empty scene of a given size.

#include <memory>

#include "engine/world.h"

namespace holdout::testing {

/// A world that begins in `rm_test`, an empty room `width` by `height` added to `scenes` (a room
/// of that name already there is kept); `setup` brings whatever else the test needs.
inline std::unique_ptr<engine::World> world_in_empty_room(engine::SceneTable& scenes, engine::WorldSetup setup,
                                                          double width, double height) {
    if (!scenes.find("rm_test")) {
        engine::SceneDef def;
        def.name = "rm_test";
        def.width = width;
        def.height = height;
        scenes.add(def);
    }
    setup.scenes = &scenes;
    setup.first_scene = "rm_test";
    return std::make_unique<engine::World>(std::move(setup));
}

struct TestRoom {
    engine::SceneTable scenes;
    std::unique_ptr<engine::World> world;

    explicit TestRoom(double aspect = 16.0 / 9.0, double width = 4000, double height = 2000) {
        engine::WorldSetup setup;
        setup.aspect = aspect;
        setup.seed = 7;
        world = world_in_empty_room(scenes, std::move(setup), width, height);
    }

    engine::World& w() { return *world; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world->frame({});
    }
};

/// Gives an instance a square tap box of half size `half` around its position.
template <class T>
T& boxed(T& instance, double half) {
    instance.box = engine::Rect{-half, -half, half, half};
    return instance;
}

}  // namespace holdout::testing

// Scenes: what a change, a scene restart and a game restart remove, and how a scene's
// placed instances come to be.

#include <fmt/format.h>

#include "engine/world.h"

namespace engine {

void World::goto_scene(std::string_view name) {
    if (scenes().find(name) == nullptr) {
        scene_error_ = fmt::format("unknown scene \"{}\"", name);
        return;
    }
    if (pending_ == Pending::restart_game) return;  // a game restart outranks everything
    pending_ = Pending::change;
    pending_scene_ = std::string(name);
}

void World::restart_scene() {
    if (pending_ == Pending::restart_game) return;
    pending_ = Pending::restart_scene;
}

void World::restart_game() {
    pending_ = Pending::restart_game;
}

void World::run_scene_change() {
    const Pending what = pending_;
    if (what == Pending::none) return;
    pending_ = Pending::none;  // a change asked for while loading waits for the next frame
    std::string name;
    if (what == Pending::change) name = pending_scene_;
    if (what == Pending::restart_scene) name = scene_->name;
    if (what == Pending::restart_game) name = setup_.first_scene;

    remove_scene_instances(what == Pending::restart_game);
    // A game restart begins as a launch does, in the language the launch gave.
    if (what == Pending::restart_game) texts_.set_language(setup_.texts.language());
    // Live particles belong to the room they were released in.
    particles_->clear();
    scene_ = &empty_scene_;
    if (!name.empty()) start_scene(name);
}

void World::remove_scene_instances(bool persistent_too) {
    // Active or not; clean-up hooks may make more, which go the same way unless they persist.
    for (std::size_t i = 0; i < order_.size(); ++i) {  // NOLINT(modernize-loop-convert): the list grows as it is walked
        Instance* p = order_[i];
        if (p->alive() && (persistent_too || !p->persistent)) destroy(*p);
    }
    remove_dead();
}

void World::start_scene(const std::string& name) {
    const SceneDef* def = scenes().find(name);
    if (def == nullptr) {
        scene_error_ = fmt::format("unknown scene \"{}\"", name);
        return;
    }
    scene_error_.clear();
    load_scene(*def);
}

void World::load_scene(const SceneDef& def) {
    scene_ = &def;
    camera_.x = 0;
    camera_.y = 0;
    const std::string& where = def.source.empty() ? def.name : def.source;
    for (const Placement& place : def.placements) {
        Instance* p = create_named(place.type, place.x, place.y);
        if (p == nullptr) {
            scene_error_ += fmt::format("{}: unknown type \"{}\" at {} {}\n", where, place.type, place.x, place.y);
            continue;
        }
        for (const auto& [field, value] : place.fields)
            if (!p->set_field(field, value))
                scene_error_ += fmt::format("{}: type \"{}\" has no field \"{}\"\n", where, place.type, field);
    }
    // Every placed instance exists before any of them hears that the scene began; so do
    // the persistent ones carried over, which may want to know too.
    const std::size_t n = order_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Instance* p = order_[i];
        if (p->alive() && p->active()) p->scene_start();
    }
}

}  // namespace engine

#pragma once
// A battle scene for tests: a world whose registry also knows stand-ins for the cards that
// the battle controller opens by name, each keeping the fields it was given, and the real
// battle car and drone.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/world.h"
#include "game/core/sistem.h"
#include "game/machines/battle_car.h"
#include "game/machines/drone.h"
#include "game/test_room.h"

namespace holdout::testing {

/// Records every field set on it.
template <class Self>
struct StandIn : engine::Object<Self, engine::Instance> {
    std::map<std::string, double, std::less<>> fields;
    bool set_field(std::string_view name, double value) override {
        fields[std::string(name)] = value;
        return true;
    }
    double get(std::string_view name) const {
        auto it = fields.find(name);
        return it == fields.end() ? -1 : it->second;
    }
};

struct FakeGeneralCard : StandIn<FakeGeneralCard> {
    static constexpr std::string_view type_name = "ob_menu_osn";
};
struct FakeSoldierCard : StandIn<FakeSoldierCard> {
    static constexpr std::string_view type_name = "ob_menu_un";
};

struct BattleRoom {
    engine::TypeRegistry types;
    engine::SceneTable scenes;
    std::unique_ptr<engine::World> world;
    ob_sistem* s = nullptr;

    /// With `sheets`, the pictures' sizes are known, as in the game: what is placed by its
    /// picture stands where it is drawn.
    explicit BattleRoom(const engine::SheetTable* sheets = nullptr) {
        types.add<FakeGeneralCard>();
        types.add<FakeSoldierCard>();
        types.add<ob_Car_Osn>();
        types.add<Ob_OsnBot_A>();
        engine::WorldSetup setup;
        setup.types = &types;
        setup.sheets = sheets;
        world = world_in_empty_room(scenes, std::move(setup), 4400, 1080);
        s = &world->create<ob_sistem>(0, 0);
    }

    engine::World& w() { return *world; }
    ob_sistem& sistem() { return *s; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world->frame({});
    }
};

}  // namespace holdout::testing

#pragma once
// A room for the development screens: the global state, a battle controller with one
// selected soldier, and stand-ins for the soldier menu's pieces that the cards reach by name
// (tabs, unit menu, weapon panels, cancel buttons), each keeping the fields it was given.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/core/sistem.h"
#include "game/core/tap_layers.h"
#include "game/soldiers/soldier.h"
#include "game/test_room.h"

namespace holdout::testing {

/// A stand-in of a tap layer: the layer's own fields work, every other field is recorded.
template <class Self, class Layer>
struct LayerStandIn : engine::Object<Self, Layer> {
    std::map<std::string, double, std::less<>> fields;
    bool set_field(std::string_view name, double value) override {
        fields[std::string(name)] = value;
        Layer::set_field(name, value);
        return true;
    }
    bool get_field(std::string_view name, double& value) const override {
        if (Layer::get_field(name, value)) return true;
        auto it = fields.find(name);
        if (it == fields.end()) return false;
        value = it->second;
        return true;
    }
    double get(std::string_view name) const {
        auto it = fields.find(name);
        return it == fields.end() ? -1 : it->second;
    }
};

struct FakeTab : LayerStandIn<FakeTab, ob_knop_2> {
    static constexpr std::string_view type_name = "obosn_or1_k2";
};
struct FakePanel : LayerStandIn<FakePanel, ob_knop_2> {
    static constexpr std::string_view type_name = "ob_opis_or2";
};
struct FakeUnitMenu : LayerStandIn<FakeUnitMenu, ob_knop_3> {
    static constexpr std::string_view type_name = "ob_menu_un";
};
struct FakeCancel : LayerStandIn<FakeCancel, ob_knop_1> {
    static constexpr std::string_view type_name = "ob_otmen_k1";
};
struct FakeCancelA : LayerStandIn<FakeCancelA, ob_knop_1> {
    static constexpr std::string_view type_name = "ob_otmen_k1a";
};
struct FakeCancelB : LayerStandIn<FakeCancelB, ob_knop_1> {
    static constexpr std::string_view type_name = "ob_otmen_k1b";
};

struct DevelopmentRoom {
    engine::TypeRegistry types;
    engine::SceneTable scenes;
    std::unique_ptr<engine::World> world;
    ob_sistem* s = nullptr;
    ob_sis_boi* battle = nullptr;
    ob_Unit_A* unit = nullptr;

    /// `soldier` is his soldier number; `class_code` his class.
    explicit DevelopmentRoom(double class_code = 0, double soldier = 2) {
        types.add<FakeTab>();
        types.add<FakePanel>();
        types.add<FakeUnitMenu>();
        types.add<FakeCancel>();
        types.add<FakeCancelA>();
        types.add<FakeCancelB>();
        engine::WorldSetup setup;
        setup.types = &types;
        world = world_in_empty_room(scenes, std::move(setup), 4400, 1080);
        s = &world->create<ob_sistem>(0, 0);
        battle = &world->create<ob_sis_boi>(0, 0);
        s->S[soldier].Bron = class_code;
        unit = &world->create<ob_Unit_A>(800, 700);
        unit->sold_N = soldier;
        unit->rasch_or = 1;
        unit->recompute_stats();
        battle->aktiv_id = unit;
    }

    engine::World& w() { return *world; }
    ob_sistem& sistem() { return *s; }
    SoldierSlot& record() { return s->S[unit->sold_N]; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world->frame({});
    }
    /// Runs frames until freshly opened cards have slid in.
    void settle() { frames(12); }
    /// Taps a card or button as the tap dispatch does, and lets it handle the tap.
    template <class Card>
    void tap(Card& card) {
        card.Aktiv_Klik = 1;
        frames(1);
    }
};

}  // namespace holdout::testing

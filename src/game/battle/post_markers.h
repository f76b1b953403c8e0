#pragma once
// The room markers of a battle or shelter scene that lay out its control points: each puts
// its points on the floor of its room, 100 px below itself, as the scene starts, and goes on
// its first step. The squad's start marker is one of them too.

#include <string_view>

#include "engine/world.h"
#include "game/battle/control_point.h"
#include "game/battle/type_name.h"
#include "game/shelter/room_marker.h"
#include "game/soldiers/squad_start.h"

namespace holdout {

/// A marker's control points stand on its room's floor, this far below it.
inline constexpr double floor_below_marker = 100;

/// How a post marker leaves the family's set-up: trap and wall spots clear `start_aktiv`,
/// the others clear `svet_aktv`; either way the marker takes no dark room and goes.
enum class MarkerSetup : int { no_dark_room, nothing_to_do };

/// A room marker that places one control point of type Point under itself.
template <TypeName Name, class Point, MarkerSetup Setup>
class PostMarker : public engine::Object<PostMarker<Name, Point, Setup>, osn_kont_rym> {
public:
    static constexpr std::string_view type_name = Name.view();
    void create() override {
        osn_kont_rym::create();
        if constexpr (Setup == MarkerSetup::nothing_to_do)
            this->start_aktiv = 0;
        else
            this->svet_aktv = 0;
        this->world().template create<Point>(this->x, this->y + floor_below_marker);
    }
};

using ob_kr_Stroika = PostMarker<"ob_kr_Stroika", ob_KT_stroi, MarkerSetup::no_dark_room>;
using ob_kr_not = PostMarker<"ob_kr_not", ob_KT_lovch, MarkerSetup::nothing_to_do>;
using ob_kr_onlynot = PostMarker<"ob_kr_onlynot", ob_KT_not, MarkerSetup::no_dark_room>;
using ob_kr_Zab_b = PostMarker<"ob_kr_Zab_b", ob_KT_zab_b, MarkerSetup::nothing_to_do>;
using ob_kr_Zab_d = PostMarker<"ob_kr_Zab_d", ob_KT_zab_d, MarkerSetup::nothing_to_do>;
using ob_kr_krich_L1 = PostMarker<"ob_kr_krich_L1", ob_KT_L1, MarkerSetup::no_dark_room>;
using ob_kr_krich_L2 = PostMarker<"ob_kr_krich_L2", ob_KT_L2, MarkerSetup::no_dark_room>;
using ob_kr_krich_L3 = PostMarker<"ob_kr_krich_L3", ob_KT_L3, MarkerSetup::no_dark_room>;
using ob_kr_krich_L4 = PostMarker<"ob_kr_krich_L4", ob_KT_L4, MarkerSetup::no_dark_room>;
using ob_kr_krich_L5 = PostMarker<"ob_kr_krich_L5", ob_KT_L5, MarkerSetup::no_dark_room>;
using ob_kr_krich_R1 = PostMarker<"ob_kr_krich_R1", ob_KT_R1, MarkerSetup::no_dark_room>;
using ob_kr_krich_R2 = PostMarker<"ob_kr_krich_R2", ob_KT_R2, MarkerSetup::no_dark_room>;
using ob_kr_krich_R3 = PostMarker<"ob_kr_krich_R3", ob_KT_R3, MarkerSetup::no_dark_room>;
using ob_kr_krich_R4 = PostMarker<"ob_kr_krich_R4", ob_KT_R4, MarkerSetup::no_dark_room>;
using ob_kr_krich_R5 = PostMarker<"ob_kr_krich_R5", ob_KT_R5, MarkerSetup::no_dark_room>;

/// The garage's two bays: a left and a right bay point, 100 px to either side below it.
class ob_kr_avto_LR : public engine::Object<ob_kr_avto_LR, osn_kont_rym> {
public:
    static constexpr std::string_view type_name = "ob_kr_avto_LR";
    static constexpr double bay_offset = 100;
    void create() override {
        osn_kont_rym::create();
        svet_aktv = 0;
        world().create<ob_KT_Avto_L>(x - bay_offset, y + floor_below_marker);
        world().create<ob_KT_Avto_R>(x + bay_offset, y + floor_below_marker);
    }
};

/// Where the squad starts: it brings the camera to itself. The squad's soldiers (fresh, or
/// those of a resumed battle) are created here by the soldiers' start rules.
class ob_kr_Start : public engine::Object<ob_kr_Start, osn_kont_rym> {
public:
    static constexpr std::string_view type_name = "ob_kr_Start";
    void create() override {
        osn_kont_rym::create();
        kntr_camer = 1;
        start_aktiv = 0;
        skr_start_squad(world(), x, y);
    }
};

}  // namespace holdout

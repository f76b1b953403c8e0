#pragma once
// Ladder markers and the rules every climber (soldiers, monsters, the hall's figures) uses
// to find a ladder on its floor and to know where to get off. Ends stand on the floors: an
// up end at a ladder's foot, a down end at its head, both where a shaft goes on.

#include <optional>
#include <string_view>

#include "engine/handle.h"
#include "engine/instance.h"
#include "game/battle/type_name.h"
#include "game/core/fields.h"

namespace engine {
class World;
}

namespace holdout {

/// Half the size of a ladder end's or landing point's box around its floor point.
inline constexpr double ladder_end_half = 10;

/// What every ladder end has: the side a climber faces on the ladder.
template <class Self>
class LadderEndBase : public WithFields<Self, engine::Instance> {
public:
    double storon = 1;  ///< -1 left, +1 right

    void create() override {
        this->box = engine::Rect{-ladder_end_half, -ladder_end_half, ladder_end_half, ladder_end_half};
    }

private:
    friend WithFields<Self, engine::Instance>;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<LadderEndBase>>({{"storon", &LadderEndBase::storon}});
    }
};

/// Up ends (`ob_verx_*`): at a ladder's foot; mount here to go up, get off here coming down.
class ob_osn_verx : public LadderEndBase<ob_osn_verx> {
public:
    static constexpr std::string_view type_name = "ob_osn_verx";
};

/// Down ends (`ob_vniz_*`): at a ladder's head; mount here to go down, get off here coming up.
class ob_osn_vniz : public LadderEndBase<ob_osn_vniz> {
public:
    static constexpr std::string_view type_name = "ob_osn_vniz";
};

/// An end of a family with its side fixed by its letter.
template <TypeName Name, class Family, int Side>
class LadderEnd : public engine::Object<LadderEnd<Name, Family, Side>, Family> {
public:
    static constexpr std::string_view type_name = Name.view();
    void create() override {
        Family::create();
        this->storon = Side;
    }
};

using ob_verx_L = LadderEnd<"ob_verx_L", ob_osn_verx, -1>;
using ob_verx_R = LadderEnd<"ob_verx_R", ob_osn_verx, 1>;
// Down ends take their side from their letter, as up ends do.
using ob_vniz_L = LadderEnd<"ob_vniz_L", ob_osn_vniz, -1>;
using ob_vniz_R = LadderEnd<"ob_vniz_R", ob_osn_vniz, 1>;

/// A floor in the middle of a shaft: leaves an up end and a down end of its letter and goes.
template <TypeName Name, class Up, class Down>
class LadderPair : public engine::Object<LadderPair<Name, Up, Down>, engine::Instance> {
public:
    static constexpr std::string_view type_name = Name.view();
    void create() override {
        this->world().template create<Up>(this->x, this->y);
        this->world().template create<Down>(this->x, this->y);
        this->destroy();
    }
};

using ob_vn_L = LadderPair<"ob_vn_L", ob_verx_L, ob_vniz_L>;
using ob_vn_R = LadderPair<"ob_vn_R", ob_verx_R, ob_vniz_R>;

/// A ladder piece at a shaft's middle; climbers use ends only while the scene holds one, and
/// a body falling off a ladder stops on it.
class ob_osn_lesn : public engine::Object<ob_osn_lesn, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_osn_lesn";
    // From the floor above (150 over the cell's centre) to the cell's own floor (100 under it).
    void create() override { box = engine::Rect{-20, -150, 20, floor_below}; }

    /// The piece spans its whole shaft: a falling body comes to rest on the floor at its foot.
    static constexpr double floor_below = 100;
    double floor_y() const { return y + floor_below; }
};

/// A forced exit for climbers going down: they get off at the first one they reach.
class ob_obm_verx : public engine::Object<ob_obm_verx, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_obm_verx";
    void create() override { box = engine::Rect{-ladder_end_half, -ladder_end_half, ladder_end_half, ladder_end_half}; }
};

/// A forced exit for climbers going up.
class ob_obm_vniz : public engine::Object<ob_obm_vniz, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_obm_vniz";
    void create() override { box = engine::Rect{-ladder_end_half, -ladder_end_half, ladder_end_half, ladder_end_half}; }
};

// --- the climbers' rules ---------------------------------------------------------------

enum class ClimbWay : int { up, down };

/// The ladder a climber has chosen on its floor.
struct LadderChoice {
    double x = 0, y = 0;  ///< the end to walk to, then mount at
    double storon = 1;    ///< the side to face for the whole climb
    ClimbWay way = ClimbWay::up;
    engine::Handle<engine::Instance> start_end;  ///< an end it must not get off at; may be empty
};

/// For a climber whose feet stand at (x, y) and whose target lies at another height: the
/// first suitable end on its floor line, or none (no ladder piece in the scene, or no end
/// on its floor; it then tries again on its next decision).
std::optional<LadderChoice> choose_ladder(engine::World& world, double feet_x, double feet_y, double target_y);

/// What a climber does in one frame of its climb.
struct LadderStep {
    bool get_off = false;
    double x = 0, y = 0;                         ///< where it then stands
    engine::Handle<engine::Instance> start_end;  ///< updated when it passes a floor
};

/// Tested every frame of a climb, 25 to 45 px below the climber's feet.
LadderStep ladder_step(engine::World& world, double feet_x, double feet_y, ClimbWay way, double target_y,
                       engine::Handle<engine::Instance> start_end);

}  // namespace holdout

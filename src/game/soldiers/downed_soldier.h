#pragma once
// The downed soldier: the body a dead soldier leaves. It sinks to the ground and lies there
// through a revival window in which a comrade's touch brings him back; after the window it
// turns and rises as a monster. A soldier who dies on a ladder falls, lands and fades instead.

#include <string_view>

#include "engine/handle.h"
#include "engine/instance.h"
#include "game/core/fields.h"
#include "game/skeleton/person_drawing.h"
#include "game/skeleton/skeleton.h"

namespace holdout {

class ob_osn_Un_pex;

/// What becomes of a body (`ultra_delet`).
enum class BodyFate : int { revivable = 0, turning = 1, fading = 7 };

class ob_Unit_D : public WithFields<ob_Unit_D, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_Unit_D";
    /// Frames of the revival window, the turning at rest, and the touch that counts only after.
    static constexpr double revival_window = 1800, turning_frames = 600, touch_after = 90;
    static constexpr double depth_lying = -90, depth_collapsing = -89, depth_ladder = 110;
    /// The revival bar: half its width and its height above the feet.
    static constexpr double x_tsb = 24, y_tab = 150;

    double sold_N = 0;       ///< soldier number 1-8
    double ultra_delet = 0;  ///< fate (BodyFate)
    double tm_voskres = 0;   ///< frames of the revival window, or of the turning at rest
    double voskres_a = 0;    ///< 1: a comrade touched the body in time
    double y_lesn = 0;       ///< 0 on the ground, 1 died on a ladder, 2 falling
    double spad_les = 0;     ///< fall speed, px per frame
    double rasch_or = 1;     ///< collapse phase: 1 to start, 2 falling pose, 3 lying pose, 0 at rest
    double cntsk_akan = 4;   ///< tween speed of the collapse poses
    double ypad = 40;        ///< sink depth, px
    double rastv = 100;      ///< opacity, percent
    double tip_broni = 0;    ///< frame of the body sprites
    double razv = 1;         ///< facing
    engine::Color cvet_go = engine::Color::white();
    Skeleton body;  ///< bones at the soldier's target angles; `dl_y` is the sink
    PersonSheets body_sheets;

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;
    void on_collision(engine::Instance& other) override;
    void hash_state(std::uint64_t& hash) const override;

    /// Takes over what the table of a death copies from the soldier.
    void take_from(const ob_osn_Un_pex& u);

private:
    void collapse();
    void sink_and_tween();
    void fade();
    void turn_into_monster();
    void revival_window_step();
    void fall();
    void revive();
    bool at_rest() const { return rasch_or == 0; }

    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_Unit_D>>({{"sold_N", &ob_Unit_D::sold_N},
                                                   {"ultra_delet", &ob_Unit_D::ultra_delet},
                                                   {"tm_voskres", &ob_Unit_D::tm_voskres},
                                                   {"voskres_a", &ob_Unit_D::voskres_a},
                                                   {"y_lesn", &ob_Unit_D::y_lesn},
                                                   {"spad_les", &ob_Unit_D::spad_les},
                                                   {"rasch_or", &ob_Unit_D::rasch_or},
                                                   {"cntsk_akan", &ob_Unit_D::cntsk_akan},
                                                   {"ypad", &ob_Unit_D::ypad},
                                                   {"rastv", &ob_Unit_D::rastv},
                                                   {"tip_broni", &ob_Unit_D::tip_broni},
                                                   {"razv", &ob_Unit_D::razv}});
    }
};

}  // namespace holdout

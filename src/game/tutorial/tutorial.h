#pragma once
// The tutorial controller: one in every scene where the tutorial can act (the three training
// scenes, the shelter with its squad hall, every night location and the world map). It reads
// the tutorial stage from its file, walks the stage's sub-steps by watching what the scene
// holds, opens the tutorial's dialogues, points at the control to use next, can lock taps to
// that pointer, and moves the camera to the next task. While its input lock is on, the tap
// dispatch lets through only taps near the pointer.

#include <string_view>

#include "engine/geometry.h"
#include "engine/instance.h"
#include "game/core/fields.h"

namespace engine {
class World;
}

namespace holdout {

class ob_osn_Un_pex;

/// The tutorial stage (`trng_1`), as kept in the stage file.
enum class TutorialStage : int {
    none = 0,
    first_steps = 1,      ///< `rm_train_A105`: the squad leader wakes and treats his pain
    shelter = 10,         ///< `rm_train_A106`: the first shelter rooms
    battle = 20,          ///< `rm_train_A107`: the first battle
    hall = 50,            ///< the shelter's squad hall
    first_location = 70,  ///< the first scene with the battle bar after the hall
    world_map = 700,      ///< the world map, until the main goal is looked up
    finished = 777,
};

/// Where a screen control is anchored: its layout position on the 1600 x 900 screen moves
/// with that edge or centre of the view.
enum class Anchor : int { room, bottom_right, bottom_left, bottom_centre, top_centre, top_left, top_right };

/// The view the pointer's layout positions are measured against.
struct ViewBox {
    double x = 0, y = 0;  ///< top left, in room px
    double w = 1600, h = 900;
};

/// The room point of a layout position (a, b) with its anchoring; `Anchor::room` gives (a, b).
engine::Point layout_point(Anchor anchor, double a, double b, const ViewBox& view);

/// Where the pointer stands while it points at nothing: drawn there, out of sight.
inline constexpr engine::Point pointer_parked{-500, -500};

/// The side the pointer's hand comes in from onto the point it shows: the one that leaves the
/// label or figure beside the point in sight (a figure's health bar above him, a button's count
/// beside its picture). Near an edge of the view it comes from the other side.
enum class PointerSide : int { upper_right, lower_right, upper_left, lower_left, right, above };

/// While the input lock is on, only taps this close to the pointer (room px) get through.
inline constexpr double lock_reach = 50;

/// The tutorial controller.
class ob_trng : public WithFields<ob_trng, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_trng";

    double trng_1 = 0;     ///< own copy of the stage (TutorialStage); only the stage file sets it
    double akt_trng = 0;   ///< sub-step of the stage; the hall's givers advance it too
    double str_load = 1;   ///< 1 while the stage file is still to be read
    double blok_kntr = 0;  ///< input lock, 1 on
    double xtopl = -500;   ///< pointer position, room px; (-500, -500) parked
    double ytopl = -500;
    double kamer_akt = 1;             ///< the hall's two camera moves: 1 none made, 2 after the first, 5 both
    double dop_prmn_sv = 1;           ///< 1 until the battle's hall-stage save has been asked for
    double apgr_kompl = 0;            ///< 1 once a class promotion is bought: its promotion step is done
    double rs_W = 1600, rs_H = 900;   ///< view size, refreshed every step
    double x_ekran = 0, y_ekran = 0;  ///< view origin in the room, refreshed every step
    double anmpl = 0;                 ///< pointer animation phase, 0 up to 16
    /// Where the hand comes in from: set with every place pointed at and read only by the
    /// drawing, so it is not among the fields.
    PointerSide pointer_side = PointerSide::upper_right;
    /// How far the hand's fingertip stands off the point along the way it comes in (room px),
    /// where what it points at is a picture that the hand must leave in sight; drawing only.
    double pointer_standoff = 0;

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;

    TutorialStage stage() const { return static_cast<TutorialStage>(static_cast<int>(trng_1)); }

    // The stage blocks, one per stage, each a run of sub-step tests in table order.
    void first_steps();
    void shelter();
    void battle();
    void hall();
    void battle_exit();  ///< the hall stage's tail, still in the battle scene
    void first_location();
    void world_map();

private:
    void refresh_view();
    void stage_handshake();
    void point_at(engine::Point p, PointerSide side = PointerSide::upper_right, double standoff = 0);
    void point_at(Anchor anchor, double a, double b, PointerSide side = PointerSide::upper_right, double standoff = 0);
    /// Points at a button of the bottom bars, which are pinned to the screen: the layout
    /// place is measured on the base view in the view's own units, as the button's is.
    void point_at_bar(Anchor anchor, double a, double b, PointerSide side = PointerSide::upper_right);
    void park() { point_at(pointer_parked); }
    void camera_to(engine::Point p);
    void save_stage(TutorialStage next);

    // The shelter stage's recurring tasks.
    void pick_soldier(double next, engine::Point from, engine::Point then_point);
    void walk_to_spot(double next, double spot_x);
    void build_from_card(double next, double spot_x, engine::Point card, bool built);
    void fuel_generator();
    void start_research_tabs();
    void confirm_first_research();
    void order_workbench_job();

    // The battle's tasks at the left wall.
    ob_osn_Un_pex* wall_soldier();
    bool unit_at_wall();
    void wall_task();
    bool soldier_button_task(ob_osn_Un_pex* u, double button_x);
    void lead_to_exit();
    ViewBox view() const { return {x_ekran, y_ekran, rs_W, rs_H}; }

    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_trng>>({{"trng_1", &ob_trng::trng_1},
                                                 {"akt_trng", &ob_trng::akt_trng},
                                                 {"str_load", &ob_trng::str_load},
                                                 {"blok_kntr", &ob_trng::blok_kntr},
                                                 {"xtopl", &ob_trng::xtopl},
                                                 {"ytopl", &ob_trng::ytopl},
                                                 {"kamer_akt", &ob_trng::kamer_akt},
                                                 {"dop_prmn_sv", &ob_trng::dop_prmn_sv},
                                                 {"apgr_kompl", &ob_trng::apgr_kompl},
                                                 {"rs_W", &ob_trng::rs_W},
                                                 {"rs_H", &ob_trng::rs_H},
                                                 {"x_ekran", &ob_trng::x_ekran},
                                                 {"y_ekran", &ob_trng::y_ekran},
                                                 {"anmpl", &ob_trng::anmpl}});
    }
};

/// Opens tutorial dialogue `number` as the controller does: a runner at (900, 450) with the
/// current squad's leader on the right and nobody on the left. `normal_speed` first sets the
/// frame rate back to 30.
void open_tutorial_dialogue(engine::World& w, double number, bool normal_speed = true);

/// Whether the training still leads the player in this scene, with its own words, hand and
/// lock: up to its stage at the first location, whose hand leads to the pause button. Once that
/// is tapped its stage is the world map's, which does nothing in a battle scene, so the night's
/// own guidance is the player's again.
bool tutorial_leads(const engine::World& w);

}  // namespace holdout

#pragma once
// The camera target: every interactive room holds one, and the view follows it. A finger
// drag moves it with stepped inertia; zooming re-centres its drag anchor and its clamps.

#include <string_view>

#include "engine/instance.h"
#include "game/core/fields.h"

namespace holdout {

class ob_sistem;

/// The camera target family (battle and shelter controllers, the world map's controller, the
/// dialogue's target).
class osn_sis_mb : public WithFields<osn_sis_mb, engine::Instance> {
public:
    static constexpr std::string_view type_name = "osn_sis_mb";

    double xto = 0, yto = 0;          ///< drag anchor: the last finger point taken into account, view px
    double xto2 = 0, yto2 = 0;        ///< current finger point, view px
    double skrol_x = 0, skrol_y = 0;  ///< scroll still to be carried out, px (positive: right, down)
    double kntr_ms = 0;               ///< a drag is under way
    double gran_x = 0, gran_y = 0;    ///< smallest x and y allowed: half the view
    double rum_x = 0, rum_y = 0;      ///< largest x and y allowed: room size minus half the view
    double blok_dvig = 0;             ///< frames during which dragging is frozen
    /// The tap target that took the last tap the dispatch routed, 0 when it reached none. Not
    /// part of the game's state: a tool reads it to tell which picture a tap landed on.
    engine::Serial tap_taker = 0;
    /// The first serial made after a finger last went down, 0 before any: what has a serial from
    /// it on was not on the screen when the finger pressed. Input bookkeeping, not a field.
    engine::Serial tap_pressed_before = 0;

    void create() override;
    void step() override;
    void on_input(const engine::InputEvent& e) override;

    /// Re-centres the anchor and clamps on a view of the given size (after a zoom).
    void fit_view(double view_w, double view_h, double freeze_frames);

protected:
    /// The family's frame: the drag freeze, then the inertia. Members may replace it.
    virtual void drag_step();
    void clamp_position();

private:
    /// Centres the anchor on a view of these half sizes and clamps to the room around it.
    void fit_half_view(double half_w, double half_h);
    void finger_down(double vx, double vy);
    void finger_held(double vx, double vy);

    int drag_pointer_ = -1;  ///< the finger that drags, -1 while none is down

    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<osn_sis_mb>>({{"xto", &osn_sis_mb::xto},
                                                    {"yto", &osn_sis_mb::yto},
                                                    {"xto2", &osn_sis_mb::xto2},
                                                    {"yto2", &osn_sis_mb::yto2},
                                                    {"skrol_x", &osn_sis_mb::skrol_x},
                                                    {"skrol_y", &osn_sis_mb::skrol_y},
                                                    {"kntr_ms", &osn_sis_mb::kntr_ms},
                                                    {"gran_x", &osn_sis_mb::gran_x},
                                                    {"gran_y", &osn_sis_mb::gran_y},
                                                    {"rum_x", &osn_sis_mb::rum_x},
                                                    {"rum_y", &osn_sis_mb::rum_y},
                                                    {"blok_dvig", &osn_sis_mb::blok_dvig}});
    }
};

/// One frame of stepped inertia on a remaining scroll: returns the move and reduces `s`.
double inertia_step(double& s);

/// `skr_load_kamera`: rebuilds the view camera when the global state asks for it.
void skr_load_kamera(ob_sistem& s);
/// `skr_del_kam`: removes the view camera right before a room change.
void skr_del_kam(engine::World& world);

/// Zoom direction of a wheel notch or a pinch.
enum class Zoom : int { in = -1, out = 1 };
/// Zooms the view by one step of 10 px of height, unless the zoom lock is on.
void zoom_view(ob_sistem& s, Zoom z);

}  // namespace holdout

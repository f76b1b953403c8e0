#pragma once
// The light controller of a scene: the darkness level that fades toward what the generator
// asks for, the darkness over every dark room, and the registry of the places a selected
// soldier can be sent to, from which it shows the tap markers.

#include <cstdint>
#include <string_view>

#include "engine/instance.h"
#include "engine/scene_file.h"
#include "game/core/code.h"
#include "game/core/fields.h"

namespace holdout {

/// `kntr_svet`: where the light is going.
enum class LightState : int { lit = 0, dark = 1, fading_to_dark = 10, fading_to_lit = 20 };

/// A dark room's overlay (`xrm_<k>`, `yrm_<k>`, `ris_svet<k>`).
struct DarkRoom {
    double xrm = 0, yrm = 0;  ///< top-left corner, room px
    double wide = 0;          ///< width, room px: one cell and the unmarked rooms it reaches over
    double ris_svet = 0;      ///< picture: 0 the unused default, 1 the dark room
};

/// A control point's slot (`kkn_<k>`, `kkx_<k>`, `kky_<k>`).
struct PointSlot {
    double kkn = 0;           ///< kind (ControlPointKind), 0 empty
    double kkx = 0, kky = 0;  ///< position, room px
};

/// The light controller, placed once in every scene with control points or dark rooms.
class ob_sis_Svet : public WithFields<ob_sis_Svet, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_sis_Svet";
    static constexpr int dark_room_slots = engine::kDarkRoomOverlays;
    static constexpr int point_slots = 100;
    static constexpr double room_w = 400, room_h = 250;  ///< a dark room's overlay, one plan cell

    double svet_a = 100;  ///< darkness level, 0 lit .. 100 dark
    Code<LightState> kntr_svet = LightState::fading_to_lit;
    double prc_svet = 100;                         ///< darkness level per unit of overlay opacity
    Numbered<DarkRoom, 1, dark_room_slots> rooms;  ///< overlays, claimed in order, never released
    double n_rym = 0;                              ///< overlays claimed
    Numbered<PointSlot, 1, point_slots> points;    ///< control points, claimed in order
    double n_kk = 1;                               ///< next free point slot; 101 when full
    double aktv_tkk = 0;                           ///< 1: a selected soldier asks for tap markers

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;

    /// True when darkness no longer holds up work that needs light.
    bool lit() const { return svet_a == 0; }
    /// A dark room whose marker stands at (x, y) takes the next overlay, reaching `left` and
    /// `right` px past its own cell; false when all are taken.
    bool claim_dark_room(double x, double y, double left = 0, double right = 0);
    /// A control point takes the next slot; false when all are taken.
    bool register_point(double kind, double x, double y);
    /// `s_aktv_ktt`: a tap marker for a slot; nothing for kind 0.
    void s_aktv_ktt(double kind, double x, double y);

    /// One frame of the fade toward the requested state.
    void fade();

private:
    void show_tap_markers();

    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_sis_Svet>>({{"svet_a", &ob_sis_Svet::svet_a},
                                                     {"prc_svet", &ob_sis_Svet::prc_svet},
                                                     {"n_rym", &ob_sis_Svet::n_rym},
                                                     {"n_kk", &ob_sis_Svet::n_kk},
                                                     {"aktv_tkk", &ob_sis_Svet::aktv_tkk}});
    }

public:
    /// `kntr_svet` is a code, not a listed number, so it is set here.
    bool set_field(std::string_view name, double value) override;
    void hash_state(std::uint64_t& hash) const override;
};

}  // namespace holdout

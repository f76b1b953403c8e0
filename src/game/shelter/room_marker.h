#pragma once
// Room markers: placed points of a room that set one thing up as the scene starts and then
// go. A member sets the family's flags and creates what stands there (control points, the
// car, the first soldiers) in its own creation; the family's first step registers a dark
// room with the light controller, brings the camera to the marker where asked, and removes
// the marker.

#include <string_view>

#include "engine/instance.h"
#include "game/core/fields.h"

namespace holdout {

/// The room marker family.
class osn_kont_rym : public WithFields<osn_kont_rym, engine::Instance> {
public:
    static constexpr std::string_view type_name = "osn_kont_rym";

    double start_aktiv = 1;  ///< 1 while its set-up is still to do; a member setting 0 skips the dark room
    double svet_aktv = 0;    ///< non-zero: its room darkens while the shelter has no light
    double kntr_camer = 0;   ///< 1: the camera target is moved onto it before it goes
    /// How far its dark room reaches past its own cell, left and right: over the unmarked
    /// rooms beside it (ladder rooms, the start room), so a storey goes dark as one.
    double dark_left = 0, dark_right = 0;

    void create() override;
    void step() override;

private:
    void take_dark_room();
    void finish();

    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<osn_kont_rym>>({{"start_aktiv", &osn_kont_rym::start_aktiv},
                                                      {"svet_aktv", &osn_kont_rym::svet_aktv},
                                                      {"kntr_camer", &osn_kont_rym::kntr_camer},
                                                      {"dark_left", &osn_kont_rym::dark_left},
                                                      {"dark_right", &osn_kont_rym::dark_right}});
    }
};

/// A room that goes dark while the light is off (`ob_kr_SVET`; `ob_kr_SVET2` is the same).
class ob_kr_SVET : public engine::Object<ob_kr_SVET, osn_kont_rym> {
public:
    static constexpr std::string_view type_name = "ob_kr_SVET";
    void create() override {
        osn_kont_rym::create();
        svet_aktv = 1;
    }
};

/// The second dark-room marker; acts as `ob_kr_SVET`.
class ob_kr_SVET2 : public engine::Object<ob_kr_SVET2, osn_kont_rym> {
public:
    static constexpr std::string_view type_name = "ob_kr_SVET2";
    void create() override {
        osn_kont_rym::create();
        svet_aktv = 2;
    }
};

}  // namespace holdout

#pragma once
// Work places and the building family. A soldier sent to work looks for a work place under
// him: a work-spot stand, any member of the building family (goal elements included) or a
// debris pile that is not yet cleared.

#include <string_view>

#include "engine/instance.h"
#include "game/core/fields.h"

namespace holdout {

/// A place where a soldier can work; placed bare, it is a work-spot stand.
class ob_osn_rabot : public WithFields<ob_osn_rabot, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_osn_rabot";

    double nom_str = 0;  ///< structure type (StructureType); goal elements hold an icon frame here
    double ris_str = 0;  ///< frame of its picture
    double tm_str = 0;   ///< work needed to finish it
    double dop_spd = 1;  ///< how fast a worker's effort counts here

    /// Whether a soldier can work here now (a cleared debris pile no longer counts).
    virtual bool takes_work() const { return true; }

private:
    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_osn_rabot>>({{"nom_str", &ob_osn_rabot::nom_str},
                                                      {"ris_str", &ob_osn_rabot::ris_str},
                                                      {"tm_str", &ob_osn_rabot::tm_str},
                                                      {"dop_spd", &ob_osn_rabot::dop_spd}});
    }
};

/// The building family: every structure of the shelter and of a location, built or a site.
class ob_osn_str : public WithFields<ob_osn_str, ob_osn_rabot> {
public:
    static constexpr std::string_view type_name = "ob_osn_str";

    double Aktiv_A = 0;          ///< 0 a site under construction, 1 finished
    double Miss_str = 0;         ///< 1 for a goal element
    double prc_str = 0;          ///< construction progress toward `tm_str`
    double lvl_apg = 0;          ///< level of the structure (its research level)
    double tm_dltmg = 0;         ///< set by a builder when the finished structure is under him
    double max_lstr = 0;         ///< production timer, frame part (1800 a minute)
    double vrem_b = 0;           ///< production timer, whole minutes
    double nnauki = 0;           ///< the running job (recipe, research branch or upgrade); 0 idle
    double stop_proizv = 0;      ///< worker heartbeat
    double maps_exit = 0;        ///< stop request: refund running cycles and hand time over
    double Destroi_bilding = 0;  ///< demolition request (2 demolish)
    double str_cifri = 0;        ///< code it is kept under in the structure registry

    /// Heat it gives the location, °C (stoves give theirs; other buildings none).
    virtual double heat() const { return 0; }

private:
    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_osn_str>>({{"Aktiv_A", &ob_osn_str::Aktiv_A},
                                                    {"Miss_str", &ob_osn_str::Miss_str},
                                                    {"prc_str", &ob_osn_str::prc_str},
                                                    {"lvl_apg", &ob_osn_str::lvl_apg},
                                                    {"tm_dltmg", &ob_osn_str::tm_dltmg},
                                                    {"max_lstr", &ob_osn_str::max_lstr},
                                                    {"vrem_b", &ob_osn_str::vrem_b},
                                                    {"nnauki", &ob_osn_str::nnauki},
                                                    {"stop_proizv", &ob_osn_str::stop_proizv},
                                                    {"maps_exit", &ob_osn_str::maps_exit},
                                                    {"Destroi_bilding", &ob_osn_str::Destroi_bilding},
                                                    {"str_cifri", &ob_osn_str::str_cifri}});
    }
};

/// The first work place that covers a room point and takes work, or null.
ob_osn_rabot* work_place_at(engine::World& world, double x, double y);

}  // namespace holdout

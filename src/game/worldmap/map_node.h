#pragma once
// The world map's points and the stamps that give them their level, base aggression and
// temperature. A point is placed at its place of the map graph; the map controller gives it
// its id, roads and kept state, the stamps over it the rest, in the map's first frame.

#include <string_view>

#include "game/battle/type_name.h"
#include "game/core/code.h"
#include "game/core/fields.h"
#include "game/core/tap_layers.h"

namespace holdout {

class ob_GPS_Otr;

/// A map point (`ob_osnmap_a`); its type child fixes its location type. Tap layer 4.
class ob_osnmap_a : public engine::Object<ob_osnmap_a, ob_knop_4> {
public:
    static constexpr std::string_view type_name = "ob_osnmap_a";

    double n_toh = 0;                                   ///< map point id
    double naprA = 0, naprB = 0, naprC = 0, naprD = 0;  ///< ids the roads lead to, 0 none
    double agresA = 0;                                  ///< base aggression, from the stamp
    double agresB = 0;                                  ///< aggression left by battles; kept
    double yrovg = 0;                                   ///< monster level 1-10, from the stamp
    double aktiv = 0;                                   ///< 1 opened (shown); kept
    double ybegk = 0, zaxvt = 0;                        ///< spare, always 0; kept
    double resyr = 0;                                   ///< richness left, percent; kept
    double temp_map = 0;                                ///< temperature, whole degrees
    double ob_tip_st = 0;                               ///< location type 1-10
    Numbered<double, 1, 7> intr_m101_a;                 ///< `intr_m101_a<k>`: the seven debris piles
    double start_skf = 1;                               ///< 1 until the piles are rolled
    double klik_GO = 0;                                 ///< 1 a travel target
    Numbered<double, 1, 4> naprav;                      ///< `naprav<k>`: travel-target requests (ids)
    Numbered<double, 1, 4> sign_akt;                    ///< `sign_akt<k>`: opening requests of the squad marker
    Numbered<double, 1, 4> open_t;                      ///< `open_t<k>`: opening requests of the controller
    double aktport = 0;                                 ///< 1 ship or plane call
    double anim = 0;                                    ///< drawing pulse of a shelter point
    double blok_a = 0;                                  ///< turning angle of the richness mark
    double nm_map = 0;                                  ///< 1 shows the id (debug key M)
    double Cik_Ak = 0;                                  ///< action state, always 0

    void create() override;
    void step() override;
    void on_input(const engine::InputEvent& e) override;
    void draw(engine::Draw& d) override;

    /// Opening, target and tap handling of one frame.
    void serve_requests();
    /// An opened point other than a shelter shows its values under it.
    bool draws_values() const;
    /// The room box of what an opened point draws of itself this frame: its ring, the values
    /// where they stand (none for a shelter, nor for a point whose values left the view with
    /// it) and a target's hours over the ring. Empty for a point not opened.
    engine::Rect drawn_reach() const;
    /// Whether the squad drives home to this point just now: it draws the way there.
    bool squad_drives_here() const;

private:
    /// Where the values stand this frame: the point they are laid out from (moved in from the
    /// view's edges), their two rows' heights from it, and how far the two rows stand aside
    /// from it (beside the ring near the view's bottom, clear of the squad's pin).
    struct ValuesPlace {
        double x = 0, y = 0;
        double supplies = 0, level = 0;
        double rows_aside = 0;
        bool temperature_left = false;  // the temperature stands left of the ring
        bool shown = false;
    };

    void take_tap();
    ValuesPlace values_place() const;
    /// The right edge that the values keep to: the view's, or the left of a corner button
    /// beside the point.
    double corner_column_edge(double view_right) const;
    void draw_values(engine::Draw& d, const ValuesPlace& at) const;
    void draw_leg_hours(engine::Draw& d, const ob_GPS_Otr& squad) const;

    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_osnmap_a>>({{"n_toh", &ob_osnmap_a::n_toh},
                                                     {"naprA", &ob_osnmap_a::naprA},
                                                     {"naprB", &ob_osnmap_a::naprB},
                                                     {"naprC", &ob_osnmap_a::naprC},
                                                     {"naprD", &ob_osnmap_a::naprD},
                                                     {"agresA", &ob_osnmap_a::agresA},
                                                     {"agresB", &ob_osnmap_a::agresB},
                                                     {"yrovg", &ob_osnmap_a::yrovg},
                                                     {"aktiv", &ob_osnmap_a::aktiv},
                                                     {"ybegk", &ob_osnmap_a::ybegk},
                                                     {"zaxvt", &ob_osnmap_a::zaxvt},
                                                     {"resyr", &ob_osnmap_a::resyr},
                                                     {"temp_map", &ob_osnmap_a::temp_map},
                                                     {"ob_tip_st", &ob_osnmap_a::ob_tip_st},
                                                     {"start_skf", &ob_osnmap_a::start_skf},
                                                     {"klik_GO", &ob_osnmap_a::klik_GO},
                                                     {"aktport", &ob_osnmap_a::aktport},
                                                     {"nm_map", &ob_osnmap_a::nm_map},
                                                     {"Cik_Ak", &ob_osnmap_a::Cik_Ak}});
    }

public:
    bool set_field(std::string_view name, double value) override {
        return set_listed(*this, own_fields(), name, value) || ob_knop_4::set_field(name, value);
    }
    bool get_field(std::string_view name, double& value) const override {
        return get_listed(*this, own_fields(), name, value) || ob_knop_4::get_field(name, value);
    }
    void hash_state(std::uint64_t& hash) const override {
        ob_knop_4::hash_state(hash);
        hash_listed(*this, own_fields(), hash);
        for (double v : intr_m101_a) engine::hash_mix(hash, v);
    }
};

/// A map point of one location type.
template <TypeName Name, int Type>
class MapNodeOf : public engine::Object<MapNodeOf<Name, Type>, ob_osnmap_a> {
public:
    static constexpr std::string_view type_name = Name.view();
    void create() override {
        ob_osnmap_a::create();
        this->ob_tip_st = Type;
    }
};

using ob_map_1a = MapNodeOf<"ob_map_1a", 1>;
using ob_map_2a = MapNodeOf<"ob_map_2a", 2>;
using ob_map_3a = MapNodeOf<"ob_map_3a", 3>;
using ob_map_4a = MapNodeOf<"ob_map_4a", 4>;
using ob_map_5a = MapNodeOf<"ob_map_5a", 5>;
using ob_map_6a = MapNodeOf<"ob_map_6a", 6>;  // port
using ob_map_7a = MapNodeOf<"ob_map_7a", 7>;  // airport
using ob_map_8a = MapNodeOf<"ob_map_8a", 8>;
using ob_map_9a = MapNodeOf<"ob_map_9a", 9>;  // shelter site
using ob_map_10a = MapNodeOf<"ob_map_10a", 10>;

/// The three stamp families: each stamps the first map point it touches, then goes.
class ob_map_stamp : public engine::Object<ob_map_stamp, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_map_stamp";
    void create() override;
    void on_collision(engine::Instance& other) override;

protected:
    /// Writes the stamp's value into the point; the family root stamps nothing.
    virtual void stamp(ob_osnmap_a& /*node*/) {}
};

/// Level stamps (`ob_osn_lvlmap`): `lvl_monstr` into the point's `yrovg`.
class ob_osn_lvlmap : public engine::Object<ob_osn_lvlmap, ob_map_stamp> {
public:
    static constexpr std::string_view type_name = "ob_osn_lvlmap";
    double lvl_monstr = 0;  ///< the level it stamps

protected:
    void stamp(ob_osnmap_a& node) override { node.yrovg = lvl_monstr; }
};

/// Aggression stamps (`ob_osn_yarmap`): `yarost` into the point's `agresA`.
class ob_osn_yarmap : public engine::Object<ob_osn_yarmap, ob_map_stamp> {
public:
    static constexpr std::string_view type_name = "ob_osn_yarmap";
    double yarost = 0;  ///< the base aggression it stamps

protected:
    void stamp(ob_osnmap_a& node) override { node.agresA = yarost; }
};

/// Temperature stamps (`ob_Osn_temp`): a fresh temperature each map visit.
class ob_Osn_temp : public engine::Object<ob_Osn_temp, ob_map_stamp> {
public:
    static constexpr std::string_view type_name = "ob_Osn_temp";
    double temp_map = 0;  ///< band base plus a roll in [0, 10); the point takes its ceiling

protected:
    void stamp(ob_osnmap_a& node) override;
};

template <TypeName Name, int Level>
class LevelStamp : public engine::Object<LevelStamp<Name, Level>, ob_osn_lvlmap> {
public:
    static constexpr std::string_view type_name = Name.view();
    void create() override {
        ob_map_stamp::create();
        this->lvl_monstr = Level;
    }
};

template <TypeName Name, int Aggression>
class AggressionStamp : public engine::Object<AggressionStamp<Name, Aggression>, ob_osn_yarmap> {
public:
    static constexpr std::string_view type_name = Name.view();
    void create() override {
        ob_map_stamp::create();
        this->yarost = Aggression;
    }
};

/// A temperature stamp of one band.
template <TypeName Name, int Base>
class TemperatureStamp : public engine::Object<TemperatureStamp<Name, Base>, ob_Osn_temp> {
public:
    static constexpr std::string_view type_name = Name.view();
    void create() override {
        ob_map_stamp::create();
        this->temp_map = Base + this->world().random().random(10);
    }
};

using ob_lvlm_1 = LevelStamp<"ob_lvlm_1", 1>;
using ob_lvlm_2 = LevelStamp<"ob_lvlm_2", 2>;
using ob_lvlm_3 = LevelStamp<"ob_lvlm_3", 3>;
using ob_lvlm_4 = LevelStamp<"ob_lvlm_4", 4>;
using ob_lvlm_5 = LevelStamp<"ob_lvlm_5", 5>;
using ob_lvlm_6 = LevelStamp<"ob_lvlm_6", 6>;
using ob_lvlm_7 = LevelStamp<"ob_lvlm_7", 7>;
using ob_lvlm_8 = LevelStamp<"ob_lvlm_8", 8>;
using ob_lvlm_9 = LevelStamp<"ob_lvlm_9", 9>;
using ob_lvlm_10 = LevelStamp<"ob_lvlm_10", 10>;
using ob_yarmap_50 = AggressionStamp<"ob_yarmap_50", 50>;
using ob_yarmap_100 = AggressionStamp<"ob_yarmap_100", 100>;
using ob_yarmap_150 = AggressionStamp<"ob_yarmap_150", 150>;
using ob_yarmap_200 = AggressionStamp<"ob_yarmap_200", 200>;
using ob_yarmap_250 = AggressionStamp<"ob_yarmap_250", 250>;
using ob_yarmap_300 = AggressionStamp<"ob_yarmap_300", 300>;
using ob_yarmap_350 = AggressionStamp<"ob_yarmap_350", 350>;
using ob_yarmap_400 = AggressionStamp<"ob_yarmap_400", 400>;
using ob_yarmap_450 = AggressionStamp<"ob_yarmap_450", 450>;
using ob_yarmap_500 = AggressionStamp<"ob_yarmap_500", 500>;
using ob_temp_m40 = TemperatureStamp<"ob_temp_m40", -40>;
using ob_temp_m30 = TemperatureStamp<"ob_temp_m30", -30>;
using ob_temp_m20 = TemperatureStamp<"ob_temp_m20", -20>;
using ob_temp_m10 = TemperatureStamp<"ob_temp_m10", -10>;
using ob_temp_pm0 = TemperatureStamp<"ob_temp_pm0", 0>;
using ob_temp_pl10 = TemperatureStamp<"ob_temp_pl10", 10>;
using ob_temp_pl20 = TemperatureStamp<"ob_temp_pl20", 20>;

}  // namespace holdout

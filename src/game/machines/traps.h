#pragma once
// The three contact traps an armed trap site leaves at its trap spot: spikes that stab one
// monster at a time, barbed wire that bleeds and slows whatever walks through it, and a bear
// trap that shuts on one monster and holds it for 30 frames per research level.

#include <string_view>

#include "engine/handle.h"
#include "game/core/fields.h"

namespace holdout {

class ob_Vrag_A;

/// A trap's cut of a monster's top speed by trap level 1-3; a monster already cut as hard or
/// harder (`kol_prov`) is not cut again. Returns whether it cut.
bool cut_top_speed(ob_Vrag_A& m, double level);

/// Frames between two stabs of the spikes: a stab needs more than 30 since the last.
inline constexpr double spikes_ready = 30;

/// Spikes (`ob_kolia_A`).
class ob_kolia_A : public WithFields<ob_kolia_A, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_kolia_A";
    double ataka = 0;    ///< damage per stab
    double lvl_lov = 1;  ///< level 1-3
    double razv = 1;     ///< facing
    double tm_atak = 0;  ///< frames since the last stab, up to 35

    void create() override;
    void step() override;
    void on_collision(engine::Instance& other) override;
    void draw(engine::Draw& d) override;

private:
    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_kolia_A>>({{"ataka", &ob_kolia_A::ataka},
                                                    {"lvl_lov", &ob_kolia_A::lvl_lov},
                                                    {"razv", &ob_kolia_A::razv},
                                                    {"tm_atak", &ob_kolia_A::tm_atak}});
    }
};

/// Barbed wire (`ob_prov_A`): it does nothing itself; a monster in it bleeds and slows.
class ob_prov_A : public WithFields<ob_prov_A, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_prov_A";
    double ataka = 0;    ///< strength
    double lvl_lov = 1;  ///< level 1-3
    double razv = 1;     ///< facing

    void create() override;
    void on_collision(engine::Instance& other) override;
    void draw(engine::Draw& d) override;

private:
    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_prov_A>>(
            {{"ataka", &ob_prov_A::ataka}, {"lvl_lov", &ob_prov_A::lvl_lov}, {"razv", &ob_prov_A::razv}});
    }
};

/// One frame of barbed wire on a monster: it loses strength / 1000, and its pace is held
/// to 1 - strength / 100 with its top speed cut by the wire's level.
void wire_on_monster(ob_Vrag_A& m, double ataka, double level);

/// The bear trap (`ob_kapkan`).
class ob_kapkan : public WithFields<ob_kapkan, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_kapkan";
    double max_ataka = 0;              ///< hold length, frames
    double dmax_ataka = 0;             ///< extra release speed
    double lvl_lov = 1;                ///< level 1-3
    double razv = 1;                   ///< facing
    double chipi_ak = 0;               ///< 0 open, 1 shut
    engine::Handle<ob_Vrag_A> id_cel;  ///< the caught monster
    double tm_atak = 0;                ///< hold counter
    double blok_at = 0;                ///< 1 while releasing

    void create() override;
    void step() override;
    void on_collision(engine::Instance& other) override;
    void draw(engine::Draw& d) override;

    bool shut() const { return chipi_ak == 1; }

private:
    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_kapkan>>({{"max_ataka", &ob_kapkan::max_ataka},
                                                   {"dmax_ataka", &ob_kapkan::dmax_ataka},
                                                   {"lvl_lov", &ob_kapkan::lvl_lov},
                                                   {"razv", &ob_kapkan::razv},
                                                   {"chipi_ak", &ob_kapkan::chipi_ak},
                                                   {"tm_atak", &ob_kapkan::tm_atak},
                                                   {"blok_at", &ob_kapkan::blok_at}});
    }
};

}  // namespace holdout

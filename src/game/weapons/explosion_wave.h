#pragma once
// Explosion waves: the short-lived circles through which every blast of the battle hands its
// damage, knockback, electric charge and acid dose to each monster touching it, once. Waves
// hurt monsters only.

#include <string_view>

#include "engine/instance.h"
#include "game/core/fields.h"

namespace holdout {

class ob_Vrag_A;

/// What a wave carries; every field its creator does not name stays 0.
struct WaveLoad {
    double AT = 0;       ///< damage
    double OTdcha = 0;   ///< knockback
    double ELectr = 0;   ///< electric charge
    double Kislot = 0;   ///< acid dose
    double Akt_Otd = 0;  ///< 1: the monsters it damages fly off away from the blast
};

/// The wave, radius class 150; its children differ only in radius.
class vzriv_Volna_r150 : public WithFields<vzriv_Volna_r150, engine::Instance> {
public:
    static constexpr std::string_view type_name = "vzriv_Volna_r150";
    static constexpr double radius_class = 150;

    double AT = 0, OTdcha = 0, ELectr = 0, Kislot = 0;
    double Akt_Otd = 0;            ///< knock-away flag
    double Activ_D = 0;            ///< 0 live, 2 spent: removed at the next end of frame
    double tm_dlt = 0;             ///< end-of-frame count; spent once above 3
    double radius = radius_class;  ///< px of the circle it touches

    void create() override;
    void end_step() override;
    void on_collision(engine::Instance& other) override;

    /// What one monster takes from the wave.
    void hit(ob_Vrag_A& m);

protected:
    void set_radius(double r);

private:
    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<vzriv_Volna_r150>>({{"AT", &vzriv_Volna_r150::AT},
                                                          {"OTdcha", &vzriv_Volna_r150::OTdcha},
                                                          {"ELectr", &vzriv_Volna_r150::ELectr},
                                                          {"Kislot", &vzriv_Volna_r150::Kislot},
                                                          {"Akt_Otd", &vzriv_Volna_r150::Akt_Otd},
                                                          {"Activ_D", &vzriv_Volna_r150::Activ_D},
                                                          {"tm_dlt", &vzriv_Volna_r150::tm_dlt}});
    }
};

class vzriv_Volna_r60 : public engine::Object<vzriv_Volna_r60, vzriv_Volna_r150> {
public:
    static constexpr std::string_view type_name = "vzriv_Volna_r60";
    void create() override {
        vzriv_Volna_r150::create();
        set_radius(60);
    }
};
class vzriv_Volna_r120 : public engine::Object<vzriv_Volna_r120, vzriv_Volna_r150> {
public:
    static constexpr std::string_view type_name = "vzriv_Volna_r120";
    void create() override {
        vzriv_Volna_r150::create();
        set_radius(120);
    }
};
class vzriv_Volna_r300 : public engine::Object<vzriv_Volna_r300, vzriv_Volna_r150> {
public:
    static constexpr std::string_view type_name = "vzriv_Volna_r300";
    void create() override {
        vzriv_Volna_r150::create();
        set_radius(300);
    }
};

/// Makes a wave of radius class 60, 120, 150 or 300 at (x, y) carrying `load`.
vzriv_Volna_r150& make_wave(engine::World& world, double x, double y, int radius, const WaveLoad& load);

}  // namespace holdout

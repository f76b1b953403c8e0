#pragma once
// The vehicle search scenes: once a day the squad may look around its map point for another
// vehicle. Its own vehicle drives in and stops, the squad's figure gets out, and a few found
// vehicles stand ready, their figures coloured against the own one. A tap takes a vehicle.

#include <string_view>

#include "game/core/fields.h"
#include "game/machines/vehicle_tables.h"
#include "game/worldmap/hall_figure.h"

namespace engine {
class World;
}

namespace holdout {

/// `skr_poiscar_tpa`: goes to one of the two vehicle search scenes of the location type.
void skr_poiscar_tpa(engine::World& world);

/// The search-room marker: asks for the fixed view of a vehicle search room, then goes.
class ob_strpscr : public engine::Object<ob_strpscr, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_strpscr";
    void step() override;
};

/// Every vehicle of a vehicle search scene: shows its figures and takes a tap.
class ob_osn_pskCar : public WithFields<ob_osn_pskCar, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_osn_pskCar";

    VehicleFigures v;
    double razv = -1;      ///< facing: -1 left (found), 1 right (own)
    double blok_car = 0;   ///< 1 for the own vehicle
    double start_go = 0;   ///< 1 while driving in
    double load_cars = 1;  ///< 1 until the first step has filled the record
    engine::Color cvet_a1 = engine::Color::white(), cvet_a2 = engine::Color::white(), cvet_a3 = engine::Color::white(),
                  cvet_a4 = engine::Color::white();

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;
    void on_input(const engine::InputEvent& e) override;
    void hash_state(std::uint64_t& hash) const override;

    /// Takes this vehicle for the squad and returns to the world map.
    void take();

protected:
    /// Fills the record on the first step.
    virtual void load_record() {}

private:
    void colour_figures();
    /// What the scene asks of the player and what the figures are, on a plate under the top
    /// bar; drawn by the own vehicle, which every scene has, from its first frame.
    void draw_choice_hint(engine::Draw& d) const;
    /// Names the own vehicle under its figures, so that the figures of the found ones are read
    /// against it, as their colours are.
    void draw_own_tag(engine::Draw& d, double figures_left, double figures_bottom) const;

    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_osn_pskCar>>({{"razv", &ob_osn_pskCar::razv},
                                                       {"blok_car", &ob_osn_pskCar::blok_car},
                                                       {"start_go", &ob_osn_pskCar::start_go},
                                                       {"load_cars", &ob_osn_pskCar::load_cars}});
    }
};

/// The squad's own vehicle: drives in 400 px, brakes and lets the squad's figure out.
class ob_PSCarOsn : public WithFields<ob_PSCarOsn, ob_osn_pskCar> {
public:
    static constexpr std::string_view type_name = "ob_PSCarOsn";

    double kntrx = 0;  ///< distance driven in so far, px
    double torm = 0;   ///< braking speed, px a frame

    void step() override;

protected:
    void load_record() override;

private:
    void drive_in();

    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_PSCarOsn>>({{"kntrx", &ob_PSCarOsn::kntrx}, {"torm", &ob_PSCarOsn::torm}});
    }
};

/// A found vehicle: a type and a list of models, one of which it draws.
template <class Self, int Type, int... Models>
class FoundVehicle : public engine::Object<Self, ob_osn_pskCar> {
protected:
    void load_record() override;
};

// clang-format off
class ob_PCD1_Der : public FoundVehicle<ob_PCD1_Der, 1, 1, 2, 4, 9> { public: static constexpr std::string_view type_name = "ob_PCD1_Der"; };
class ob_PCD1_Gor : public FoundVehicle<ob_PCD1_Gor, 1, 1, 2, 4, 5, 8, 9, 10, 11, 12> { public: static constexpr std::string_view type_name = "ob_PCD1_Gor"; };
class ob_PCD1_Meg : public FoundVehicle<ob_PCD1_Meg, 1, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12> { public: static constexpr std::string_view type_name = "ob_PCD1_Meg"; };
class ob_PCD1_Lab : public FoundVehicle<ob_PCD1_Lab, 1, 3, 4, 8, 10, 11> { public: static constexpr std::string_view type_name = "ob_PCD1_Lab"; };
class ob_PCD2_min : public FoundVehicle<ob_PCD2_min, 2, 1, 2, 3, 5> { public: static constexpr std::string_view type_name = "ob_PCD2_min"; };
class ob_PCD2_max : public FoundVehicle<ob_PCD2_max, 2, 4, 6, 7, 8> { public: static constexpr std::string_view type_name = "ob_PCD2_max"; };
class ob_PCD2_top : public FoundVehicle<ob_PCD2_top, 1, 5, 6, 7, 8, 11> { public: static constexpr std::string_view type_name = "ob_PCD2_top"; };
// clang-format on

/// The squad's figure beside its vehicle: stands, fidgets for a while, then stands still.
class ob_Bar_Un_Otr : public engine::Object<ob_Bar_Un_Otr, ob_Miss_Un> {
public:
    static constexpr std::string_view type_name = "ob_Bar_Un_Otr";

protected:
    void own_rules() override;
};

/// The gun kit a found armoured vehicle comes with, by model.
double found_gun_kit(double n_car);

}  // namespace holdout

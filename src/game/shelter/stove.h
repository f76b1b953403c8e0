#pragma once
// The stove: burns fuel time and warms the shelter under a thermostat. Its unburnt time is
// pooled for the next camp when the location is left.

#include <string_view>

#include "game/shelter/building.h"

namespace holdout {

/// `akt_otop`: the thermostat.
enum class Thermostat : int { holding = 0, burning = 1 };

/// A stove: burns fuel and warms the shelter until the thermostat cuts in.
class str_pechk : public engine::Object<str_pechk, ob_osn_str> {
public:
    static constexpr std::string_view type_name = "str_pechk";
    static constexpr double rise_rate = 0.006;  ///< heat added per step while burning, °C
    static constexpr double cool_rate = 0.003;  ///< heat lost every step, °C
    static constexpr double pool_cap = 999;     ///< minutes a stove takes from the pool at most

    double rs_tmp = 0;  ///< its own heat, °C, added to the shelter's
    Code<Thermostat> akt_otop = Thermostat::burning;
    double strt_sound = 1;  ///< 1: play the start cue when the next burn begins
    double pech_blok = 0;   ///< 1 once it holds one of the five stove slots
    double eff_kot = 0;     ///< flame flicker counter

    double heat() const override { return rs_tmp; }

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;

protected:
    engine::SheetId picture() const override;

private:
    void take_stove_slot();
    void take_pooled_time();
    void burn();
    void pool_time_left();
    void draw_thermometer(engine::Draw& d) const;

    static constexpr auto own_fields() {
        return std::to_array<FieldRef<str_pechk>>({{"rs_tmp", &str_pechk::rs_tmp},
                                                   {"strt_sound", &str_pechk::strt_sound},
                                                   {"pech_blok", &str_pechk::pech_blok},
                                                   {"eff_kot", &str_pechk::eff_kot}});
    }

public:
    bool set_field(std::string_view name, double value) override;
    void hash_state(std::uint64_t& hash) const override;
};

}  // namespace holdout

#pragma once
// The end of a location: an invisible object that closes the turn over 31 frames when the
// squad leaves a night location. The buildings hand their running state over first; then
// the day advances, the horde for the next day is rolled, the food halves, the battle
// bonuses end, both saves are asked for and the world map opens.

#include <string_view>

#include "engine/instance.h"
#include "game/core/fields.h"

namespace holdout {

/// The end of a location. Its creator may set `evokyat`, `Port_A` or `Avia_A` at once.
class ob_kntr_save_boi : public engine::Object<ob_kntr_save_boi, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_kntr_save_boi";

    double tm_sis_A = 0;   ///< frames since creation
    double load_mpex = 1;  ///< 1 until the buildings have been told to stop
    double evokyat = 0;    ///< evacuated: the squad goes back to the shelter
    double Port_A = 0;     ///< leaving by ship
    double Avia_A = 0;     ///< leaving by plane
    double ran_orda = 0;   ///< this turn end's horde roll

    void step() override;
    bool set_field(std::string_view name, double value) override;
    bool get_field(std::string_view name, double& value) const override;
    void hash_state(std::uint64_t& hash) const override;

private:
    void stop_buildings();
    void end_turn();
    void roll_horde();
};

/// The horde roll from the pressure `proc_ord` and two uniform reals r in [0, proc_ord) and
/// r7 in [0, 7): the roll, whether a horde comes, and the pressure afterwards.
struct HordeRoll {
    double ran_orda;
    bool horde;
    double proc_ord;
};
HordeRoll roll_horde(double proc_ord, double r, double r7);

}  // namespace holdout

#pragma once
// The shelter's controller: a battle controller (panels, registries, temperature, defeat
// watch) that opens without the bottom bar, locks the zoom and plays the shelter's music,
// and brings squads that are away back home by spending recovery points.

#include <string_view>

#include "game/battle/battle_controller.h"

namespace holdout {

class ob_sistem;

/// The shelter controller.
class ob_sis_sheld : public WithFields<ob_sis_sheld, ob_sis_boi> {
public:
    static constexpr std::string_view type_name = "ob_sis_sheld";

    Numbered<double, 1, 5> StatO;  ///< `StatO_<k>`: 1 until the recovery pass has looked at squad k
    double tm_blok_msng = 0;       ///< frames counted by the start check
    double vstn_shld = 0;          ///< 1 once the start check has run

    void create() override;
    void step() override;

private:
    void start_check();

    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_sis_sheld>>(
            {{"tm_blok_msng", &ob_sis_sheld::tm_blok_msng}, {"vstn_shld", &ob_sis_sheld::vstn_shld}});
    }

public:
    void hash_state(std::uint64_t& hash) const override {
        WithFields::hash_state(hash);
        for (double v : StatO) engine::hash_mix(hash, v);
    }
};

/// The recovery pass over the global state's squads; `visited` are the controller's flags.
void recovery_pass(ob_sistem& s, Numbered<double, 1, 5>& visited);
/// Whether an away squad could come back: ready, and not held (or squad 1 with no other owned).
bool a_squad_can_return(const ob_sistem& s);

/// Makes the lowest owned squad ready and awaiting in the hall; false when no squad is owned
/// or that squad already stands there.
bool put_lowest_squad_in_hall(ob_sistem& s);

}  // namespace holdout

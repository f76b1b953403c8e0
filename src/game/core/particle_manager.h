#pragma once
// The particle manager: made once by the start-up and alive for the whole run. It tells the
// start-up when the loading screen has stood long enough, holds the burst systems and keeps
// the budget that bounds the bursts of a crowded frame (see weapons/particle_bursts.h).

#include <string_view>

#include "engine/instance.h"
#include "game/weapons/particle_bursts.h"

namespace holdout {

/// The particle manager.
class ob_ef_krov : public engine::Object<ob_ef_krov, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_ef_krov";
    /// Frames after its creation at which it lets the start-up go on.
    static constexpr double ready_after = 60;

    double tm_ready = 0;  ///< frames since creation, up to `ready_after`
    double kt_eff = 0;    ///< burst budget: each burst adds its cost, one unit is freed a frame
    BurstSystems bursts;  ///< the burst systems, built with the first burst

    void create() override { persistent = true; }
    void step() override;
    void hash_state(std::uint64_t& hash) const override;
};

}  // namespace holdout

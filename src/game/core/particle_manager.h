#pragma once
// The particle manager: made once by the start-up and alive for the whole run. For now it
// only tells the start-up when the loading screen has stood long enough.

#include <string_view>

#include "engine/instance.h"

namespace holdout {

/// The particle manager.
class ob_ef_krov : public engine::Object<ob_ef_krov, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_ef_krov";
    /// Frames after its creation at which it lets the start-up go on.
    static constexpr double ready_after = 60;

    double tm_ready = 0;  ///< frames since creation, up to `ready_after`

    void create() override { persistent = true; }
    void step() override;
    void hash_state(std::uint64_t& hash) const override;
};

}  // namespace holdout

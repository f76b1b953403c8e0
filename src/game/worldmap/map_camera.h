#pragma once
// The world map's camera target: the view follows it, the player drags it about the map, and
// the squad marker, the corner buttons' glide and the tutorial move it.

#include <string_view>

#include "game/core/camera_target.h"

namespace holdout {

/// The map camera target (`ob_sis_map`).
class ob_sis_map : public engine::Object<ob_sis_map, osn_sis_mb> {
public:
    static constexpr std::string_view type_name = "ob_sis_map";

    double aktiv_A = 0;  ///< 2 asks for the icon strip to be rebuilt

private:
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_sis_map>>({{"aktiv_A", &ob_sis_map::aktiv_A}});
    }

public:
    bool set_field(std::string_view name, double value) override {
        return set_listed(*this, own_fields(), name, value) || osn_sis_mb::set_field(name, value);
    }
    void hash_state(std::uint64_t& hash) const override {
        osn_sis_mb::hash_state(hash);
        hash_listed(*this, own_fields(), hash);
    }
};

}  // namespace holdout

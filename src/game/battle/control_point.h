#pragma once
// Control points: places a selected soldier can be sent to. Each hands its kind and position
// to a slot of the light controller, which shows the tap markers, and then goes.

#include <string_view>

#include "engine/instance.h"
#include "game/core/fields.h"

namespace holdout {

/// The control point family (`ob_KT_*`).
class ob_osn_KonT : public engine::Object<ob_osn_KonT, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_osn_KonT";

    double n_kontrl = 0;  ///< kind (ControlPointKind)

private:
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_osn_KonT>>({{"n_kontrl", &ob_osn_KonT::n_kontrl}});
    }

public:
    bool set_field(std::string_view name, double value) override {
        return set_listed(*this, own_fields(), name, value) || engine::Instance::set_field(name, value);
    }
    void hash_state(std::uint64_t& hash) const override {
        engine::Instance::hash_state(hash);
        hash_listed(*this, own_fields(), hash);
    }
};

}  // namespace holdout

#pragma once
// The dialogue family: the runner, its text bubbles and its answers. Closing the family
// (`Aktiv_D` 2 on every member) closes the dialogue.

#include <string_view>

#include "engine/instance.h"
#include "game/core/fields.h"

namespace holdout {

/// A part of an open dialogue.
class ob_ves_syget : public engine::Object<ob_ves_syget, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_ves_syget";

    double Aktiv_D = 0;  ///< 2 closes

private:
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_ves_syget>>({{"Aktiv_D", &ob_ves_syget::Aktiv_D}});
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

#pragma once
// The tutorial controller, as far as the tap dispatch reads it: while its input lock is on,
// only taps near its pointer count.

#include <string_view>

#include "engine/instance.h"
#include "game/core/fields.h"

namespace holdout {

/// The tutorial controller.
class ob_trng : public engine::Object<ob_trng, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_trng";

    double blok_kntr = 0;         ///< input lock, 1 on
    double xtopl = 0, ytopl = 0;  ///< pointer position, room px

private:
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_trng>>(
            {{"blok_kntr", &ob_trng::blok_kntr}, {"xtopl", &ob_trng::xtopl}, {"ytopl", &ob_trng::ytopl}});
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

#pragma once
// The world map's camera target: the view follows it, the player drags it about the map, and
// the squad marker, the corner buttons' glide and the tutorial move it.

#include <string_view>

#include "game/core/camera_target.h"
#include "game/core/fields.h"
#include "game/core/menu_card.h"

namespace holdout {

/// The map camera target (`ob_sis_map`).
class ob_sis_map : public WithFields<ob_sis_map, osn_sis_mb> {
public:
    static constexpr std::string_view type_name = "ob_sis_map";

    double aktiv_A = 0;  ///< 2 asks for the icon strip to be rebuilt

    void step() override;

private:
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_sis_map>>({{"aktiv_A", &ob_sis_map::aktiv_A}});
    }

    friend WithFields;
};

/// An icon card of the map's strip (`ob_mm_kntr`): slides in, follows the view, and takes
/// taps without acting on them. Tap layer 3.
class ob_mm_kntr : public MenuCard<ob_mm_kntr, ob_knop_3> {
public:
    static constexpr std::string_view type_name = "ob_mm_kntr";

    double n_kntr = 0;  ///< which interface icon it shows: 7, 9, 6, 11 or 3

    void step() override;

protected:
    CardStyle style() const override { return {5, 5, 0.65, CardAnchor::top_left, false}; }
    void draw_card(engine::Draw& d, double x, double y, double alpha) override;

private:
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_mm_kntr>>({{"n_kntr", &ob_mm_kntr::n_kntr}});
    }

public:
    bool set_field(std::string_view name, double value) override {
        return set_listed(*this, own_fields(), name, value) || MenuCard::set_field(name, value);
    }
    bool get_field(std::string_view name, double& value) const override {
        return get_listed(*this, own_fields(), name, value) || MenuCard::get_field(name, value);
    }
    void hash_state(std::uint64_t& hash) const override {
        MenuCard::hash_state(hash);
        hash_listed(*this, own_fields(), hash);
    }
};

/// The strip's icons in their order, all on one spot, the last on top.
inline constexpr std::array<int, 5> strip_icons{7, 9, 6, 11, 3};

}  // namespace holdout

#pragma once
// Tap targets. The global state routes every tap to at most one of them by tap layer and by
// distance (see tap_dispatch.h) and tells it by its click flag; what it then does is its own.

#include <cstdint>
#include <string_view>

#include "engine/instance.h"
#include "game/core/fields.h"

namespace holdout {

/// The root of every tap target and menu card.
class osn_knop : public WithFields<osn_knop, engine::Instance> {
public:
    static constexpr std::string_view type_name = "osn_knop";

    double Aktiv_Klik = 0;  ///< click flag: 1 tapped (for a soldier, the selection state)
    double Aktiv_D = 0;     ///< close state: 0 open, 2 closing (a card slides out, then goes)
    /// The frame the target's present look came on screen, for a target that changes what it
    /// does in one place (0 for the rest): a quick second tap there soon after was aimed at
    /// what stood there before. Input bookkeeping, not a field.
    std::uint64_t shown_frame = 0;

    void create() override { Aktiv_Klik = 0; }
    /// Asks the target to go; a menu card slides out first.
    void close() { Aktiv_D = 2; }

private:
    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<osn_knop>>(
            {{"Aktiv_Klik", &osn_knop::Aktiv_Klik}, {"Aktiv_D", &osn_knop::Aktiv_D}});
    }
};

/// Layer 1: modal cards and their cancel buttons. Lower layers wait while any exists.
class ob_knop_1 : public engine::Object<ob_knop_1, osn_knop> {
public:
    static constexpr std::string_view type_name = "ob_knop_1";
};

/// Layer 2: panels (soldier menu tabs, building, production and research panels, backpack).
class ob_knop_2 : public engine::Object<ob_knop_2, osn_knop> {
public:
    static constexpr std::string_view type_name = "ob_knop_2";
};

/// Layer 3: buttons hit at the tap point (bottom-bar buttons, the market button).
class ob_knop_3 : public engine::Object<ob_knop_3, osn_knop> {
public:
    static constexpr std::string_view type_name = "ob_knop_3";
};

/// Layer 4: figures standing on the floor: the monster-target family (soldiers first of all).
class ob_knop_4 : public engine::Object<ob_knop_4, osn_knop> {
public:
    static constexpr std::string_view type_name = "ob_knop_4";
};

/// Layer 5: other things standing on the floor, hit around a point below the tap.
class ob_knop_5 : public engine::Object<ob_knop_5, osn_knop> {
public:
    static constexpr std::string_view type_name = "ob_knop_5";
};

}  // namespace holdout

#pragma once
// The two small close buttons that go beside the panels other screens open over a battle:
// the first-layer one closes every modal card, the second-layer one every panel. Each knows
// nothing of its panel beyond the layer.

#include <string_view>

#include "game/core/menu_card.h"
#include "game/core/tap_layers.h"

namespace holdout {

class ob_osn_Un_pex;

/// The first-layer cancel button, centred with its cards (tap layer 1).
class ob_otmen_k1 : public MenuCard<ob_otmen_k1, ob_knop_1> {
public:
    static constexpr std::string_view type_name = "ob_otmen_k1";
    static constexpr double radius = 40;  ///< tap box around its place

    engine::Handle<ob_osn_Un_pex> soldier;  ///< the selected soldier when it opened, empty for none
    /// 1: the word "CANCEL" under the icon, for a cancel that stands on a card of its own
    double captioned = 0;

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;
    bool set_field(std::string_view name, double value) override;
    bool get_field(std::string_view name, double& value) const override;
    void hash_state(std::uint64_t& hash) const override;

protected:
    CardStyle style() const override;
    bool act() override;
};

/// Beside the second promotion card; closing every `ob_otmen_k1` closes it too.
class ob_otmen_k1a : public engine::Object<ob_otmen_k1a, ob_otmen_k1> {
public:
    static constexpr std::string_view type_name = "ob_otmen_k1a";
};

/// Beside the third promotion card.
class ob_otmen_k1b : public engine::Object<ob_otmen_k1b, ob_otmen_k1> {
public:
    static constexpr std::string_view type_name = "ob_otmen_k1b";
};

/// The second-layer cancel button, at the bottom right (tap layer 2).
class ob_otmen_k2 : public MenuCard<ob_otmen_k2, ob_knop_2> {
public:
    static constexpr std::string_view type_name = "ob_otmen_k2";
    static constexpr double radius = 40;

    double akt_sten = 0;     ///< 1: dims the view behind the cards
    double kontr_kostr = 1;  ///< 1 until its first tap has played the tap cue

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;
    bool set_field(std::string_view name, double value) override;
    void hash_state(std::uint64_t& hash) const override;

protected:
    CardStyle style() const override;
    bool act() override;
};

/// How deep both cancel buttons draw; the second-layer one draws its dimming there too.
inline constexpr double cancel_button_depth = -9500;
/// How deep the cards of a panel that the second-layer cancel dims draw: in front of the
/// dimming, so that it lies behind them as their backdrop and never crosses their plates.
inline constexpr double dimmed_panel_card_depth = cancel_button_depth - 10;

/// Opens a second-layer cancel button at a layout place, with or without the dimming.
ob_otmen_k2& open_cancel_k2(engine::World& world, double xto, double yto, bool dimmed);

/// Every member of the first tap layer slides out.
void close_layer_1(engine::World& world);
/// Every member of the second tap layer slides out.
void close_layer_2(engine::World& world);

}  // namespace holdout

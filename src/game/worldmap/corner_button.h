#pragma once
// The world map's corner buttons: the pulsing pictures down the right edge. The squad button
// glides the view to the squad, a signal button to its place on the map (and the first tap of
// a kind since the flags were last cleared opens its briefing), and the extra button at the
// bottom opens a pending reward offer or an outside page. The tap dispatch tests them before
// every tap layer. Also the view's glide, and the glow over a search post.

#include <string>
#include <string_view>

#include "game/core/fields.h"
#include "game/core/tap_layers.h"

namespace holdout {

/// `knop_kntr` of a corner button.
enum class CornerKind : int {
    squad = 1,
    story = 2,
    shelter_site = 3,
    sos = 4,
    reward = 102,
    community_page = 103,
    store_page = 104,
};

/// A corner button (`ob_map_koordnt`).
class ob_map_koordnt : public WithFields<ob_map_koordnt, osn_knop> {
public:
    static constexpr std::string_view type_name = "ob_map_koordnt";

    double knop_kntr = 0;             ///< CornerKind
    double xto = 0, yto = 0;          ///< place on the 1600 x 900 layout
    double n_rskrdn = 0;              ///< squad number (kind 1) or mission icon frame (kinds 2-4)
    double Nmisng_a = 0;              ///< dialogue step of the briefing
    double xto2 = 0, yto2 = 0;        ///< the place measured from the right (and, above 100, bottom) edge
    double load_revers = 1;           ///< 1 until `xto2`, `yto2` are worked out
    double rs_W = 1600, rs_H = 900;   ///< view size this frame
    double x_ekran = 0, y_ekran = 0;  ///< view's top-left this frame
    double tm_koff = 1;               ///< pulse 1 .. 5
    double tm_obrt_A = 0;             ///< 0 pulse rising, 1 falling

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;

    CornerKind kind() const { return static_cast<CornerKind>(static_cast<int>(knop_kntr)); }

private:
    void place();
    void pulse();
    void take_tap();
    void glide_and_brief(double tx, double ty, double& briefed);

    /// Frames left of the pressed look after a tap, so that the button is seen to take it
    /// wherever its answer shows. Only drawn (and counted down as drawn): neither kept nor hashed.
    double pressed_ = 0;

    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_map_koordnt>>({{"knop_kntr", &ob_map_koordnt::knop_kntr},
                                                        {"xto", &ob_map_koordnt::xto},
                                                        {"yto", &ob_map_koordnt::yto},
                                                        {"n_rskrdn", &ob_map_koordnt::n_rskrdn},
                                                        {"Nmisng_a", &ob_map_koordnt::Nmisng_a},
                                                        {"xto2", &ob_map_koordnt::xto2},
                                                        {"yto2", &ob_map_koordnt::yto2},
                                                        {"load_revers", &ob_map_koordnt::load_revers},
                                                        {"tm_koff", &ob_map_koordnt::tm_koff},
                                                        {"tm_obrt_A", &ob_map_koordnt::tm_obrt_A}});
    }
};

/// The view's glide to a point (`ob_map_gpkrd`): moves the map camera target there.
class ob_map_gpkrd : public WithFields<ob_map_gpkrd, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_map_gpkrd";

    double x_cdnt = 0, y_cdnt = 0;  ///< where it glides to
    double Skor = 1;                ///< px a frame

    void step() override;
    void on_input(const engine::InputEvent& e) override;

private:
    bool touched_ = false;

    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_map_gpkrd>>(
            {{"x_cdnt", &ob_map_gpkrd::x_cdnt}, {"y_cdnt", &ob_map_gpkrd::y_cdnt}, {"Skor", &ob_map_gpkrd::Skor}});
    }
};

/// The glow over a search post (`ob_Psk_nch`), until a warehouse stands.
class ob_Psk_nch : public WithFields<ob_Psk_nch, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_Psk_nch";

    double zerk_a = 0;  ///< pulse 20 .. 50
    double zerk_b = 0;  ///< 0 growing, 1 shrinking

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;

private:
    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_Psk_nch>>({{"zerk_a", &ob_Psk_nch::zerk_a}, {"zerk_b", &ob_Psk_nch::zerk_b}});
    }
};

/// The outside page a corner button opens for a language, from the build's settings; empty
/// when none is set or when the address is not an http or https one.
std::string corner_page(CornerKind kind, double lang);

/// Whether an address may be opened: http or https only.
bool opens_as_web_page(std::string_view url);

/// The signal button whose marker on the map is drawn where the room point is, not under the
/// map's bars, menu or top bar: the marker is that signal's place, and a tap on it is the
/// button's. nullptr elsewhere.
ob_map_koordnt* signal_button_drawn_at(engine::World& w, double x, double y);

/// Builds the corner column of the map: the squad, one button per signal shown, and the
/// extra button (the reward offer, or an outside page where one is set).
void build_corner_buttons(engine::World& world);

}  // namespace holdout

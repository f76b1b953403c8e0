#pragma once
// The settings menu: buttons that switch music and sound, choose the language and ask for
// a restart; and the starter that shows them where a new game begins.

#include <optional>
#include <string_view>

#include "engine/instance.h"
#include "game/core/fields.h"
#include "game/core/menu_card.h"

namespace holdout {

/// What a settings button does (`knop_kntr`); the number is also its picture's frame.
enum class SettingsButton : int {
    music_on = 0,   ///< shows music playing; a tap turns it off
    music_off = 1,  ///< a tap turns music on
    sound_on = 2,
    sound_off = 3,
    english = 4,  ///< 4-10: the languages 0-6
    japanese = 10,
    restart = 12,
};

/// A settings button. It reads its own taps, plays no tap cue and acts once fully in.
class ob_mn_str_mn : public MenuCard<ob_mn_str_mn, osn_knop> {
public:
    static constexpr std::string_view type_name = "ob_mn_str_mn";
    static constexpr double width = 160, height = 100;  ///< the plate, which also takes the tap

    double svet_dop = 0;  ///< 1: the button of the language in use (lit, taps ignored)

    void create() override;
    void step() override;
    void on_input(const engine::InputEvent& e) override;
    bool set_field(std::string_view name, double value) override;
    bool get_field(std::string_view name, double& value) const override;
    void hash_state(std::uint64_t& hash) const override;

protected:
    CardStyle style() const override;
    bool act() override;
    void draw_card(engine::Draw& d, double x, double y, double alpha) override;

private:
    void replace_with(SettingsButton code);
};

/// The settings starter: shows music, sound and the languages, then opens the first dialogue.
class ob_start_setting : public engine::Object<ob_start_setting, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_start_setting";

    double altivir = 0;  ///< 1 created, 2 its buttons are out

    void create() override { altivir = 1; }
    void step() override;
    bool set_field(std::string_view name, double value) override;
    void hash_state(std::uint64_t& hash) const override;
};

/// Opens one settings button at its layout place.
ob_mn_str_mn& open_settings_button(engine::World& world, SettingsButton code, double xto, double yto);
/// The music and sound buttons as the settings stand.
SettingsButton music_button(double music);
SettingsButton sound_button(double sound);
/// The whole menu as the world map's bar opens it: settings, restart and difficulty.
void open_settings_menu(engine::World& world);
/// Removes every settings and difficulty button (the map bar, before its next action).
void close_settings_menu(engine::World& world);
/// The room rectangle of the plate the open menu's buttons stand on, while they are out.
std::optional<engine::Rect> settings_menu_plate(const engine::World& world);
/// The plate the open menu's buttons stand on, so that the map does not show between them.
/// Called from a drawer behind the buttons; the plate is kept to be drawn just behind them.
void draw_settings_menu_backdrop(engine::Draw& d, const engine::World& world);

}  // namespace holdout

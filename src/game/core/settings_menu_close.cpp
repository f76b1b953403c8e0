#include "game/core/settings_menu_close.h"

#include <assets/sheet_ids.h>

#include "engine/input.h"
#include "engine/world.h"
#include "game/core/settings_menu.h"

namespace holdout {

namespace {

constexpr double card_depth = -7000;  // with the menu's buttons, in front of the scene
constexpr double close_icon = 0;      // frame of the interface sheet: the cross

}  // namespace

void MenuCloseCard::create() {
    MenuCard::create();
    depth = card_depth;
    box = engine::Rect{0, 0, width, height};
}

void MenuCloseCard::step() {
    // The menu also goes without this card: a tap on the map bar, a new language. The card goes
    // once no button of it is left (the music button giving way to its opposite keeps one).
    if (!world().exists<ob_mn_str_mn>()) {
        destroy();
        return;
    }
    MenuCard::step();
}

void MenuCloseCard::on_input(const engine::InputEvent& e) {
    if (e.kind == engine::InputEvent::Kind::tap && e.over) Aktiv_Klik = 1;
}

bool MenuCloseCard::act() {
    // What a tap on the bar's day card does: the menu closes, with the tap cue.
    close_settings_menu(world());
    return true;
}

void MenuCloseCard::draw_card(engine::Draw& d, double px, double py, double alpha) {
    draw_card_plate(d, {px, py, px + width, py + height}, CardLook::normal, alpha);
    d.sprite(sheets::ris_Interf, close_icon, px + width / 2, py + height / 2, 1, 1, 0, engine::Color::white(), alpha);
}

}  // namespace holdout

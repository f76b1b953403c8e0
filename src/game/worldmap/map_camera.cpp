#include "game/worldmap/map_camera.h"

#include <assets/sheet_ids.h>

#include "engine/world.h"

namespace holdout {

namespace {

// The strip's corner place on the layout.
constexpr double strip_x = 100, strip_y = 835;

/// The strip sheet's frame for an interface icon code, -1 for none.
int strip_frame(double code) {
    for (std::size_t i = 0; i < strip_icons.size(); ++i)
        if (strip_icons[i] == code) return static_cast<int>(i);
    return -1;
}

}  // namespace

void ob_sis_map::step() {
    osn_sis_mb::step();
    if (aktiv_A != 2) return;
    for (ob_mm_kntr& card : world().each<ob_mm_kntr>()) card.close();
    for (int icon : strip_icons) open_card<ob_mm_kntr>(world(), strip_x, strip_y).n_kntr = icon;
    aktiv_A = 0;
}

void ob_mm_kntr::step() {
    MenuCard::step();
    Aktiv_Klik = 0;  // a tap on the strip does nothing
}

void ob_mm_kntr::draw_card(engine::Draw& d, double x, double y, double alpha) {
    const int frame = strip_frame(n_kntr);
    if (frame >= 0) d.sprite(sheets::map_strip, frame, x, y, 1, 1, 0, engine::Color::white(), alpha);
}

}  // namespace holdout

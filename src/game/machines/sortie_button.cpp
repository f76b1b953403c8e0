/*
 * Gives sortie buttons their shared set-up, pulse, tap handling and look; the caller owns `tm_osn`
 * and `tm_A` and passes the same pair each frame.
 */
#include "game/machines/sortie_button.h"

#include <assets/sheet_ids.h>

namespace holdout {

void set_up_sortie_button(ob_knop_3& button) {
    button.depth = -9500;
    button.box = engine::Rect{-50, -50, 50, 50};
}

void sortie_pulse(double& tm_osn, double& tm_A) {
    tm_osn += tm_A;
    // The new direction takes effect on the next call, so in steps of 1 the value swings between
    // 100 and 49.
    if (tm_osn > 99) tm_A = -1;
    if (tm_osn < 50) tm_A = 1;
}

bool sortie_button_tapped(ob_knop_3& button, double& tm_osn, double& tm_A) {
    sortie_pulse(tm_osn, tm_A);
    // Checked before the tap, so a closing button drops one still waiting.
    if (button.Aktiv_D == 2) {
        button.destroy();
        return false;
    }
    if (button.Aktiv_Klik != 1) return false;
    button.Aktiv_Klik = 0;
    return true;
}

void draw_sortie_button(engine::Draw& d, double x, double y, double tm_osn, double side, SortieSign sign) {
    const double pulse = tm_osn / 100;
    d.sprite(sheets::r_cont_car, 0, x, y, pulse, pulse, 0, engine::Color::white(), 0.4 + tm_osn / 200);
    d.sprite(sheets::r_cont_car, static_cast<int>(sign), x, y, side, 1, 0, engine::Color::white(), 0.6);
}

}  // namespace holdout

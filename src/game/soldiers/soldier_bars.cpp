#include "game/soldiers/soldier_bars.h"

#include <assets/sheet_ids.h>

#include "game/soldiers/soldier.h"

namespace holdout {

namespace {

constexpr double bar_width = 48;
constexpr double frames_per_second = 30;  // reload counters count 30 a second at speed x1
constexpr engine::Color main_orange{234, 152, 62}, loaded_red{252, 41, 12}, secondary_khaki{170, 149, 113},
    energy_blue{113, 163, 217};

/// A bar `top` to `bottom` px over his feet, filled to `width`.
void bar(engine::Draw& d, const ob_osn_Un_pex& u, double top, double bottom, double width, engine::Color c) {
    if (width <= 0) return;
    d.rect({u.x - bar_width / 2, u.y - top, u.x - bar_width / 2 + width, u.y - bottom}, c);
}

/// Rounds over magazine, or else the reload counted so far over the whole reload; a weapon
/// with no magazine or no reload time shows nothing.
void magazine(engine::Draw& d, const ob_osn_Un_pex& u, double top, double rounds, double size, double reload,
              double reload_seconds, engine::Color loaded) {
    if (rounds > 0) {
        if (size > 0) bar(d, u, top, top - 6, rounds * bar_width / size, loaded);
    } else if (reload > 0 && reload_seconds > 0) {
        bar(d, u, top, top - 6, reload * bar_width / (reload_seconds * frames_per_second), reload_yellow);
    }
}

}  // namespace

void draw_magazine_bars(engine::Draw& d, const ob_osn_Un_pex& u) {
    d.sprite(sheets::ui_soldier_bars, 0, u.x, u.y - 150);
    magazine(d, u, 150, u.S3_RR, u.max_RR3, u.tm_ra3, u.S3_RA, u.razrvn == 1 ? loaded_red : main_orange);
    magazine(d, u, 142, u.S2_RR, u.max_RR2, u.tm_ra2, u.S2_RA, u.Aktiv_RGA == 1 ? loaded_red : secondary_khaki);
}

void draw_energy_bar(engine::Draw& d, const ob_osn_Un_pex& u) {
    d.sprite(sheets::ui_soldier_bars, 0, u.x, u.y - 150);
    bar(d, u, 142, 136, u.EN * bar_width / 100, energy_blue);
}

}  // namespace holdout

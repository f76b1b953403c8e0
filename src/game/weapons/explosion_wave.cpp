// Explosion waves: their short life and what a monster inside one takes from it.

#include "game/weapons/explosion_wave.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry.h"
#include "engine/world.h"
#include "game/battle/monster.h"

namespace holdout {

namespace {

// A wave lives through this many end-of-frame counts before it is spent unused.
constexpr double live_counts = 3;
// The knock-away push is at most this, px per frame.
constexpr double most_push = 5;

/// Whether a circle touches a rectangle, edges included.
bool circle_touches(double cx, double cy, double r, const engine::Rect& b) {
    const double nx = std::clamp(cx, b.left, b.right), ny = std::clamp(cy, b.top, b.bottom);
    const double dx = cx - nx, dy = cy - ny;
    return dx * dx + dy * dy <= r * r;
}

}  // namespace

void vzriv_Volna_r150::create() {
    collide_with<ob_Vrag_A>();
    set_radius(radius_class);
}

void vzriv_Volna_r150::set_radius(double r) {
    radius = r;
    box = engine::Rect{-r, -r, r, r};
}

void vzriv_Volna_r150::end_step() {
    if (Activ_D == 2) {
        destroy();
        return;
    }
    tm_dlt += 1;
    if (tm_dlt > live_counts) Activ_D = 2;
}

void vzriv_Volna_r150::on_collision(engine::Instance& other) {
    auto& m = static_cast<ob_Vrag_A&>(other);
    if (!circle_touches(x, y, radius, m.bbox())) return;
    hit(m);
}

void vzriv_Volna_r150::hit(ob_Vrag_A& m) {
    if (AT > 0) {
        if (Akt_Otd == 1) {
            // A monster at 0 health (still alive) or below (dying) takes the full push.
            const double k = m.HP_V <= 0 ? most_push : std::min(most_push, world().random().random(AT * 100 / m.HP_V));
            const double dir = engine::point_direction(x, y, m.x, m.y);
            (dir > 90 && dir < 270 ? m.otletai_B : m.otletai_A) += k;
        }
        m.HP_V -= AT;
        if (m.aktiv_AGR == 0) m.tm_agress -= std::ceil(AT / 2);
    }
    Activ_D = 2;
    if (OTdcha > 0) m.OTdcha += OTdcha;
    if (ELectr > 0) m.ElekOT += ELectr;
    if (Kislot > 0) m.Kislot += Kislot;
}

vzriv_Volna_r150& make_wave(engine::World& w, double x, double y, int radius, const WaveLoad& load) {
    vzriv_Volna_r150* v = nullptr;
    switch (radius) {
        case 60:
            v = &w.create<vzriv_Volna_r60>(x, y);
            break;
        case 120:
            v = &w.create<vzriv_Volna_r120>(x, y);
            break;
        case 300:
            v = &w.create<vzriv_Volna_r300>(x, y);
            break;
        default:
            v = &w.create<vzriv_Volna_r150>(x, y);
            break;
    }
    v->AT = load.AT;
    v->OTdcha = load.OTdcha;
    v->ELectr = load.ELectr;
    v->Kislot = load.Kislot;
    v->Akt_Otd = load.Akt_Otd;
    return *v;
}

}  // namespace holdout

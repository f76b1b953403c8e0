// Splinters of explosive ammunition: purely for the eye.
#include <cmath>

#include <assets/sheet_ids.h>

#include "engine/draw_list.h"
#include "engine/geometry.h"
#include "engine/world.h"
#include "game/weapons/bullet.h"

namespace holdout {

// Throws up to five fading splinter pictures, in a narrow spray or a full ring. make_splinters
// sets heading and dlst once a splinter exists, its first step turns the heading into motion, and
// later steps fade it until it is destroyed.
void ob_pyli_drob::create() {
    ob_pyli_Osn::create();
    engine::Random& rnd = world().random();
    SK_Pyli = 30 + static_cast<double>(rnd.irandom_range(1, 20));
    prozr = 75 - static_cast<double>(rnd.irandom_range(1, 25));
    eff_pl = 10 + static_cast<double>(rnd.irandom_range(1, 40));
}

void ob_pyli_drob::step() {
    if (Start_pyli == 0) {
        Start_pyli = 1;
        direction = Dir;
        speed = SK_Pyli;
        return;
    }
    if (prozr <= 10) return world().destroy(*this);
    // A larger dlst fades more slowly: with eff_pl 20 and dlst 100 each step takes 2, so prozr 70
    // reaches 10 after 30 steps. The fallback to 1 avoids a division by zero.
    prozr -= std::ceil(10 * eff_pl / (dlst > 0 ? dlst : 1));
}

void ob_pyli_drob::draw(engine::Draw& d) {
    if (Start_pyli == 0) return;
    d.sprite(sheets::ris_pyli_drob, all_round == 1 ? 1 : 0, x, y, 1, 1, direction, engine::Color::white(), prozr / 100);
}

void make_splinters(engine::World& w, double x, double y, double heading, bool all_round) {
    engine::Random& rnd = w.random();
    for (int i = 0; i < 5; ++i) {
        // Tested before each splinter, so a burst can stop partway at the cap.
        if (w.count<ob_pyli_drob>() >= ob_pyli_drob::most_at_once) return;
        auto& s = w.create<ob_pyli_drob>(x, y);
        s.all_round = all_round ? 1 : 0;
        if (all_round) {
            s.Dir = std::ceil(rnd.random(360));
            s.dlst = std::ceil(25 + rnd.random(75));
        } else {
            s.Dir = heading + 15 - rnd.random(30);
            s.dlst = std::ceil(80 + rnd.random(60));
        }
    }
}

}  // namespace holdout

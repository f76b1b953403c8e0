/*
 * Runs and draws a building that repeats an order, with a CycleRecipe row supplying what differs
 * between types. Each step counts time down, hands over due units, and only then handles a cycle
 * that has run out, a stop or a demolition. The units left, rz_rs, tie these together: handing
 * over and refunding both lower it, so no unit is paid out twice.
 */
#include "game/shelter/cycle_building.h"

#include <cmath>
#include <span>

#include <assets/sheet_ids.h>

#include "engine/world.h"
#include "game/shelter/light.h"
#include "game/shelter/production_timer.h"
#include "game/shelter/structure_registry.h"

namespace holdout {

namespace {

constexpr double check_period = 30;    ///< steps between delivery checks, less one
constexpr double heartbeat_limit = 5;  ///< steps without work before the order stops
constexpr double icon_scale = 0.75;    ///< a stock icon beside a plate, about the plate's height

// Rows past item_count hold null stock pointers that must not be followed, so the loops over the
// items go through this span.
std::span<const CycleItem> items_of(const CycleRecipe& r) {
    return {r.items.data(), std::size_t(r.item_count)};
}

bool inputs_in_stock(const ob_sistem& s, const ob_osn_str& b, const CycleRecipe& r) {
    return s.*r.input_1 >= b.cena_sis_1 && (!r.input_2 || s.*r.input_2 >= b.cena_sis_2);
}

// Needs the items already copied from the template. With proiz_mt at 20 and item 6 on order the
// factor is 1.2; a proiz_lD of 10 with item 1 on order then replaces it with 1.1.
void set_speed_factor(const ob_sistem& s, ob_osn_str& b) {
    // Each bonus that applies replaces the one before, so the last wins.
    b.dop_spd = 1;
    const auto bonus = [&](double percent, int item) {
        if (percent > 0 && b.items[item].rz_rs > 0) b.dop_spd = 1 + percent / 100;
    };
    bonus(s.proiz_mt, 6);
    bonus(s.proiz_lD, 1);
    bonus(s.proiz_sD, 2);
    bonus(s.proiz_tD, 3);
}

/// Takes the inputs and copies the template, when the stock holds them.
bool start_cycle(ob_sistem& s, ob_osn_str& b, const CycleRecipe& r) {
    // Both stocks are tested before either is touched, so a shortage takes nothing.
    if (!inputs_in_stock(s, b, r)) return false;
    s.*r.input_1 -= b.cena_sis_1;
    if (r.input_2) s.*r.input_2 -= b.cena_sis_2;
    b.items = b.ckl.items;
    b.max_lstr = b.ckl.max_lstr;
    b.ultra_tm = b.ckl.ultra_tm;
    if (r.speed_bonuses) set_speed_factor(s, b);
    return true;
}

void count_down(const engine::World& w, ob_osn_str& b, const CycleRecipe& r, double speed) {
    if (r.clock == CycleClock::worker) return;
    if (r.clock == CycleClock::lit_shelter) {
        // A scene with no light controller counts as lit.
        const ob_sis_Svet* light = w.first<ob_sis_Svet>();
        if (light && !light->lit()) return;
    }
    b.max_lstr -= speed;
}

/// The k-th of n units comes once a little more than k/n of the order has passed.
void delivery_check(ob_sistem& s, ob_osn_str& b, const CycleRecipe& r) {
    if (b.tm_kontr_sek >= 1) {
        b.tm_kontr_sek -= 1;
    } else {
        b.tm_kontr_sek = check_period;
        if (b.max_lstr > 0 || b.vrem_b > 0) {
            const double left = b.time_left();
            for (const CycleItem& it : items_of(r)) {
                OrderItem& item = b.items[it.item];
                if (!(item.rz_rs > 0)) continue;
                // Later rows overwrite this, so with several items unfinished the icon is that of
                // the last in recipe order.
                b.sozdaim = it.icon;
                if (!r.hand_over_on_check || !(item.max_rzrs > 0)) continue;
                // With ultra_tm 3000 and max_rzrs 3, units go at under 2000 and under 1000 left;
                // the last one's threshold is 0, which leaves it to hand_over_rest. A check hands
                // over at most one unit per item.
                if (left < b.ultra_tm / item.max_rzrs * (item.rz_rs - 1)) {
                    s.*it.stock += 1;
                    item.rz_rs -= 1;
                }
            }
        }
    }
    // Makes the next step check at once, so a new cycle shows its own product without waiting out
    // the period.
    if (b.max_lstr < 1) b.tm_kontr_sek = 0;
}

void hand_over_rest(ob_sistem& s, ob_osn_str& b, const CycleRecipe& r) {
    for (const CycleItem& it : items_of(r)) {
        s.*it.stock += b.items[it.item].rz_rs;
        b.items[it.item].rz_rs = 0;
    }
}

void refund(ob_sistem& s, ob_osn_str& b, const CycleRecipe& r) {
    for (const CycleItem& it : items_of(r)) {
        OrderItem& item = b.items[it.item];
        // A row with no refund stock gives nothing back, yet its units are still cleared. By item
        // price, 3 units at 0.5 give ceil(1.5) = 2.
        if (it.refund)
            s.*it.refund +=
                r.refund_by_item_price ? std::ceil(item.dr_cena_rz * item.rz_rs) : b.cena_sis_1 * item.rz_rs;
        item.rz_rs = 0;
    }
}

void end_cycle(ob_sistem& s, ob_osn_str& b, const CycleRecipe& r) {
    hand_over_rest(s, b, r);
    if (!start_cycle(s, b, r)) b.go_idle();
}

void heartbeat(ob_osn_str& b) {
    if (!(b.stop_proizv > 0)) return;
    // Counting from 1, the fifth step reaches 6 and asks for the stop; 0 means no count is
    // running.
    b.stop_proizv += 1;
    if (b.stop_proizv > heartbeat_limit) {
        b.stop_proizv = 0;
        b.maps_exit = 1;
    }
}

void demolish_if_asked(engine::World& w, ob_sistem& s, ob_osn_str& b, const CycleRecipe& r) {
    if (b.Destroi_bilding != 2) return;
    skr_destr_svld(w, b);
    refund(s, b, r);
    b.destroy();
}

}  // namespace

void step_cycle_building(ob_osn_str& b, const CycleRecipe& r) {
    engine::World& w = b.world();
    ob_sistem& s = sistem(w);
    if (b.active() && b.nnauki > 0) {
        if (b.start_cikl == 1) {
            start_cycle(s, b, r);
            b.start_cikl = 0;
        }
        count_down(w, b, r, s.x_klass_speed);
        carry_and_borrow(b);
        delivery_check(s, b, r);
        // A cycle that runs out with a stop pending is left to the refund below.
        if (run_out(b) && b.maps_exit != 1) end_cycle(s, b, r);
        if (r.heartbeat && b.nnauki > 0) heartbeat(b);
        if (b.maps_exit == 1 && b.nnauki > 0) {
            refund(s, b, r);
            b.maps_exit = 0;
            b.go_idle();
        }
    }
    // Outside the block above, so an idle or inactive building can be demolished too.
    demolish_if_asked(w, s, b, r);
}

void draw_cycle_building(engine::Draw& d, ob_osn_str& b, const CycleRecipe& r) {
    if (!b.active()) return;
    const BuildingLabel label(d);  // the icons stand on the plates, in front with them
    if (b.nnauki > 0) {
        b.draw_timer(d, 11);
        // the product being made, on the timer's plate left of its figures
        d.sprite(sheets::r_zn_res, b.sozdaim, b.x - 40, b.y - 170, icon_scale, icon_scale, 0, engine::Color::white(),
                 0.8);
    } else if (r.idle_plate_dx != 0) {
        // A recipe with idle_plate_dx 0, such as the workbench's, shows no plate while idle.
        b.draw_count(d, r.idle_plate_dx, 182, sistem(b.world()).*r.input_1);
        d.sprite(sheets::r_zn_res, r.idle_icon, b.x + r.idle_icon_dx, b.y - 170, icon_scale, icon_scale);
    }
}

engine::SheetId str_kyhnia::picture() const {
    return sheets::rstr_kyhnia;
}
engine::SheetId str_teplic::picture() const {
    return sheets::rstr_teplic;
}
engine::SheetId str_filtri::picture() const {
    return sheets::rstr_filtri;
}
engine::SheetId str_verstak::picture() const {
    return sheets::rstr_verstak;
}

}  // namespace holdout

/*
 * Runs the two-part garage and its upgrade menu. The menu opens only when both halves are built
 * and no job is running; a tap on a card pays its price, starts the job on the left half and sends
 * the soldier to work. Work calls then wear down the time left, and the left half's step() notices
 * when it is used up, writes the upgrade into apg_A and flags the cars to reload. The right half
 * holds no job state; it only has to stand.
 */
#include "game/machines/garage.h"

#include <string>

#include <fmt/format.h>

#include <assets/font_ids.h>
#include <assets/sheet_ids.h>

#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/core/codes.h"
#include "game/core/sistem.h"
#include "game/machines/battle_car.h"
#include "game/shelter/production_timer.h"
#include "game/soldiers/cancel_buttons.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_states.h"

namespace holdout {

namespace {

constexpr engine::Color amber = engine::Color::hex(0xeea62d);
constexpr engine::Color ink = engine::Color::hex(0x0e141b);
constexpr engine::Color paper = engine::Color::hex(0xf2efe6);
// The columns serve upgrades 1-4 in the top row and the four gun B choices in the gun row.
constexpr double top_row = 260, gun_row = 560;
constexpr std::array<double, 4> columns{300, 600, 900, 1200};
constexpr double first_gun_card = 80, first_gun_b_card = 81;
/// The gun pictures of the gun cards, in the vehicle gun sheet: the first machine gun, then
/// shotgun, crossbow, flamethrower and rocket launcher.
constexpr double gun_picture_first = 0, gun_b_picture_first = 10;

// Answers from the first half of this type whose Miss_str is 0; later ones are not looked at.
bool half_built(const engine::World& w, StructureType type) {
    for (const ob_osn_str& b : w.each<ob_osn_str>())
        if (b.nom_str == num(type) && b.Miss_str == 0) return b.active();
    return false;
}

bool half_exists(const engine::World& w, StructureType type) {
    for (const ob_osn_str& b : w.each<ob_osn_str>())
        if (b.nom_str == num(type) && b.Miss_str == 0) return true;
    return false;
}

}  // namespace

const GarageJob* garage_job(double code) {
    for (const GarageJob& job : garage_jobs)
        if (job.code == code) return &job;
    return nullptr;
}

// ---------------------------------------------------------------------------- the halves

void str_Avto_L::create() {
    // The base runs first so that the values set here are the ones that stay.
    ob_osn_str::create();
    nom_str = num(StructureType::garage_left);
    str_cifri = nom_str;
    tm_str = build_amount;
}

engine::SheetId str_Avto_L::picture() const {
    return sheets::rstr_avto_l;
}

void str_Avto_L::step() {
    ob_osn_str::step();
    // The base step may have ended this instance, so that is checked before the job is touched.
    if (!alive() || !busy()) return;
    run_job();
}

void str_Avto_L::start_job(const GarageJob& job) {
    nnauki = job.code;
    max_lstr = job.frames;
    vrem_b = 0;
}

// Splits the time left into whole minutes in vrem_b and a remainder in max_lstr, without changing
// the total. One minute moves per frame, so a job of three and a half minutes takes three frames
// to show as 3 and a half.
void str_Avto_L::run_job() {
    if (max_lstr > frames_per_minute) {
        vrem_b += 1;
        max_lstr -= frames_per_minute;
    }
    // Borrows a minute when work has used up the remainder. Work past zero is kept: -3 becomes a
    // full minute less 3.
    if (vrem_b > 0 && max_lstr <= 0) {
        vrem_b -= 1;
        max_lstr += frames_per_minute;
    }
    // Less than one frame left counts as done, but only once no minutes remain.
    if (max_lstr < 1 && vrem_b == 0) finish_job();
}

void str_Avto_L::finish_job() {
    // The level is assigned from the table, not added, so it must be the level that follows the
    // one the menu offered the card for.
    if (const GarageJob* job = garage_job(nnauki)) sistem(world()).apg_A[job->upgrade] = job->level;
    nnauki = 0;
    knop_kntr = 0;
    max_lstr = 0;
    // Cars take in the new upgrade only when they next load their figures.
    for (ob_Car_Osn& car : world().each<ob_Car_Osn>()) car.load_car = 1;
}

void str_Avto_L::draw(engine::Draw& d) {
    if (site()) {
        ob_osn_str::draw(d);
        return;
    }
    // The garage has no research level of its own: always its first picture.
    d.sprite(picture(), 0, x, y - 15);
    if (!busy()) return;
    d.sprite(sheets::r_garage_label, 0, x + 100, y - 170, 1, 1, 0, engine::Color::white(), 0.75);
    engine::TextStyle st;
    st.font = fonts::small;
    st.halign = engine::HAlign::center;
    st.color = ink;
    d.text(x + 101, y - 182, timer_text(vrem_b, max_lstr), st);
}

void str_Avto_R::create() {
    ob_osn_str::create();
    nom_str = num(StructureType::garage_right);
    str_cifri = nom_str;
    tm_str = str_Avto_L::build_amount;
}

engine::SheetId str_Avto_R::picture() const {
    return sheets::rstr_avto_r;
}

str_Avto_L* garage_left(engine::World& world) {
    for (str_Avto_L& g : world.each<str_Avto_L>())
        if (g.Miss_str == 0) return &g;
    return nullptr;
}

// Any busy left half closes the menu, which keeps the garage to one job at a time.
bool garage_menu_available(const engine::World& w) {
    if (!half_exists(w, StructureType::garage_left) || !half_exists(w, StructureType::garage_right)) return false;
    if (!half_built(w, StructureType::garage_left) || !half_built(w, StructureType::garage_right)) return false;
    for (const str_Avto_L& g : w.each<str_Avto_L>())
        if (g.busy()) return false;
    return true;
}

// Each call takes off one worker's share, so several workers shorten the job together. False means
// there is no job to work on, and nothing is changed.
bool work_at_garage(engine::World& world) {
    str_Avto_L* left = garage_left(world);
    if (!left || !left->busy()) return false;
    left->max_lstr -= sistem(world).x_klass_speed;
    return true;
}

// ---------------------------------------------------------------------------- the menu

void ob_k_garage::step() {
    // Prices are read from the job again on each step, and act() and the price strip both use
    // these fields.
    if (const GarageJob* job = garage_job(knop_kntr)) {
        res_1 = res_2 = 0;
        res_3 = job->details;
        res_4 = job->intricate;
    }
    if (knop_kntr == garage_gun_hint) blokklika = num(CardLock::hint);
    // Done before the base step, so the depth and tap box are in place when it runs. The active
    // soldier is remembered now because act() needs him later.
    if (start_mn == num(CardEntry::created)) {
        depth = dimmed_panel_card_depth;
        box = engine::Rect{-half_w, -half_h, half_w, half_h};
        if (const ob_sis_boi* battle = world().first<ob_sis_boi>()) soldier = battle->aktiv_id;
    }
    // The menu works without a selected soldier: the one who came to the garage was deselected
    // by his order. Only the hint takes no tap.
    if (blokklika != num(CardLock::normal)) Aktiv_Klik = 0;
    // Past the construction card's own set-up: the prices above are the job's, not a structure's.
    MenuCard<ob_k_str, ob_knop_2>::step();  // NOLINT(bugprone-parent-virtual-call)
}

bool ob_k_garage::act() {
    const GarageJob* job = garage_job(knop_kntr);
    str_Avto_L* left = garage_left(world());
    // Checked again at the tap, since the garage may have become busy or gone after the card
    // opened. Up to the payment below, a refusal changes nothing but the cue.
    if (!job || !left || left->busy()) return false;
    ob_sistem& s = sistem(world());
    if (s.rs_mt1 < res_3 || s.rs_mt2 < res_4) {
        request_interface_cue(world(), true);
        return false;
    }
    // May be null when nobody was selected; the job is then bought without a voice or a worker.
    ob_osn_Un_pex* worker = soldier.get();
    if (worker) request_build_voice(*worker);
    s.rs_mt1 -= res_3;
    s.rs_mt2 -= res_4;
    left->start_job(*job);
    // Closes every card of this tap layer, this one included, so a second job cannot be bought
    // from the same menu.
    for (ob_knop_2& card : world().each<ob_knop_2>()) card.Aktiv_D = 2;
    // Whoever bought the job, standing at the garage, starts on it at once.
    if (worker) send_soldier_to_work(*worker);
    return true;
}

void ob_k_garage::draw_card(engine::Draw& d, double x, double y, double alpha) {
    // Text waits until the card has fully slid in and goes as soon as it starts to close; only the
    // plate and picture use alpha.
    const bool ready = fully_in() && Aktiv_D == 0;
    engine::TextStyle name;
    name.font = fonts::small_bold;
    name.halign = engine::HAlign::center;
    name.color = amber;
    name.box_width = 2 * half_w - 20;
    name.box_height = 60;
    if (knop_kntr == garage_gun_hint) {
        draw_card_plate(d, {x - 2 * half_w, y - 60, x + 2 * half_w, y + 40}, CardLook::locked, alpha);
        if (!ready) return;
        name.box_width = 4 * half_w - 40;
        d.text(x, y - 30, trc("garage", "research a fixed machine gun in the command center"), name);
        return;
    }
    const GarageJob* job = garage_job(knop_kntr);
    if (!job) return;
    draw_card_plate(d, {x - half_w, y - half_h, x + half_w, y + half_h}, CardLook::normal, alpha);
    const engine::Point at = picture_place(x, y);
    if (job->upgrade == 5) {
        // Code 80 shows frame 0, and codes 81-84 show frames 10-13.
        const double frame =
            job->code == first_gun_card ? gun_picture_first : gun_b_picture_first + (job->code - first_gun_b_card);
        d.sprite(sheets::r_car_gun, frame, at.x - 20, at.y + 20, 2, 2, 0, engine::Color::white(), alpha);
    } else {
        d.sprite(sheets::r_garage_apg, job->upgrade - 1, at.x, at.y + 15, 1.3, 1.3, 0, engine::Color::white(), alpha);
    }
    if (!ready) return;
    d.text(x, y - half_h + 12, trc("garage", job->text), name);
    engine::TextStyle price;
    price.font = fonts::small_bold;
    price.halign = engine::HAlign::center;
    price.color = paper;
    price.box_width = 2 * half_w - 20;  // one line on the price strip, shrunk in a long language
    price.box_height = 24;
    // The format string is translated at run time, so it cannot be checked at compile time and
    // needs fmt::runtime. The cast prints the price without decimals.
    std::string cost = fmt::format(fmt::runtime(tr("{} details")), static_cast<long long>(res_3));
    if (res_4 > 0)
        cost += "   " +
                // TRANSLATORS: the second price on a garage card's narrow price strip; shorten it if need be
                fmt::format(fmt::runtime(trc("price strip", "{} intricate details")), static_cast<long long>(res_4));
    d.rect({x - half_w + 8, y + half_h - 38, x + half_w - 8, y + half_h - 8}, ink, alpha * 0.8);
    d.text(x, y + half_h - 34, cost, price);
}

// On false the soldier is left untouched, so the caller can go on with him; on true he is marked
// arrived with his work flag off.
bool open_garage_menu(engine::World& w, ob_osn_Un_pex& soldier) {
    if (!garage_menu_available(w)) return false;
    soldier.Cik_Ak = soldier_state::arrived;
    soldier.rabota = 0;
    const ob_sistem& s = sistem(w);
    // The next level of each upgrade: its level-1 card at level 0, level-2 card at level 1.
    for (int upgrade = 1; upgrade <= 4; ++upgrade) {
        const double level = s.apg_A[upgrade];
        if (level >= 2) continue;
        // Two codes per upgrade, starting at 71: upgrade 3 at level 1 gives 71 + 4 + 1 = 76. At
        // level 2 the upgrade is complete and its column stays empty.
        const double code = 71 + 2 * (upgrade - 1) + level;
        open_card<ob_k_garage>(w, columns[upgrade - 1], top_row, code);
    }
    // Without zsr_pltr the row holds only the hint card. With it, level 0 offers the first gun,
    // level 1 the four gun B choices, and any other level nothing.
    if (s.zsr_pltr > 0) {
        if (s.apg_A[5] == 0) open_card<ob_k_garage>(w, columns[0], gun_row, first_gun_card);
        if (s.apg_A[5] == 1)
            for (int k = 0; k < 4; ++k) open_card<ob_k_garage>(w, columns[k], gun_row, first_gun_b_card + k);
    } else {
        open_card<ob_k_garage>(w, 800, gun_row, garage_gun_hint);
    }
    open_cancel_k2(w, 1500, 835, true);
    return true;
}

}  // namespace holdout

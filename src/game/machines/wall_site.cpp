// The wall site's completions and its drawing. A completion puts up or changes what stands at
// the wall spot and adds the matching part to the site's structure registry code, so a resumed
// battle can rebuild the defence as it stood.

#include "game/machines/wall_site.h"

#include <cmath>
#include <string>

#include <assets/font_ids.h>
#include <assets/sheet_ids.h>

#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/core/sistem.h"
#include "game/machines/turret.h"
#include "game/machines/wall.h"
#include "game/shelter/structure_registry.h"

namespace holdout {

namespace {

using U = WallUpgrade;

// Registry code parts of a wall.
constexpr double reinforcement_part = 200, metal_part = 100, armour_part = 100, pike_part = 1;
constexpr double kit_part = 10000;   ///< per turret kit level
constexpr double fallen_cue = 5125;  ///< `Klass_4`: the fallen wall has come to rest
constexpr double fall_end = 90;      ///< the fall animation's last value
constexpr double repair_work = 20, pike_work = 12, upgrade_work = 30;

/// The fallen wall's cue is heard within 900 across and 500 up or down of the view's centre,
/// however wide or zoomed the view.
bool heard_landing(const engine::World& w, double x, double y) {
    const engine::Rect v = w.camera().view();
    // Both bounds are strict: with the view's centre at x = 900, a wall site at 1799 is heard and
    // one at 1800 is not.
    return std::abs(x - (v.left + v.right) / 2) < 900 && std::abs(y - (v.top + v.bottom) / 2) < 500;
}

}  // namespace

double wooden_wall_strength(const ob_sistem& s) {
    return 100 + 25 * s.zsr_dryk;
}
// The metal wall builds on the wooden sum: zsr_dryk 2 and zsr_mtyk 1 give 100 + 50 + 150 + 50 =
// 350.
double metal_wall_strength(const ob_sistem& s) {
    return 100 + 25 * s.zsr_dryk + 150 + 50 * s.zsr_mtyk;
}
double reinforcement_armour(const ob_sistem& s) {
    return 10 + 2 * s.zsr_drdv;
}
// Includes the reinforcement's share, so it replaces that figure and is not added to it. With
// zsr_drdv 2 and zsr_mtdv 1 it is 10 + 4 + 20 + 4 = 38 percent, and a blow of 100 costs the wall
// 62.
double armoured_wall_armour(const ob_sistem& s) {
    return 10 + 2 * s.zsr_drdv + 20 + 4 * s.zsr_mtdv;
}

double wall_upgrade_work(double card) {
    return card == static_cast<int>(U::pike_heads) ? pike_work : upgrade_work;
}

// Sets the values common to both sides. WallSite::create runs this first and then replaces
// str_cifri with 31 or 1031 and tm_str with 60, so the order of the two matters.
void ob_osn_obr::create() {
    ob_osn_str::create();
    nom_str = static_cast<int>(StructureType::wall);
    str_cifri = nom_str;
    tm_str = 35;
    depth = -9;
    box = engine::Rect{-40, -120, 40, 0};
}

engine::SheetId ob_osn_obr::picture() const {
    return sheets::rstr_stena;
}

// Looks for the wall by place, at the point of its foot, and keeps no pointer: a wall destroys
// itself when it falls, and a stored pointer could outlive it. Callers must expect null.
str_Ten_stena* ob_osn_obr::wall() const {
    const double wx = x + smsh_ob;
    for (str_Ten_stena* w : world().all_in_rect<str_Ten_stena>({wx, y, wx, y})) return w;
    return nullptr;
}

ob_TyrOsn* ob_osn_obr::turret() const {
    for (ob_TyrOsn* t : world().all_in_rect<ob_TyrOsn>({x, y - 1, x, y - 1})) return t;
    return nullptr;
}

// Called from the wall's fall() before the wall destroys itself. The put-aside test reads remont,
// so it must run before remont becomes 1. The first wall has card 0 and is therefore not put
// aside.
void ob_osn_obr::start_repair(double max_hp, double armour) {
    // An upgrade that was being built when the wall fell is built again after the repair:
    // it was paid for, and its card is no longer offered.
    if (site() && remont == 0 && apgr_krstr != 0) apgr_otlozh = apgr_krstr;
    remont = 1;
    tm_zbr = 0;
    Aktiv_A = 0;
    max_hp_stX = max_hp;
    bron_stenX = armour;
    tm_str = repair_work;
    prc_str = 0;
}

// The card stays in apgr_krstr until the work is done, when on_completed reads it to choose what
// to build.
void ob_osn_obr::start_upgrade(WallUpgrade card) {
    apgr_krstr = static_cast<int>(card);
    Aktiv_A = 0;
    prc_str = 0;
    tm_str = wall_upgrade_work(apgr_krstr);
}

void ob_osn_obr::on_completed() {
    // The repair is tested first because apgr_krstr may still hold the card that the fall cut
    // short; going by the card here would finish that upgrade in place of the repair.
    if (remont == 1) {
        complete_repair();
        return;
    }
    if (apgr_krstr == static_cast<int>(U::first_wall))
        complete_first_wall();
    else
        complete_upgrade();
}

// The wall gets its own copy of the offset because fall() subtracts it to find the site again: a
// site at x = 500 with offset -85 has its wall at 415, and 415 + 85 leads back to 500. Strength
// starts at the maximum, so a repaired wall comes back whole.
str_Ten_stena& ob_osn_obr::put_up_wall(double strength, double armour) {
    auto& w = world().create<str_Ten_stena>(x + smsh_ob, y);
    w.n_stena = n_stena;
    w.smsh_ob = smsh_ob;
    w.smsh_ob_r = smsh_ob_r;
    w.hp_stena = w.max_hp_st = strength;
    w.bron_sten = armour;
    w.gol_pik = gol_pik;
    return w;
}

void ob_osn_obr::put_up_turret(double kit) {
    auto& t = world().create<ob_TyrOsn>(x, y);
    t.razvor = smsh_ob_r;
    t.modif2 = kit;
}

// The gol_pik test counts each site once in golovi, however often this is called. The flag is set
// even when there is no battle controller to count it.
void ob_osn_obr::fit_pike_heads() {
    if (gol_pik == 0)
        if (ob_sis_boi* boi = world().first<ob_sis_boi>()) boi->golovi += 1;
    gol_pik = 1;
}

// The wall returns with the figures its predecessor handed over, not with ones worked out anew
// from research. Clearing remont sends the next completion to the upgrade branch, and paden_sn = 1
// readies the cue for the next fall.
void ob_osn_obr::complete_repair() {
    put_up_wall(max_hp_stX, bron_stenX);
    remont = 0;
    paden_sn = 1;
    // The put-aside card is cleared before it is started, so it is resumed once; if the wall falls
    // again during that work, start_repair puts it aside anew.
    if (apgr_otlozh != 0) {
        const double card = apgr_otlozh;
        apgr_otlozh = 0;
        start_upgrade(static_cast<WallUpgrade>(static_cast<int>(card)));
    }
}

void ob_osn_obr::complete_first_wall() {
    engine::World& w = world();
    const ob_sistem& s = sistem(w);
    str_stzv = 1;
    str_Ten_stena& wall = put_up_wall(wooden_wall_strength(s), 0);
    // Restores the grade in one go, with the same registry sum as the single upgrades would give.
    // Dop_apgreid 3 means 2 grades: reinforcement armour, metal strength, picture frame 2 higher
    // and 200 + 100 = 300; Dop_apgreid 4 gives 200 + 200 = 400.
    if (Dop_apgreid >= 2 && Dop_apgreid <= 4) {
        const double grades = Dop_apgreid - 1;  // 1, 2 or 3 upgrades done
        wall.bron_sten = Dop_apgreid == 4 ? armoured_wall_armour(s) : reinforcement_armour(s);
        if (Dop_apgreid >= 3) {
            wall.hp_stena = wall.max_hp_st = metal_wall_strength(s);
            apgr_stena = 2;
        }
        apgr_sbron = Dop_apgreid == 4 ? 2 : 1;
        n_stena += grades;
        wall.n_stena = n_stena;
        skr_apgr_lov_sis(w, *this, reinforcement_part + (grades - 1) * metal_part);
    }
    // The wall was put up before gol_pik was set on the site, so it copied 0 and has to be told
    // separately.
    if (apg_tip3 == 1) {
        fit_pike_heads();
        wall.gol_pik = 1;
        apgr_golov = 1;
        skr_apgr_lov_sis(w, *this, pike_part);
    }
    if (Ultr_apgreid > 0) {
        put_up_turret(Ultr_apgreid);
        apgr_pylem = Ultr_apgreid == 1 ? 1 : 2;
        skr_apgr_lov_sis(w, *this, Ultr_apgreid * kit_part);
    }
}

// Changes the standing wall in place with the research levels as they are at completion. Without a
// wall, the three body upgrades return before touching the grade or the registry code.
void ob_osn_obr::complete_upgrade() {
    engine::World& w = world();
    const ob_sistem& s = sistem(w);
    str_Ten_stena* stands = wall();
    const auto card = static_cast<U>(static_cast<int>(apgr_krstr));
    switch (card) {
        case U::reinforcement:
            if (!stands) return;
            stands->bron_sten = reinforcement_armour(s);
            // The site's own grade is raised first and then copied to the wall; the site's copy is
            // what a later repair puts back.
            stands->n_stena = n_stena += 1;
            skr_apgr_lov_sis(w, *this, reinforcement_part);
            return;
        case U::metal:
            if (!stands) return;
            stands->hp_stena = stands->max_hp_st = metal_wall_strength(s);
            stands->n_stena = n_stena += 1;
            skr_apgr_lov_sis(w, *this, metal_part);
            return;
        case U::armour:
            if (!stands) return;
            stands->bron_sten = armoured_wall_armour(s);
            stands->n_stena = n_stena += 1;
            skr_apgr_lov_sis(w, *this, armour_part);
            return;
        case U::pike_heads:
            // Runs before the wall check, so a wall put up later takes the heads from the site's
            // flag.
            fit_pike_heads();
            if (!stands) return;
            stands->gol_pik = 1;
            skr_apgr_lov_sis(w, *this, pike_part);
            return;
        case U::machine_gun:
            put_up_turret(1);
            skr_apgr_lov_sis(w, *this, kit_part);
            return;
        case U::shotgun:
        case U::crossbow:
        case U::flamethrower:
        case U::rocket_launcher:
            if (ob_TyrOsn* t = turret()) {
                const double kit = apgr_krstr - static_cast<int>(U::machine_gun) + 1;  // 45 -> 2 ... 48 -> 5
                t->modif2 = kit;
                t->load_car = 1;
                // Only the step from the machine gun's kit 1 is added: a crossbow is 46 - 44 + 1 =
                // kit 3 and adds 20000 to the 10000 already there, the same 30000 that
                // Ultr_apgreid 3 restores.
                skr_apgr_lov_sis(w, *this, (kit - 1) * kit_part);
            }
            return;
        case U::first_wall:
            return;
    }
}

void ob_osn_obr::draw(engine::Draw& d) {
    const double wx = x + smsh_ob;
    // The heads are drawn by the site, not by the wall, so they also show while the wall is down.
    if (gol_pik == 1) d.sprite(sheets::rstr_piki, 0, wx + 7, y - 42, smsh_ob_r, 1);
    if (remont == 1) {
        draw_fall(d);
        ob_osn_str::draw(d);  // the plate and the repair percentage
        return;
    }
    if (!site()) return;  // the standing wall draws itself
    // A wall not yet put up shows as a faint outline behind the stand.
    if (str_stzv == 0) d.sprite(sheets::rstr_stena, 0, wx, y, smsh_ob_r, 1, 0, engine::Color::white(), 0.3);
    ob_osn_str::draw(d);
}

// The counter moves on by 3 with each draw, from the 0 set in start_repair to 90, so the animation
// takes 30 draws. For mirroring 1 the angle runs from -87 to 0. The ruin picture fades out up to
// 57 while the wall picture gains opacity from 33, so both show in between.
void ob_osn_obr::draw_fall(engine::Draw& d) {
    const double wx = x + smsh_ob;
    if (tm_zbr < fall_end) {
        tm_zbr = std::min(fall_end, tm_zbr + 3);
        const double angle = (tm_zbr - fall_end) * smsh_ob_r;
        if (tm_zbr > 30)
            d.sprite(sheets::rstr_stena, n_stena, wx, y, smsh_ob_r, 1, angle, engine::Color::white(), tm_zbr / 100);
        if (tm_zbr < 60)
            d.sprite(sheets::rstr_Zabor_AD, n_stena, wx, y, smsh_ob_r, 1, angle, engine::Color::white(),
                     1 - tm_zbr / 100);
        return;
    }
    // paden_sn stays 1 while the site is too far from the view, so the cue can still come later in
    // the repair, when the view moves near; clearing it keeps the cue to one per fall.
    if (paden_sn == 1 && heard_landing(world(), x, y)) {
        paden_sn = 0;
        if (ob_sistem* s = find_sistem(world())) s->Klass_4 = fallen_cue;
    }
}

}  // namespace holdout

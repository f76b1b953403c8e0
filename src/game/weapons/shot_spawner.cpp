// The soldiers' and machines' ordinary shots.
#include "game/weapons/shot_spawner.h"

#include <assets/sheet_ids.h>

#include <cmath>
#include <numbers>

#include "game/core/sistem.h"
#include "game/weapons/bullet.h"
#include "game/weapons/weapon_record.h"

namespace holdout {

namespace {

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// The battle bonus of the global state for a bullet type, as a factor on its damage.
double damage_factor(const engine::World& w, int type) {
    // Without the global state object there is no bonus to read, so the damage passes unchanged.
    const ob_sistem* s = find_sistem(w);
    if (s == nullptr) return 1;
    double bonus = 0;
    switch (static_cast<BulletType>(type)) {
        case BulletType::ordinary:
        case BulletType::piercing:
        case BulletType::heavy:
            bonus = s->atk_pyli;
            break;
        case BulletType::bolt:
            bonus = s->atk_strl;
            break;
        case BulletType::launcher_grenade:
        case BulletType::rocket:
            bonus = s->atk_vzrv;
            break;
        case BulletType::flame:
            bonus = s->atk_ogon;
            break;
        default:
            break;  // electric bullets take no bonus
    }
    // The bonus is a percentage: 25 gives a factor of 1.25. Zero and negative values give 1, so a
    // bonus can never lower the damage.
    return bonus > 0 ? 1 + bonus / 100 : 1;
}

}  // namespace

// Recoil tilts the forward offset by 0.02 degrees a unit, signed by the facing, so 50 units raise
// it 1 degree either way. Sines are subtracted because y grows downward. With dir_23, otd and dl_y
// at 0, facing 1, eff_x 20 and eff_y 5, the muzzle lies 20 right of the bone and 5 above it.
ShotPoint soldier_muzzle(const SoldierShot& s) {
    const double a = radians(s.dir_23 + s.otd * 0.02 * s.razv);
    const double px = s.xxR23 + s.razv * s.slot.eff_x * std::cos(a);
    double py = s.yyR23 - s.razv * s.slot.eff_x * std::sin(a);
    py -= s.slot.eff_y * std::cos(radians(s.dir_23));  // the side offset, neither mirrored nor recoiled
    return {px, py + s.dl_y};
}

double spread_half_width(double RZ, double dlst, double DA) {
    if (dlst <= 0 || DA <= 0) return 0;  // a target at the muzzle: no spread, and no division by 0
    // The half-width grows as the target nears: with RZ 2 and DA 400 it is 4 degrees at distance
    // 400 and 8 at distance 200.
    return RZ * RZ / (dlst / DA);
}

std::vector<ob_pyli_Osn*> skr_atak_pyli(engine::World& w, const SoldierShot& s, int count, int type) {
    std::vector<ob_pyli_Osn*> made;
    const ShotPoint at = soldier_muzzle(s);
    const double spread = spread_half_width(s.slot.RZ, s.dlst, s.slot.DA);
    const bool secondary = s.ak_org == 2;
    for (int i = 0; i < count; ++i) {
        ob_pyli_Osn* b = make_bullet(w, type, at.x, at.y);
        // A null bullet ends the volley, so the returned list may be shorter than count.
        if (b == nullptr) break;
        b->dlst = s.dlst;
        b->DA_y = s.target_y;
        // Only the below mode is written here; otherwise the bullet keeps the mode it was created
        // with.
        if (s.y < s.target_y + 10) b->ytoDA_y = static_cast<int>(FloorMode::below);
        b->razrvn = s.razrvn;
        // The secondary weapon gets half as much accuracy again, rounded up: 15 becomes 23.
        b->Toch_AT = secondary ? std::ceil(s.slot.TH * 1.5) : s.slot.TH;
        b->AT = s.slot.AT * damage_factor(w, type);
        b->OTdcha = s.slot.VL;
        b->ELectr = s.slot.ST;
        b->krit = s.slot.krit;
        b->Dir = s.Napr_Or + spread - w.random().random(2 * spread);  // each pellet its own heading
        made.push_back(b);
    }
    return made;
}

std::vector<ob_pyli_Osn*> machine_shot(engine::World& w, const MachineShot& g, int count, int type) {
    std::vector<ob_pyli_Osn*> made;
    for (int i = 0; i < count; ++i) {
        ob_pyli_Osn* b = make_bullet(w, type, g.x, g.y);
        if (b == nullptr) break;
        b->dlst = g.dlst;
        b->DA_y = g.target_y;
        b->ytoDA_y = static_cast<int>(g.own_y < g.target_y + 10 ? FloorMode::below : FloorMode::above);
        b->Toch_AT = g.thn;
        b->AT = g.atk;
        b->OTdcha = g.vvl;
        b->ELectr = g.elk;
        b->krit = 100;
        // The rounding is done in tenths of a degree before the division, so raz 30 gives headings
        // within 3 degrees of the aim in steps of 0.1.
        b->Dir = g.Napr_Or + std::ceil(g.raz - w.random().random(2 * g.raz)) / 10;
        made.push_back(b);
    }
    return made;
}

namespace {

// One row per flashing kind: the frames to choose from, and the random part of each figure.
struct FlashRow {
    int kind;
    std::vector<int> frames;
    int flash_base, flash_spread, halo_spread, scale_base, scale_spread;
};

const FlashRow* flash_row(double kind) {
    static const FlashRow rows[] = {
        {1, {1, 2, 3}, 10, 30, 30, 30, 30},     {2, {1, 2, 3, 7, 9}, 10, 40, 30, 40, 40},
        {3, {3, 4, 5, 10}, 20, 40, 30, 50, 50}, {4, {4, 5, 6, 11, 12}, 20, 40, 30, 60, 60},
        {7, {13, 14, 15}, 20, 40, 30, 60, 60},
    };
    // The kind must equal a row's number exactly. The table is static, so the returned pointer
    // stays valid after the call.
    for (const FlashRow& r : rows)
        if (r.kind == kind) return &r;
    return nullptr;
}

}  // namespace

MuzzleFlash skr_eff_atak(double kind, engine::Random& rnd) {
    const FlashRow* r = flash_row(kind);
    if (r == nullptr) return {};
    MuzzleFlash f;
    f.N_eff = r->frames[static_cast<std::size_t>(rnd.irandom(static_cast<long long>(r->frames.size()) - 1))];
    // For kind 1 both opacities reach at most 40 of 75 and the halo scale at most 0.6.
    f.zasvet = r->flash_base + static_cast<double>(rnd.irandom_range(1, r->flash_spread));
    f.zasvet2 = 10 + static_cast<double>(rnd.irandom_range(1, r->halo_spread));
    f.vspich = (r->scale_base + static_cast<double>(rnd.irandom_range(1, r->scale_spread))) / 100;
    return f;
}

void draw_muzzle_flash(engine::Draw& d, MuzzleFlash& f, double x, double y, double angle, double facing,
                       int halo_frame) {
    if (f.N_eff <= 0) return;
    d.sprite(sheets::eff_vistr, f.N_eff - 1, x, y, facing, 1, angle, engine::Color::white(), f.zasvet / 75);
    d.sprite(sheets::eff_vistr2, halo_frame, x, y, f.vspich, f.vspich, 0, engine::Color::white(), f.zasvet2 / 75);
    // Clearing the frame number alone is enough, since the test at the top ignores the other
    // fields while it is 0.
    f.N_eff = 0;
}

}  // namespace holdout

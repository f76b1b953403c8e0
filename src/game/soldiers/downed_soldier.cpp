// The downed soldier's collapse, revival window, turning and ladder fall.

#include "game/soldiers/downed_soldier.h"

#include <assets/sheet_ids.h>

#include <cmath>

#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/battle/ladder.h"
#include "game/battle/monster.h"
#include "game/core/sistem.h"
#include "game/shelter/unique_buildings.h"
#include "game/skeleton/body_on_floor.h"
#include "game/skeleton/shaft_shade.h"
#include "game/skeleton/stance_poses.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_states.h"
#include "game/weapons/bullet.h"

namespace holdout {

namespace {

// A body lying on the floor: about 100 wide, its feet on the floor line.
constexpr engine::Rect body_box{-50, -40, 50, 0};
// The falling and the lying pose: their tween speeds, and the legs' own.
constexpr double falling_speed = 3, lying_speed = 2, lying_speed_gain = 0.75, leg_speed = 5;
constexpr double fade_step = 0.25, faded_below = 20;
constexpr double fall_gain = 0.5, drawn_in_front_above = 15, lit_again_above = 30;
constexpr double cue_landing = 102;
// Below the scene's floor by this much, a falling body has left it.
constexpr double below_scene = 200;
constexpr engine::Color revival_red{237, 71, 71};
// The revival bar hangs where a standing soldier's bars are: its frame is red, not the
// soldiers' orange, or beside a monster bent over the body it reads as a soldier's empty bar.
constexpr int revival_bar_frame = 1;
constexpr engine::Color black{0, 0, 0};

// Bones the lying pose scatters a little (all but the held item and the near upper arm's tool).
constexpr Bone scattered[] = {Bone::torso,     Bone::head,    Bone::r_upper_arm, Bone::r_forearm, Bone::l_upper_arm,
                              Bone::l_forearm, Bone::r_thigh, Bone::r_shin,      Bone::l_thigh,   Bone::l_shin};

void scatter(Skeleton& s, Bone b, engine::Random& rnd) {
    s.sdir[b] = std::ceil(s.sdir[b] + 10 - rnd.random(20));
}

}  // namespace

void ob_Unit_D::create() {
    box = body_box;
    depth = depth_lying;
    ypad = std::ceil(38 + world().random().random(4));
    body.Akt_Anim = 0;  // no pose until the collapse starts
    body_sheets = person_sheets(world().sheets());
    collide_with<ob_osn_Un_pex>();
}

void ob_Unit_D::take_from(const ob_osn_Un_pex& u) {
    sold_N = u.sold_N;
    ultra_delet = u.ultra_delet;
    tip_broni = u.stats.ris_unbr;
    razv = u.razv;
    body.razv = u.razv;
    body.dl_telo = u.body.dl_telo;
    body.dl_ruka = u.body.dl_ruka;
    body.dl_orug = u.body.dl_orug;
    body.dl_noga = u.body.dl_noga;
    body.dl_ogrn = u.body.dl_ogrn;
    body.sdir = u.body.sdir;
    body.dir = u.body.sdir;
    person_joints(body, x, y);
}

void ob_Unit_D::step() {
    if (y_lesn == 1) {
        ultra_delet = static_cast<double>(BodyFate::fading);
        cvet_go = black;
        depth = depth_ladder;
        y_lesn = 2;
    }
    collapse();
    if (body.Akt_Anim == 1) sink_and_tween();
    if (at_rest() && ultra_delet == static_cast<double>(BodyFate::fading)) {
        fade();
        if (!alive()) return;
    }
    if (at_rest() && ultra_delet == static_cast<double>(BodyFate::turning)) {
        turn_into_monster();
        if (!alive()) return;
    }
    if (ultra_delet == static_cast<double>(BodyFate::revivable)) {
        revival_window_step();
        if (!alive()) return;
    }
    if (y_lesn == 2) fall();
}

void ob_Unit_D::collapse() {
    engine::Random& rnd = world().random();
    if (rasch_or == 1 && y_lesn == 0) {
        cntsk_akan = falling_speed;
        depth = depth_collapsing;
        cvet_go = engine::Color::white();
        skr_an_start(body);
        skst_D2(body, cntsk_akan);
        scatter(body, Bone::torso, rnd);
        scatter(body, Bone::head, rnd);
        rasch_or = 2;
    } else if (rasch_or == 2 && y_lesn == 0 && body.Akt_Anim == 0) {
        cntsk_akan = lying_speed;
        skr_an_start(body);
        skst_D2b2(body, cntsk_akan, rnd);
        for (Bone b : scattered) scatter(body, b, rnd);
        rasch_or = 3;
    }
    if (rasch_or == 3) {
        cntsk_akan += lying_speed_gain;
        if (body.Akt_Anim == 0) rasch_or = 0;
    }
}

void ob_Unit_D::sink_and_tween() {
    double& dl_y = body.dl_y;
    const auto toward = [&](double step) { dl_y += dl_y < ypad ? step : -step; };
    if (std::abs(ypad - dl_y) > 1.5) toward(cntsk_akan / 5);
    if (std::abs(ypad - dl_y) > 2.5) toward(cntsk_akan / 2.5);
    if (std::abs(ypad - dl_y) > 0.5) toward(0.5);
    if (std::abs(ypad - dl_y) > 2) toward(1);
    tween_fallen(body, body.sk_anin, leg_speed);
    body.sk_anin = cntsk_akan;
    person_joints(body, x, y);
    // The falling pose gives way to the lying one as soon as the sink has not passed its depth.
    if (rasch_or == 2 && dl_y <= ypad + 0.5) body.Akt_Anim = 0;
}

void ob_Unit_D::fade() {
    rastv -= fade_step;
    if (rastv < faded_below) destroy();
}

void ob_Unit_D::turn_into_monster() {
    tm_voskres += 1;
    if (tm_voskres <= turning_frames) return;
    ob_Vrag_A& m = world().create<obV_MA1>(x, y);
    m.pm_tip_un = 2;
    m.HP_V = 100;
    m.AT_V = 10;
    m.SK_V = 1.8;
    m.BR_V = tip_broni;
    m.mytant = 1;
    m.rost_mnst = 1;
    m.soldat_vstal = 1;
    m.razv = razv;
    m.skel.razv = razv;
    m.skel.dir = body.sdir;
    m.skel.sdir = body.sdir;
    destroy();
}

void ob_Unit_D::revival_window_step() {
    tm_voskres += 1;
    if (voskres_a == 1) {
        revive();
        return;
    }
    if (tm_voskres > revival_window) {
        tm_voskres = 0;
        ultra_delet = static_cast<double>(BodyFate::turning);
    }
}

void ob_Unit_D::on_collision(engine::Instance& /*soldier*/) {
    if (ultra_delet == static_cast<double>(BodyFate::revivable) && voskres_a == 0 && tm_voskres > touch_after)
        voskres_a = 1;
}

void ob_Unit_D::revive() {
    engine::World& w = world();
    ob_Unit_A& u = w.create<ob_Unit_A>(x, y);
    u.sold_N = sold_N;
    const int n = static_cast<int>(sold_N);
    if (ob_sistem* s = find_sistem(w); s && n >= 1 && n <= 8) {
        s->S[n].id_sold = engine::Handle<ob_osn_Un_pex>(&u);
        s->S[n].aktiv = 1;
    }
    u.ultra_delet = 1;
    u.stats.ris_unbr = tip_broni;
    u.body.dl_telo = body.dl_telo;
    u.body.dl_ruka = body.dl_ruka;
    u.body.dl_orug = body.dl_orug;
    u.body.dl_noga = body.dl_noga;
    u.body.dl_ogrn = body.dl_ogrn;
    u.rabota = 0;
    u.Cik_Ak = soldier_state::arrived;
    if (w.exists<str_sklad>()) u.poisk_sh = 11;
    u.razv = razv;
    u.body.dir = body.sdir;
    u.body.sdir = body.sdir;
    destroy();
}

void ob_Unit_D::fall() {
    engine::World& w = world();
    const double from = y;
    y += spad_les;
    spad_les += fall_gain;
    if (spad_les > drawn_in_front_above) depth = depth_collapsing;
    if (spad_les > lit_again_above) cvet_go = engine::Color::white();
    // The feet's whole drop this frame is tested, so a fast fall cannot pass a landing.
    bool landed = w.on_segment<ob_obm_verx>(x, from, x, y) != nullptr;
    // A ladder piece spans its shaft, the point of death included: the body comes to rest on
    // the floor at the piece's foot, not in mid-air where he let go.
    for (const ob_osn_lesn* piece : w.all_in_rect<ob_osn_lesn>({x, from, x, y})) {
        if (landed || from > piece->floor_y() || y < piece->floor_y()) continue;
        y = piece->floor_y();
        landed = true;
    }
    if (landed) {
        if (inside_sound_box(w, x, y))
            if (ob_sistem* s = find_sistem(w)) s->Klass_5B = cue_landing;
        y_lesn = 0;
        return;
    }
    if (y > w.scene().height + below_scene) destroy();
}

void ob_Unit_D::draw(engine::Draw& d) {
    PersonLook look;
    look.frame = tip_broni;
    look.tint = drawn_tint(cvet_go, y_lesn == 2);
    look.alpha = rastv / 100;
    look.lift = 0;
    // On the ground the body rests on the floor line; falling down a shaft it is drawn as it is.
    if (y_lesn == 0)
        draw_on_floor(d, y, [&] { draw_person(d, body, body_sheets, look); });
    else
        draw_person(d, body, body_sheets, look);
    if (ultra_delet != static_cast<double>(BodyFate::revivable) || tm_voskres <= 0) return;
    const double left = x - x_tsb;
    d.rect({left, y - y_tab, left + 2 * x_tsb * tm_voskres / revival_window, y - y_tab + 6}, revival_red);
    d.sprite(sheets::ris_tab_RR, revival_bar_frame, x, y - y_tab);
}

void ob_Unit_D::hash_state(std::uint64_t& hash) const {
    WithFields::hash_state(hash);
    hash_skeleton(hash, body);
}

}  // namespace holdout

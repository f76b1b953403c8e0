// The special rounds: their launch, flight, contacts, blasts and drawing, and the special shot
// that fires them.

#include "game/weapons/special_rounds.h"

#include <assets/sheet_ids.h>

#include <cmath>

#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/battle/monster.h"
#include "game/core/sistem.h"
#include "game/weapons/explosion_wave.h"
#include "game/weapons/particle_bursts.h"
#include "game/weapons/shot_spawner.h"

namespace holdout {

namespace {

/// How each round flies: start speed, gain a flight frame and the speed it stops gaining at.
struct Flight {
    double start, gain, cap;
};

// The speed is compared with the cap before the gain is added, so the last gain may overshoot: the
// small rocket climbs from 10 by 1.5 and settles at 80.5 after 47 gains.
Flight flight_of(RoundKind k) {
    switch (k) {
        case RoundKind::small_rocket:
            return {10, 1.5, 80};
        case RoundKind::big_rocket:
            return {10, 1, 60};
        case RoundKind::ultra_rocket:
            return {10, 0.75, 50};
        case RoundKind::electric_grenade:
            return {10, 0.1, 1e9};  // gains on every flight frame
        case RoundKind::electric:
            return {20, 0.25, 40};
        case RoundKind::incendiary:
            return {30, 0.5, 50};
        default:
            return {40, 0, 0};  // the rays and the acid round keep their speed
    }
}

constexpr double range_factor = 1.5;
constexpr double ray_falloff = 0.9, arrow_falloff = 0.75;
constexpr double ultra_speed = 60;
constexpr double cue_crackle = 155, cue_acid = 40, cue_explosion = 55, cue_heavy = 75, cue_electric = 80, cue_fire = 90;

bool flying_left(double heading) {
    return heading > 90 && heading < 270;
}

}  // namespace

// The kind is not set yet: RoundOf::create calls this first and start_round second, so the round's
// own values go on top of the bullet's.
void ob_ospyl_Osn::create() {
    ob_pyli_Osn::create();
}

void ob_ospyl_Osn::start_round(RoundKind k) {
    round = static_cast<double>(k);
    SK_Pyli = flight_of(k).start;
    prozr = 100;
    eff_pl = 10 + static_cast<double>(world().random().irandom_range(1, 40));
    taim_eff_sm = 2 + static_cast<double>(world().random().irandom_range(1, 2));
}

bool ob_ospyl_Osn::constant_speed() const {
    const RoundKind k = kind_of();
    return k == RoundKind::laser || k == RoundKind::acid || k == RoundKind::laser_arrow;
}

bool ob_ospyl_Osn::pierces() const {
    return kind_of() == RoundKind::laser || kind_of() == RoundKind::laser_arrow;
}

bool ob_ospyl_Osn::blasts() const {
    return !pierces() && kind_of() != RoundKind::electric;
}

// The first step only launches; acceleration and the range count begin on the second. A contact
// found in end_step sets a state that blast_states picks up on the next step, so blast delays
// count from the step after the contact.
void ob_ospyl_Osn::step() {
    if (Start_pyli == 0) {
        Start_pyli = 1;
        launch_round();
        if (blasts()) {
            floor_test();
            if (!done_) blast_states();
        }
        return;
    }
    accelerate();
    if (range_ends()) return;
    floor_test();
    if (!done_ && blasts()) blast_states();
}

// Runs on the first step and not at creation, because skr_atak_osob_pyli writes AT and Dir after
// the object is made.
void ob_ospyl_Osn::launch_round() {
    AT = std::ceil(AT);  // the critical roll of a round without a critical percentage
    if (constant_speed()) {
        direction = Dir;
        speed = SK_Pyli;
    }
}

void ob_ospyl_Osn::accelerate() {
    if (constant_speed()) return;
    const Flight f = flight_of(kind_of());
    // The grenade takes its gain before its speed is set and turns Dir after direction is set, so
    // each bend shows a flight frame later. It leaves no smoke.
    if (kind_of() == RoundKind::electric_grenade) {
        SK_Pyli += f.gain;
        direction = Dir;
        speed = SK_Pyli;
        Dir += flying_left(Dir) ? 1 : -1;  // bends toward straight down
        return;
    }
    if (taim_eff_sm > 0) {
        small_smoke(world(), x, y, kind_of() == RoundKind::electric ? smoke_cyan : smoke_grey);
        --taim_eff_sm;
    }
    direction = Dir;
    speed = SK_Pyli;
    // The gain comes after the speed is set, so the first flight frame runs at the start speed: a
    // small rocket flies at 10, 11.5, then 13.
    if (SK_Pyli < f.cap) SK_Pyli += f.gain;
}

// Sums the speeds flown and ends the round past 1.5 times the target's distance. For a laser at
// speed 40 and a distance of 200 the limit is 300: the sum stands at 320 after eight flight
// frames, and the ninth ends it.
bool ob_ospyl_Osn::range_ends() {
    const double distance = dlst > 0 ? dlst : 1;
    if (contr_rst > range_factor * distance) {
        finish();  // a blasting round that reaches its range vanishes without a blast
        return true;
    }
    contr_rst += SK_Pyli;
    const bool fades = kind_of() == RoundKind::laser || kind_of() == RoundKind::acid;
    // The loss per frame is larger for near targets: eff_pl 20 at distance 400 takes 5 points of
    // opacity, at distance 200 it takes 10. It stops once prozr is down to alf_pyl.
    if (fades && prozr > alf_pyl) prozr -= std::ceil(100 * eff_pl / distance);
    return false;
}

void ob_ospyl_Osn::floor_test() {
    const bool below = ytoDA_y == static_cast<int>(FloorMode::below);
    const bool above = ytoDA_y == static_cast<int>(FloorMode::above);
    if (!blasts()) {
        // Rounds without a blast simply end here. As y grows downward, one fired upward flies on
        // until it is more than 150 above the target's y.
        if ((below && y > DA_y) || (above && y < DA_y - 150)) finish();
        return;
    }
    // Each case below writes the state on which blast_states fires, and step calls that next, so a
    // round crossing the level blasts in the same step, without the delay that follows a contact.
    if (!((below && y > DA_y) || (above && y < DA_y))) return;
    switch (kind_of()) {
        case RoundKind::acid:
            anim_Min1 = 2;
            break;
        case RoundKind::ultra_rocket:
            // The ultra rocket outlives its first blast while still past the level. Without this
            // test each step would put it back to 3 and the chain would never reach 9.
            if (Activ_D < 3) Activ_D = 3;
            break;
        case RoundKind::electric_grenade:
            Activ_D = 5;
            break;
        case RoundKind::incendiary:
            Activ_D = 1;
            break;
        default:
            Activ_D = 2;
            break;
    }
}

// Within a case the firing state is tested first and the steps toward it after, so a round moves
// one state a step. After a contact, acid passes 1, 3, 2 and blasts on the third step, a small or
// big rocket on the second, the electric grenade on the fifth and the incendiary round on the
// first.
void ob_ospyl_Osn::blast_states() {
    engine::Random& rnd = world().random();
    switch (kind_of()) {
        case RoundKind::acid:
            if (anim_Min1 == 2) return blast_now(120, cue_acid, 12, std::ceil(AT / 10));
            if (anim_Min1 == 3) anim_Min1 = 2;
            if (anim_Min1 == 1) anim_Min1 = 3;
            return;
        case RoundKind::small_rocket:
            if (Activ_D == 2) return blast_now(120, cue_explosion, 11, std::ceil(10 + rnd.random(10)));
            if (Activ_D == 1) Activ_D = 2;
            return;
        case RoundKind::big_rocket:
            if (Activ_D == 2) return blast_now(150, cue_heavy, 10, std::ceil(10 + rnd.random(10)));
            if (Activ_D == 1) Activ_D = 2;
            return;
        case RoundKind::ultra_rocket:
            // Once a contact has set 2, the states run 3, 5, 6, 8, 9: three blasts two steps
            // apart, at 3, 6 and 9, the last of which finishes the rocket.
            if (Activ_D == 3 || Activ_D == 6 || Activ_D == 9) {
                const bool last = Activ_D == 9;
                blast_now(120, Activ_D == 3 ? cue_heavy : cue_explosion, 10, std::ceil(10 + rnd.random(10)));
                vzriv_vid = 1;
                if (last) return finish();
                Activ_D += 2;
            } else if (Activ_D == 2 || Activ_D == 5 || Activ_D == 8) {
                Activ_D += 1;
            }
            return;
        case RoundKind::electric_grenade:
            if (Activ_D == 5) return blast_now(300, cue_electric, 15, std::ceil(5 + rnd.random(5)));
            if (Activ_D > 0) Activ_D += 1;
            return;
        case RoundKind::incendiary:
            if (Activ_D == 1) return blast_now(120, cue_fire, 17, std::ceil(10 + rnd.random(10)));
            return;
        default:
            return;
    }
}

// Passes the round's load to a wave instead of touching monsters here. An acid wave carries its
// strength in Kislot alone. The electric grenade repeats its damage as knockback and charge: at
// tier 3 its AT is 80, so all three are 80.
void ob_ospyl_Osn::blast_now(int wave_radius, double cue, double burst_kind, double burst_strength) {
    engine::World& w = world();
    WaveLoad load;
    if (kind_of() == RoundKind::acid) {
        load.Kislot = AT;
    } else {
        load.AT = AT;
        load.OTdcha = OTdcha;
        load.ELectr = ELectr;
    }
    if (kind_of() == RoundKind::electric_grenade) {
        load.OTdcha = AT;
        load.ELectr = AT;
        load.Akt_Otd = 1;
    }
    make_wave(w, x, y, wave_radius, load);
    sound(cue);
    skr_Ef_krovi(w, x, y, burst_kind, burst_strength);
    // The ultra rocket has to stay alive for its later blasts; blast_states finishes it.
    if (kind_of() != RoundKind::ultra_rocket) finish();
}

void ob_ospyl_Osn::end_step() {
    if (Start_pyli == 0 || done_) return;
    // The whole travel of this frame is tested, so a fast round cannot skip a monster.
    std::vector<ob_Vrag_A*> met;
    // The monsters are gathered before any is handled, so no hit takes effect during the walk over
    // the world's objects.
    for (auto& m : world().each<ob_Vrag_A>())
        if (segment_touches(m.bbox(), xprevious, yprevious, x, y)) met.push_back(&m);
    for (ob_Vrag_A* m : met) {
        // An electric round finishes on the first monster handled, so the others it crossed are
        // left alone.
        if (done_) break;
        if (pierces())
            ray_hit(*m);
        else
            contact(*m);
    }
}

// A monster takes the full remaining damage before the beam weakens: a laser of 600 deals 600,
// 540, 486 and an arrow of 1000 deals 1000, 750, 563. Rounding up keeps a positive AT from
// reaching 0.
void ob_ospyl_Osn::ray_hit(ob_Vrag_A& m) {
    if (AT <= 0) return;
    engine::World& w = world();
    const bool arrow = kind_of() == RoundKind::laser_arrow;
    if (arrow) skr_Ef_krovi(w, x, y, random_blood_kind(w), 1);
    m.HP_V -= AT;
    AT = std::ceil(AT * (arrow ? arrow_falloff : ray_falloff));
    // Reads the already weakened AT: after a laser hit of 600 the counter drops by 270.
    if (m.aktiv_AGR == 0) m.tm_agress -= std::ceil(AT / 2);
    m.Dir_OTD = direction;
}

// Apart from the electric round, a contact only starts a state and the blast follows in step. The
// tests against 0 keep a round that touches monsters on several frames from restarting its count.
void ob_ospyl_Osn::contact(ob_Vrag_A& m) {
    switch (kind_of()) {
        case RoundKind::acid:
            if (anim_Min1 == 0) anim_Min1 = 1;
            return;
        case RoundKind::ultra_rocket:
            if (Activ_D != 0) return;
            // The first contact levels the rocket out. Dir and SK_Pyli must change along with
            // direction and speed, because accelerate copies them over on each flight frame. 60
            // lies above the flight cap of 50, so it gains no more speed.
            Dir = flying_left(Dir) ? 180 : 0;
            direction = Dir;
            SK_Pyli = ultra_speed;
            speed = SK_Pyli;
            Activ_D = 2;
            return;
        case RoundKind::electric:
            if (Activ_D != 0) return;
            // This cue goes to Klass_5, not to the Klass_5A that sound writes, so a blast cue in
            // the same frame does not replace it.
            if (inside_sound_box(world(), x, y))
                if (ob_sistem* s = find_sistem(world())) s->Klass_5 = cue_crackle;
            Activ_D = 1;
            m.Elekt_Del = AT;
            skr_Ef_krovi(world(), x, y, static_cast<double>(BurstKind::sparks), 1);
            return finish();
        default:
            if (Activ_D == 0) Activ_D = 1;
            return;
    }
}

void ob_ospyl_Osn::sound(double cue) {
    if (!inside_sound_box(world(), x, y)) return;
    if (ob_sistem* s = find_sistem(world())) s->Klass_5A = cue;
}

// Sets done_ before destroy, so a second call does nothing and the rest of step and end_step can
// tell that the round is over.
void ob_ospyl_Osn::finish() {
    if (done_) return;
    done_ = true;
    destroy();
}

void ob_ospyl_Osn::draw(engine::Draw& d) {
    if (Start_pyli == 0) return;
    const double a = direction;
    switch (kind_of()) {
        case RoundKind::laser:
            return d.sprite(sheets::ris_pyli_lazer, 0, x, y, 1, 1, a, engine::Color::white(), prozr / 100);
        case RoundKind::acid:
            return d.sprite(sheets::ris_pyli_kislot, 0, x, y, 1, 1, a, engine::Color::white(), prozr / 100);
        case RoundKind::laser_arrow:
            return d.sprite(sheets::ris_strel_lazer, 0, x, y, 1, 1, a, engine::Color::white(), 0.8);
        case RoundKind::electric_grenade:
            return d.sprite(sheets::ris_gran_elektr, 0, x, y, 1, 1, a);
        case RoundKind::electric:
            anim += 0.5;
            return d.sprite(sheets::ris_electro_zar, anim, x, y, 1, 1, a);
        case RoundKind::small_rocket:
        case RoundKind::incendiary:
            anim += 0.25;
            return d.sprite(sheets::ris_rokt_min, anim, x, y, 1, 1, a, engine::Color::white(),
                            kind_of() == RoundKind::incendiary ? 0.75 : 1);
        case RoundKind::big_rocket:
            anim += 0.25;
            return d.sprite(sheets::ris_rokt_max, anim, x, y, 1, 1, a);
        case RoundKind::ultra_rocket:
            anim += 0.25;
            if (vzriv_vid == 1) return;
            return d.sprite(sheets::ris_rokt_ultra, anim, x, y, 1, 1, a);
    }
}

// Damage and knockback grow with the tier: an assault rifle at tier 3 gives 1200 and 65. When the
// result is false, out is left as it was.
bool special_round_for(const SpecialShot& w, int ray_count, RoundLoad& out) {
    const double L = w.lvl_or;
    switch (static_cast<WeaponClass>(static_cast<int>(w.os_KL))) {
        case WeaponClass::submachine_gun:
            out = {RoundKind::laser, 600 * L, 0, 1};
            return true;
        case WeaponClass::sniper_rifle:
            out = {RoundKind::acid, 50 * L, 0, 1};
            return true;
        case WeaponClass::assault_rifle:
            out = {RoundKind::small_rocket, 400 * L, 50 + 5 * L, 1};
            return true;
        case WeaponClass::shotgun:
            out = {RoundKind::laser, 200 * L, 0, ray_count};
            return true;
        case WeaponClass::machine_gun:
            out = {RoundKind::big_rocket, 600 * L, 50 + 10 * L, 1};
            return true;
        case WeaponClass::launcher:
            if (w.sn_KL == 801) {
                out = {RoundKind::electric_grenade, 50 + 10 * L, 0, 1};
                return true;
            }
            if (w.sn_KL == 802) {
                out = {RoundKind::ultra_rocket, 400 * L, 100 + 10 * L, 1};
                return true;
            }
            return false;
        case WeaponClass::energy:
            out = {RoundKind::electric, 50 * L, 0, 1};
            return true;
        case WeaponClass::flamethrower:
            out = {RoundKind::incendiary, 500 * L, 25 + 5 * L, 1};
            return true;
        case WeaponClass::crossbow:
            out = {RoundKind::laser_arrow, 1000 * L, 0, 1};
            return true;
        default:
            return false;
    }
}

namespace {

ob_ospyl_Osn& make_round(engine::World& w, RoundKind k, double x, double y) {
    switch (k) {
        case RoundKind::laser:
            return w.create<ob_ospyl_Lazr>(x, y);
        case RoundKind::acid:
            return w.create<ob_ospyl_Kisl>(x, y);
        case RoundKind::small_rocket:
            return w.create<ob_ospyl_minR>(x, y);
        case RoundKind::big_rocket:
            return w.create<ob_ospyl_maxR>(x, y);
        case RoundKind::ultra_rocket:
            return w.create<ob_ospyl_ultrR>(x, y);
        case RoundKind::electric_grenade:
            return w.create<ob_ospyl_GranEl>(x, y);
        case RoundKind::electric:
            return w.create<ob_ospyl_Electr>(x, y);
        case RoundKind::incendiary:
            return w.create<ob_ospyl_Ognem>(x, y);
        // The arrow shares the return after the switch, so the function ends in a created round
        // for every value.
        case RoundKind::laser_arrow:
            break;
    }
    return w.create<ob_ospyl_LzStrel>(x, y);
}

}  // namespace

std::vector<ob_ospyl_Osn*> skr_atak_osob_pyli(engine::World& world, const SoldierShot& s, const SpecialShot& w,
                                              int ray_count) {
    std::vector<ob_ospyl_Osn*> made;
    RoundLoad load;
    if (!special_round_for(w, ray_count, load)) return made;
    const ShotPoint at = soldier_muzzle(s);
    const double spread = spread_half_width(s.slot.RZ, s.dlst, s.slot.DA);
    // A shotgun counts as a fan even with one beam. With a half-width of 6 degrees, a fan's rounds
    // stray up to 4 degrees either side and a single round up to 2.
    const bool fan = load.rays > 1 || static_cast<int>(w.os_KL) == static_cast<int>(WeaponClass::shotgun);
    for (int i = 0; i < load.rays; ++i) {
        ob_ospyl_Osn& r = make_round(world, load.kind, at.x, at.y);
        r.AT = load.AT;
        r.OTdcha = load.OTdcha;
        r.dlst = s.dlst;
        r.DA_y = s.target_y;
        // One of the two modes is written for each round, so floor_test has a side to watch.
        r.ytoDA_y = static_cast<int>(s.y < s.target_y + 10 ? FloorMode::below : FloorMode::above);
        r.Dir = s.Napr_Or + (spread - world.random().random(2 * spread)) / (fan ? 1.5 : 3);
        made.push_back(&r);
    }
    return made;
}

}  // namespace holdout

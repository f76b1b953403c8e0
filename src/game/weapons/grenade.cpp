// The hand grenade's flight, fuse and blast.

#include "game/weapons/grenade.h"

#include <assets/sheet_ids.h>

#include <cmath>

#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/battle/monster.h"
#include "game/core/sistem.h"
#include "game/weapons/bullet.h"
#include "game/weapons/explosion_wave.h"
#include "game/weapons/particle_bursts.h"

namespace holdout {

namespace {

constexpr double throw_lift = -3, gravity = 0.5;  // px per frame, and its gain a frame
constexpr double size_gain = 4, full_size = 100;  // percent a frame, up to full size
constexpr double spin_after_fuse = 2;             // it starts to spin once the fuse passes this
constexpr double cue_explosion = 55;
constexpr int wave_radius = 120;
// A grenade is a small thing: its box is about its drawn size.
constexpr engine::Rect grenade_box{-8, -10, 8, 10};

double grenade_research(const engine::World& w) {
    const ob_sistem* s = find_sistem(w);
    return s != nullptr ? s->vig_gran : 0;
}

}  // namespace

double grenade_damage(double level) {
    return 400 + 400 * level;
}
double grenade_knockback(double level) {
    return 40 + 40 * level;
}
int grenade_look(double level) {
    if (level <= 2) return 0;
    if (level <= 4) return 1;
    if (level <= 6) return 2;
    if (level <= 8) return 3;
    return 4;
}

void ob_granata::create() {
    box = grenade_box;
    depth = -95;
    collide_with<ob_Vrag_A>();
}

void ob_granata::step() {
    if (load_rg == 0) {
        load_rg = 1;
        const double level = grenade_research(world());
        grav = throw_lift;
        AT = grenade_damage(level);
        OTdcha = grenade_knockback(level);
        ris_rgr = grenade_look(level);
    }
    x += sk_rg;
    y += grav;
    grav += gravity;
    tm_VZR += 1;
    if (razm < full_size) razm += size_gain;
    if (tm_VZR >= fuse_length) blast();
}

void ob_granata::on_collision(engine::Instance& /*monster*/) {
    // A frame among several monsters shortens the fuse once.
    const std::uint64_t now = world().frame_number();
    if (touched_in_ == now) return;
    touched_in_ = now;
    tm_VZR += fuse_per_touch;
}

void ob_granata::blast() {
    engine::World& w = world();
    if (inside_sound_box(w, x, y))
        if (ob_sistem* s = find_sistem(w)) s->Klass_5A = cue_explosion;
    make_wave(w, x, y, wave_radius, WaveLoad{.AT = AT, .OTdcha = OTdcha});
    skr_Ef_krovi(w, x, y, static_cast<double>(BurstKind::large_explosion), std::ceil(4 + w.random().random(6)));
    destroy();
}

void ob_granata::draw(engine::Draw& d) {
    if (tm_VZR > spin_after_fuse) Dir += tm_dir;
    const double s = razm / 100;
    d.sprite(sheets::ris_granata, ris_rgr, x, y, s, s, Dir);
}

}  // namespace holdout

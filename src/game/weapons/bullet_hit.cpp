// A direct-hit bullet meeting a monster: the hit roll, then its type's fly-off, damage, piercing
// or decaying share, rage change and pushes.
#include <algorithm>
#include <cmath>

#include "engine/world.h"
#include "game/battle/monster.h"
#include "game/core/sistem.h"
#include "game/weapons/bullet.h"
#include "game/weapons/bullet_kinds.h"
#include "game/weapons/explosion_wave.h"
#include "game/weapons/particle_bursts.h"

namespace holdout {

namespace {

bool flying_left(double heading) {
    return heading > 90 && heading < 270;
}

// A calm monster's countdown to its next rage: most bullets shorten it, flame lengthens it.
void change_rage(ob_Vrag_A& m, const BulletKind& k, double damage) {
    if (m.aktiv_AGR != 0) return;
    m.tm_agress += k.rage_divisor < 0 ? std::ceil(damage) : -std::ceil(damage / k.rage_divisor);
}

}  // namespace

void ob_pyli_Osn::hit_burst() {
    engine::World& w = world();
    engine::Random& rnd = w.random();
    const double push = OTdcha + rnd.random(OTdcha);
    switch (static_cast<BulletType>(static_cast<int>(tip))) {
        case BulletType::ordinary:
            return skr_Ef_krovi(w, x, y, random_blood_kind(w), std::max(1.0, push / 50));
        case BulletType::piercing:
        case BulletType::heavy:
            return skr_Ef_krovi(w, x, y, random_blood_kind(w), std::max(1.0, push / 20));
        case BulletType::bolt:
            return skr_Ef_krovi(w, x, y, random_blood_kind(w), std::max(2.0, push / 10));
        case BulletType::electric: {
            const double kind = rnd.random(100) < 50 ? 5 : 6;
            return skr_Ef_krovi(w, x, y, kind, std::ceil(5 + rnd.random(5)));
        }
        case BulletType::flame:
            return skr_Ef_krovi(w, x, y, static_cast<double>(BurstKind::flame), std::ceil(10 + rnd.random(10)));
        default:
            return;
    }
}

void ob_pyli_Osn::hit_monster(ob_Vrag_A& m) {
    const BulletKind& k = kind();
    engine::Random& rnd = world().random();
    if (cntr_id.get() == &m) return;
    if (!(Toch_AT > rnd.random(100))) {
        cntr_id = engine::Handle<ob_Vrag_A>(&m);  // missed: fly through it and never roll for it again
        return;
    }
    if (AT <= 0) return;

    if (k.flyoff_chance > 0 && rnd.random(100) > 100 - k.flyoff_chance)
        (flying_left(Dir) ? m.otletai_B : m.otletai_A) += bullet_flyback(AT, m.HP_V, rnd);
    hit_burst();

    // explosive ammunition bursts at its first hit: the damage is raised and splinters fly, then
    // the type's own hit runs with the raised damage and the bullet ends there, so it never flies
    // on; an explosive bolt bursts into a wave and its hit keeps the bolt's own damage
    const bool explosive_bolt = razrvn == 1 && tip == static_cast<int>(BulletType::bolt);
    if (explosive_bolt) {
        const ob_sistem* s = find_sistem(world());
        const double research = s != nullptr ? s->vig_razr : 0;
        make_wave(world(), x, y, 120, WaveLoad{.AT = AT * (1 + 0.1 * research), .OTdcha = OTdcha});
        skr_Ef_krovi(world(), x, y, static_cast<double>(BurstKind::large_explosion), std::ceil(4 + rnd.random(6)));
    }
    const bool explosive =
        razrvn == 1 && tip != static_cast<int>(BulletType::bolt) && tip != static_cast<int>(BulletType::flame);
    if (explosive) {
        const ob_sistem* s = find_sistem(world());
        AT *= 1 + 0.2 * (s != nullptr ? s->vig_razr : 0);
        make_splinters(world(), x, y, Dir, tip == static_cast<int>(BulletType::electric));
    }

    const bool killing = AT > m.HP_V;
    const bool ends_here = explosive || explosive_bolt || (!(killing && k.pierces) && !k.decays);
    if (killing && k.pierces) {
        cntr_id = engine::Handle<ob_Vrag_A>(&m);
        const double health_before = m.HP_V;
        m.take_blow(AT, 0, 0);
        AT -= health_before;
        OTdcha *= k.knockback_decay;
        if (k.decays && k.knockback_decay != 1) ++cikl_pyli_AT;  // heavy bullets and bolts count the pass
        (flying_left(Dir) ? m.otletai_B : m.otletai_A) = rnd.random((m.OTdcha + OTdcha) / 10);
        if (k.rage_on_kill) change_rage(m, k, AT);
    } else if (!killing && k.decays) {
        const int pass = static_cast<int>(cikl_pyli_AT);
        change_rage(m, k, AT);
        if (pass < 3) {
            m.take_blow(AT * k.shares[static_cast<std::size_t>(pass)], 0, 0);
            OTdcha *= k.knockback_decay;
        } else {
            m.take_blow(AT, 0, 0);
            if (rnd.random(100) < k.impact_chance) request_cue(k.impact_cue, false);
            end();
        }
        ++cikl_pyli_AT;
    } else {
        // a plain hit, or a killing one of a bullet that does not pierce
        m.take_blow(AT, 0, 0);
        if (tip == static_cast<int>(BulletType::flame)) m.Eff_OSD += 2;
        if (!killing || k.rage_on_kill) change_rage(m, k, AT);
        if (rnd.random(100) < k.impact_chance && !(killing && k.pierces)) request_cue(k.impact_cue, false);
    }
    if (OTdcha > 0) m.OTdcha += OTdcha;
    if (ELectr > 0) m.ElekOT += ELectr;
    m.Dir_OTD = Dir;
    if (tip == static_cast<int>(BulletType::electric)) request_cue(k.impact_cue, false);  // crackles on every hit
    if (ends_here) end();
}

}  // namespace holdout

#include "game/shelter/stove.h"

#include <cmath>
#include <string>

#include <assets/font_ids.h>
#include <assets/sheet_ids.h>

#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/core/sistem.h"
#include "game/shelter/production_timer.h"
#include "game/shelter/structure_table.h"

namespace holdout {

namespace {

constexpr double burn_start_cue = 5147;  // `Klass_4`
constexpr double start_burning_at = 18;  // °C in the shelter, at most
constexpr double stop_burning_at = 24;   // °C in the shelter, at least
// The thermometer plate's centre, right of the stove's middle and clear of its worker's bars.
constexpr double thermometer_dx = 74;

constexpr engine::Color ink = engine::Color::hex(0x0e141b);
constexpr engine::Color paper = engine::Color::hex(0xf2efe6);
constexpr engine::Color lamp = engine::Color::hex(0xffc46b);
constexpr engine::Color danger = engine::Color::hex(0xd8433a);
constexpr engine::Color concrete = engine::Color::hex(0x4b5660);

}  // namespace

void str_pechk::create() {
    ob_osn_str::create();
    nom_str = num(StructureType::stove);
    str_cifri = nom_str;
    tm_str = building_row(nom_str)->build_time;
    take_stove_slot();
}

void str_pechk::take_stove_slot() {
    ob_sis_boi* battle = world().first<ob_sis_boi>();
    if (!battle) return;
    for (engine::Handle<ob_osn_str>& slot : battle->pech) {
        if (slot.get()) continue;
        slot = engine::Handle<ob_osn_str>(this);
        pech_blok = 1;
        return;
    }
}

engine::SheetId str_pechk::picture() const {
    return sheets::rstr_pechk;
}

void str_pechk::step() {
    ob_osn_str::step();
    const double speed = sistem(world()).x_klass_speed;
    if (active()) {
        take_pooled_time();
        if (nnauki > 0) burn();
        if (nnauki > 0 && maps_exit == 1) pool_time_left();
    }
    if (rs_tmp > 0) rs_tmp -= cool_rate * speed;
}

void str_pechk::take_pooled_time() {
    if (load_sis_str != 1) return;
    ob_sistem& s = sistem(world());
    if (s.sstr_pech_tmB > 0 || s.sstr_pech_tmA > 0) {
        // The first stove of a camp takes the whole pool; the others start empty.
        if (vrem_b == 0 && max_lstr == 0) {
            vrem_b = std::min(s.sstr_pech_tmB, pool_cap);
            max_lstr = s.sstr_pech_tmA;
            nnauki = 1;
        }
        s.sstr_pech_tmB = 0;
        s.sstr_pech_tmA = 0;
    }
    load_sis_str = 0;
}

void str_pechk::burn() {
    ob_sistem& s = sistem(world());
    const double speed = s.x_klass_speed;
    if (strt_sound == 1) {
        strt_sound = 0;
        s.Klass_4 = burn_start_cue;
    }
    if (akt_otop == Thermostat::holding) {
        carry_minute(*this);
        if (s.rs_tmp <= start_burning_at && rs_tmp < 8 + 3 * s.str_otop) akt_otop = Thermostat::burning;
    }
    if (akt_otop != Thermostat::burning) return;
    max_lstr -= speed;
    if (s.rs_tmp >= stop_burning_at) akt_otop = Thermostat::holding;
    if (rs_tmp < 10 + 3 * s.str_otop)
        rs_tmp += rise_rate * speed;
    else
        akt_otop = Thermostat::holding;
    carry_and_borrow(*this);
    if (run_out(*this) && maps_exit != 1) {
        // The thermostat stays as it is, so the next fuel order burns at once.
        strt_sound = 1;
        go_idle();
    }
}

void str_pechk::pool_time_left() {
    ob_sistem& s = sistem(world());
    s.sstr_pech_tmB += std::ceil(vrem_b);
    s.sstr_pech_tmA += std::ceil(max_lstr);
    maps_exit = 0;
    go_idle();
}

void str_pechk::draw(engine::Draw& d) {
    ob_osn_str::draw(d);
    if (!active()) return;
    if (nnauki > 0 && akt_otop == Thermostat::burning) {
        draw_timer(d);
        d.sprite(sheets::rstr_kotel2, level_frame(lvl_apg), x, y - 15, 1, 1, 0, engine::Color::white(),
                 1 - eff_kot / 100);
        eff_kot += 5;
        if (eff_kot > 20) eff_kot = 0;
    } else if (nnauki > 0) {
        draw_timer(d, 1, true);
    }
    draw_thermometer(d);
}

void str_pechk::draw_thermometer(engine::Draw& d) const {
    // Beside the timer rather than under it: a soldier at the stove carries his bars at the
    // stove's middle, and they would hide the reading.
    const double cx = x + thermometer_dx;
    const engine::Rect back{cx - 40, y - 149, cx + 40, y - 121};
    d.rect(back, ink, 0.8);
    d.rect(back, lamp, 0.8, true);
    // The thermometer: a glass tube whose column rises with the stove's own heat.
    const double tx = cx - 28, top = y - 146, bottom = y - 128;
    d.rect({tx - 3, top, tx + 3, bottom}, concrete);
    const double fill = std::clamp(std::ceil(rs_tmp / 10) / 4, 0.0, 1.0);
    d.rect({tx - 2, bottom - (bottom - top) * fill, tx + 2, bottom}, danger);
    d.rect({tx - 5, bottom - 2, tx + 5, bottom + 4}, danger);
    engine::TextStyle style;
    style.font = fonts::small_bold;
    style.halign = engine::HAlign::center;
    style.color = paper;
    d.text(cx + 5, y - 147, "+" + std::to_string(static_cast<long long>(std::ceil(rs_tmp))), style);
}

bool str_pechk::set_field(std::string_view name, double value) {
    if (name == "akt_otop") {
        akt_otop = value;
        return true;
    }
    return set_listed(*this, own_fields(), name, value) || ob_osn_str::set_field(name, value);
}

void str_pechk::hash_state(std::uint64_t& hash) const {
    ob_osn_str::hash_state(hash);
    hash_listed(*this, own_fields(), hash);
    engine::hash_mix(hash, akt_otop.value);
}

}  // namespace holdout

#include "game/soldiers/backpack.h"
#include "game/machines/drone.h"
#include "game/soldiers/combat_actions.h"

#include <assets/font_ids.h>
#include <assets/sheet_ids.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/core/codes.h"
#include "game/core/sistem.h"
#include "game/core/text_marks.h"
#include "game/core/vital_icons.h"
#include "game/soldiers/cancel_buttons.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/storage_slowdown.h"

namespace holdout {

namespace {

constexpr double refusal_frames = 30, check_period = 10, pulse = 120;
constexpr double solid_disc = 14;  ///< the frame of the disc under every item
constexpr engine::Color ink = engine::Color::hex(0x0e141b);
constexpr engine::Color paper = engine::Color::hex(0xf2efe6);
// The plate the items stand on, on the layout: around every item's ring at its use pulse, the
// count plates over the upper row and the theme icons under the lower one. Card 1 (the legend)
// draws it, behind the other cards, so that the set reads as one panel over the room rather
// than loose discs. It reaches down to the view's bottom edge and closes there with its rim on
// all four sides, so it reads as a whole panel and not as one cut off by the screen: the lower
// row's theme icons end 8 px above the edge, just over the rim, and are drawn over the plate.
constexpr engine::Rect set_plate{520, 636, 1580, 900};
constexpr engine::Point legend_place{1500, 835};
// A tap on the plate goes to the item nearest it, so the plate is laid out as one tile for
// each item, reaching halfway to its neighbours: the gap between two rings belongs to one of
// them, and shows it (where the bar's backpack button stood, the explosive rounds' tile). The
// tiles keep inside the plate's rim, the lower row's as the upper row's.
constexpr double tile_half_width = 90, row_split = 772.5, tile_gap = 3, tile_inset = 7;
constexpr engine::Color tile_fill = engine::Color::hex(0x2a333d);

using namespace vital_icon;

/// A card's place, picture (frame of r_ryczak), cue and theme icons.
struct CardRow {
    double xto, yto, picture, cue;
    int themes[4];  ///< vital icon + 1, 0 none
};
constexpr CardRow card_rows[13] = {
    {},
    {1500, 835, 0, 5050, {}},
    {1320, 835, 1, 5114, {}},
    {1140, 835, 2, 5112, {}},
    {960, 835, 3, 5111, {hunger + 1}},
    {780, 835, 4, 5110, {}},
    {600, 835, 5, 0, {}},
    {600, 710, 8, 5115, {bleeding + 1}},
    {780, 710, 9, 5117, {infection + 1}},
    {960, 710, 10, 5118, {radiation + 1}},
    {1140, 710, 11, 5119, {health + 1, infection + 1, bleeding + 1}},
    {1320, 710, 12, 5120, {health + 1, infection + 1, bleeding + 1, radiation + 1}},
    {1500, 710, 13, 5121, {health + 1, infection + 1, bleeding + 1, radiation + 1}},
};

/// The legend's rows down the left of the view.
struct LegendRow {
    double y;
    int icon;
    std::string_view caption;
};
constexpr LegendRow legend_rows[] = {
    {100, 0, catalogue_text("health")},
    {135, 1, catalogue_text("armor")},
    {170, 2, catalogue_text("energy")},
    {205, 3, catalogue_text("hunger")},
    {240, 4, catalogue_text("thirst")},
    {290, 5, catalogue_text("bleeding")},
    {325, 6, catalogue_text("infection /disease")},
    {360, 7, catalogue_text("radiation")},
    {410, 8, catalogue_text("main weapon")},
    {445, 9, catalogue_text("additional weapons")},
    {495, 10, catalogue_text("armor level")},
    {535, 11, catalogue_text("experience")},
};

bool is_code(double code, BackpackCard c) {
    return code == static_cast<int>(c);
}

const CardRow& row_of(double code) {
    const int k = static_cast<int>(code);
    return card_rows[k >= 1 && k <= 12 ? k : 0];
}

/// The stock a card spends and its strength at the current research.
double& stock_of(ob_sistem& s, double code) {
    switch (static_cast<BackpackCard>(static_cast<int>(code))) {
        case BackpackCard::grenade:
            return s.grn_A1;
        case BackpackCard::explosive_ammo:
            return s.rz_pat;
        case BackpackCard::ration:
            return s.rz_pak;
        case BackpackCard::vitamins:
            return s.rz_vtm;
        case BackpackCard::drone:
            return s.drd_A1;
        case BackpackCard::bandage:
            return s.rz_bin;
        case BackpackCard::analgesic:
            return s.rz_tab;
        case BackpackCard::radiatin:
            return s.rz_rad;
        case BackpackCard::small_kit:
            return s.rz_map;
        case BackpackCard::medium_kit:
            return s.rz_sap;
        case BackpackCard::large_kit:
        default:
            return s.rz_bap;
    }
}

double strength_of(const ob_sistem& s, double code) {
    switch (static_cast<BackpackCard>(static_cast<int>(code))) {
        case BackpackCard::ration:
            return 20 + 4 * s.vig_paik;
        case BackpackCard::vitamins:
            return 30 + 30 * s.med_vitm;
        case BackpackCard::bandage:
            return 10 + 4 * s.med_bint;
        case BackpackCard::analgesic:
            return 10 + 4 * s.med_tabl;
        case BackpackCard::radiatin:
            return 10 + 4 * s.med_radc;
        case BackpackCard::small_kit:
            return 10 + s.med_mlap;
        case BackpackCard::medium_kit:
            return 20 + 3 * s.med_srap;
        case BackpackCard::large_kit:
            return 50 + 5 * s.med_blap;
        default:
            return 0;
    }
}

std::string whole(double v) {
    return std::to_string(static_cast<long long>(std::llround(v)));
}

}  // namespace

void ob_mn_ryczak::open(engine::World& world) {
    for (int code = 1; code <= 12; ++code) {
        const CardRow& r = card_rows[code];
        open_card<ob_mn_ryczak>(world, r.xto, r.yto, code);
    }
}

void ob_mn_ryczak::create() {
    MenuCard::create();
    depth = backpack_card_depth;
    box = engine::Rect{-half, -half, half, half};
}

CardStyle ob_mn_ryczak::style() const {
    CardStyle s;
    s.step = 5;
    s.anchor = CardAnchor::bottom_right;
    s.tap_cue = false;  // each item has its own cue
    return s;
}

void ob_mn_ryczak::first_step() {
    engine::World& w = world();
    if (const ob_sis_boi* boi = w.first<ob_sis_boi>()) soldier = boi->aktiv_id;
    // The cards come on screen over the bar's buttons, first drawn at the end of the frame
    // whose tap opened them: a quick second tap on the backpack button's place was meant for
    // the button, not for the explosive rounds now under it.
    shown_frame = w.frame_number() + 1;
    if (is_code(knop_kntr, BackpackCard::legend)) {
        depth = backpack_legend_depth;
        skr_Zamed_A(w, kont_vrem);
    }
    const CardRow& r = row_of(knop_kntr);
    for (int k = 0; k < 4; ++k) tema[k] = r.themes[k];
    if (is_code(knop_kntr, BackpackCard::drone)) {
        if (sistem(w).vig_drod == 0) {
            destroy();
            return;
        }
        const ob_osn_Un_pex* u = soldier.get();
        n_bot = num(drone_for_weapon_line(u ? u->stats.tip_upgor : 0));
    }
}

void ob_mn_ryczak::step() {
    engine::World& w = world();
    if (Aktiv_D == 2) {
        skr_Zamed_B(w, kont_vrem);
        x_gran += 5;
        if (x_gran > 10) destroy();
        return;
    }
    if (start_mn == num(CardEntry::created)) {
        first_step();
        if (!alive()) return;
    }
    // A card acts on the soldier selected when it opened, and only while he still is.
    const ob_sis_boi* boi = w.first<ob_sis_boi>();
    if (!soldier.get() || (boi && boi->aktiv_id.get() != soldier.get())) {
        close_layer_2(w);
        Aktiv_D = 2;
        return;
    }
    if (klick > 100) klick -= 1;
    if (blok > 0) blok -= 1;
    if (blok_ok > 0) blok_ok -= 1;
    if (tm_prov_rz == 0) {
        check();
        tm_prov_rz = check_period;
    } else {
        tm_prov_rz -= 1;
    }
    // A tap that comes while the card slides in is served once it is in.
    const double waiting = fully_in() ? 0 : Aktiv_Klik;
    MenuCard::step();
    if (alive() && waiting == 1) Aktiv_Klik = 1;
}

void ob_mn_ryczak::check() {
    const ob_sistem& s = sistem(world());
    const ob_osn_Un_pex* u = soldier.get();
    if (!u || is_code(knop_kntr, BackpackCard::legend)) return;
    ob_sistem& stock = const_cast<ob_sistem&>(s);
    koll_osn = stock_of(stock, knop_kntr);
    koll_osn2 = strength_of(s, knop_kntr);
    bool running = false;
    if (is_code(knop_kntr, BackpackCard::grenade)) running = u->Aktiv_RGA != 0;
    if (is_code(knop_kntr, BackpackCard::explosive_ammo)) {
        koll_osn = explosive_rounds_cost(*u);
        running = u->razrvn != 0;
    }
    if (is_code(knop_kntr, BackpackCard::vitamins)) running = u->tm_VTM > 0;
    if (is_code(knop_kntr, BackpackCard::drone)) {
        koll_osn = drone_price(static_cast<DroneType>(static_cast<int>(n_bot)));
        running = drone_out(world());
    }
    if (running) blok_ok = refusal_frames;
    if (koll_osn < 1) blok = refusal_frames;
}

void ob_mn_ryczak::refuse(ob_sistem& s) {
    s.Klass_4 = InterfaceCue::refused;
    blok = refusal_frames;
}

bool ob_mn_ryczak::act() {
    ob_sistem& s = sistem(world());
    if (is_code(knop_kntr, BackpackCard::legend)) {
        if (world().exists<ob_knop_2>()) {
            s.Klass_4 = InterfaceCue::tap;
            close_layer_2(world());
        }
        return true;
    }
    if (ob_osn_Un_pex* u = soldier.get()) serve(*u, s);
    // The bar's quick slot offers the item chosen last, used or not.
    if (is_code(knop_kntr, BackpackCard::grenade)) s.kntr_rkz = QuickSlot::grenade;
    if (is_code(knop_kntr, BackpackCard::vitamins)) s.kntr_rkz = QuickSlot::stimulant;
    if (is_code(knop_kntr, BackpackCard::explosive_ammo)) s.kntr_rkz = QuickSlot::explosive_ammo;
    if (is_code(knop_kntr, BackpackCard::drone) && s.vig_drod > 0) s.kntr_rkz = QuickSlot::droid;
    return true;
}

/// A ration, a medicine or a kit counts in his record at once, as his next needs cycle would
/// write it: the stock is spent now, and a scene that ends before that cycle (the dialogue that
/// follows the training's tablet, a location left at once) must not lose what it did.
void ob_mn_ryczak::keep_treatment(const ob_osn_Un_pex& u, ob_sistem& s) {
    if (!Numbered<SoldierSlot, 1, 8>::valid(u.sold_N)) return;
    SoldierSlot& rec = s.S[u.sold_N];
    const auto vital = [](double v) { return std::clamp(v, 0.0, 100.0); };
    rec.HP = vital(u.HP);
    rec.ED = vital(u.ED);
    rec.ZD = vital(u.ZD);
    rec.KT = vital(u.KT);
    rec.RD = vital(u.RD);
}

void ob_mn_ryczak::serve(ob_osn_Un_pex& u, ob_sistem& s) {
    const double code = knop_kntr, cue = row_of(code).cue;
    double& stock = stock_of(s, code);
    const double sv = strength_of(s, code);
    const auto used = [&](double price) {
        s.Klass_4 = cue;
        stock -= price;
        klick = pulse;
        keep_treatment(u, s);
    };
    // The combat items pay for themselves; an item already at work takes no second tap.
    const auto pay = [&](ActionOutcome outcome, bool pulses = true) {
        if (outcome == ActionOutcome::short_of_stock) refuse(s);
        if (outcome != ActionOutcome::done) return false;
        if (cue != 0) s.Klass_4 = cue;  // the drone goes out without a cue
        if (pulses) klick = pulse;
        return true;
    };
    switch (static_cast<BackpackCard>(static_cast<int>(code))) {
        case BackpackCard::ration:
        case BackpackCard::bandage:
        case BackpackCard::analgesic:
        case BackpackCard::radiatin: {
            double& vital = is_code(code, BackpackCard::ration)      ? u.ED
                            : is_code(code, BackpackCard::bandage)   ? u.KT
                            : is_code(code, BackpackCard::analgesic) ? u.ZD
                                                                     : u.RD;
            const bool needed = is_code(code, BackpackCard::ration) ? u.ED < 100 : vital > 0;
            if (!needed || stock < 1) return refuse(s);
            vital += is_code(code, BackpackCard::ration) ? sv : -sv;
            used(1);
            return;
        }
        case BackpackCard::small_kit: {
            if (stock < 1 || !(u.HP < 100 || u.ZD > 0 || u.KT > 0)) return refuse(s);
            u.HP += sv;
            u.ZD -= sv;
            u.KT -= sv;
            used(1);
            return;
        }
        case BackpackCard::medium_kit:
        case BackpackCard::large_kit: {
            if (stock < 1 || !(u.HP < 100 || u.ZD > 0 || u.KT > 0 || u.RD > 0)) return refuse(s);
            u.HP += sv;
            u.ZD -= sv;
            u.KT -= sv;
            u.RD -= sv;
            used(1);
            return;
        }
        case BackpackCard::vitamins:
            pay(start_stimulant(s, u));
            return;
        case BackpackCard::grenade:
            if (u.Aktiv_RGA != 0) return;  // one already readied: nothing, not even the refusal
            pay(arm_grenade(s, u));
            return;
        case BackpackCard::explosive_ammo:
            // loading explosive rounds is the one use that starts no pulse
            if (pay(load_explosive_rounds(s, u), false) && world().random().random(100) > 50)
                s.Klass_3 = 152 + 1000 * u.dop_golos;
            return;
        case BackpackCard::drone:
            pay(launch_drone(world(), s, u, static_cast<int>(n_bot)));
            return;
        case BackpackCard::legend:
            return;
    }
}

void ob_mn_ryczak::cleanup() {
    skr_Zamed_B(world(), kont_vrem);
}

void ob_mn_ryczak::draw_legend(engine::Draw& d) {
    engine::World& w = world();
    const double left = w.camera().x, top = w.camera().y;
    const double view_h = card_view_size(w).y;
    // The legend's panel turns solid as it slides in, as a card's plate does: the room's
    // labels and figures must not show between its rows.
    d.sprite(sheets::ui_backdrop, 0, left - 10 * x_gran, top, 5, view_h / 75, 0, engine::Color::white(),
             card_plate_alpha(0.9 - x_gran / 10));
    if (start_mn > num(CardEntry::created)) {
        const engine::Point p = screen_place();
        const double dx = p.x + 5 * x_gran - legend_place.x, dy = p.y - legend_place.y;
        draw_card_plate(d, {set_plate.left + dx, set_plate.top + dy, set_plate.right + dx, set_plate.bottom + dy},
                        CardLook::normal, 0.9 - x_gran / 10);
    }
    engine::TextStyle st;
    st.font = fonts::small_bold;
    st.color = paper;
    st.box_width = 400;  // short of the legend panel's rim
    st.box_height = 24;
    for (const LegendRow& r : legend_rows) {
        d.sprite(sheets::r_zn_vital, r.icon, left + 50, top + r.y, 1, 1, 0, engine::Color::white(), 1);
        d.text(left + 70, top + r.y - 14, "- " + tr(r.caption), st);
    }
}

engine::Rect ob_mn_ryczak::tile_at(double x, double y) const {
    const CardRow& r = row_of(knop_kntr);
    const double dx = x - r.xto, dy = y - r.yto;
    const bool upper = r.yto < row_split;
    return {std::max(r.xto - tile_half_width, set_plate.left + tile_inset) + tile_gap + dx,
            (upper ? set_plate.top + tile_inset : row_split) + tile_gap + dy,
            std::min(r.xto + tile_half_width, set_plate.right - tile_inset) - tile_gap + dx,
            (upper ? row_split : set_plate.bottom - tile_inset) - tile_gap + dy};
}

void ob_mn_ryczak::draw(engine::Draw& d) {
    if (is_code(knop_kntr, BackpackCard::legend)) draw_legend(d);
    if (start_mn <= num(CardEntry::created)) return;
    const engine::Point p = screen_place();
    const double x = p.x + 5 * x_gran, y = p.y, scale = klick / 100;
    const engine::Color white = engine::Color::white();
    const CardRow& r = row_of(knop_kntr);
    double picture = r.picture;
    if (is_code(knop_kntr, BackpackCard::drone)) picture = 4 + n_bot;
    d.rect(tile_at(x, y), tile_fill, card_plate_alpha(0.8 - x_gran / 9));
    // The item's ring fades in as the rules have it, over a disc as solid as a card's plate, so
    // the room behind does not show through it.
    d.sprite(sheets::r_ryczak, solid_disc, x, y, scale, scale, 0, white, card_plate_alpha(0.8 - x_gran / 9));
    d.sprite(sheets::r_ryczak, picture, x, y, scale, scale, 0, white, 0.8 - x_gran / 9);
    const double themes_x[4] = {-36, -12, 12, 36};
    for (int k = 0; k < 4; ++k)
        if (tema[k] > 0)
            d.sprite(sheets::r_zn_vital, tema[k] - 1, x + themes_x[k], y + 45, scale * 0.65, scale * 0.65, 0, white,
                     1 - x_gran / 8);
    // The refusal mark shows while a use's pulse meets a shortage (the last item just used);
    // an empty stock is shown by the red count plate.
    if (klick > 100 && blok > 0 && blok_ok == 0) d.sprite(sheets::ris_znach_miss, 0, x, y, 1, 1, 0, white, 0.8);
    if (blok_ok > 0) d.sprite(sheets::ris_znach_miss, 1, x, y, 1, 1, 0, white, 0.8);
    if (is_code(knop_kntr, BackpackCard::legend)) return;

    const ob_sistem& s = sistem(world());
    std::string label;
    bool shortage = koll_osn < 1;
    if (is_code(knop_kntr, BackpackCard::explosive_ammo)) {
        label = whole(koll_osn) + "(" + whole(s.rz_pat) + ")";
        shortage = koll_osn > s.rz_pat;
    } else if (is_code(knop_kntr, BackpackCard::drone)) {
        label = whole(koll_osn) + "(" + whole(s.drd_A1) + ")";
        shortage = koll_osn > s.drd_A1;
    } else if (is_code(knop_kntr, BackpackCard::grenade)) {
        label = whole(koll_osn);
    } else if (is_code(knop_kntr, BackpackCard::vitamins)) {
        label = whole(koll_osn) + " (" + whole(koll_osn2) + "s)";
    } else {
        label = whole(koll_osn) + " (" + whole(koll_osn2) + "%)";
    }
    // the count plate as solid as the ring's disc, so its figure reads over any room
    d.sprite(sheets::r_mnRZ_apg2, shortage ? 1 : 0, x, y - 40, 1, 1, 0, white, card_plate_alpha(0.9 - x_gran / 9));
    engine::TextStyle st;
    st.font = fonts::small_bold;
    st.halign = engine::HAlign::center;
    st.valign = engine::VAlign::middle;
    st.color = ink;
    d.text(x, y - 40, label, st);
}

bool ob_mn_ryczak::set_field(std::string_view name, double value) {
    if (name == "kont_vrem") {
        kont_vrem = value;
        return true;
    }
    return MenuCard::set_field(name, value);
}

void ob_mn_ryczak::hash_state(std::uint64_t& hash) const {
    MenuCard::hash_state(hash);
    engine::hash_mix(hash, klick + 1000 * blok + 100000 * blok_ok);
    engine::hash_mix(hash, koll_osn + 1000 * kont_vrem);
}

}  // namespace holdout

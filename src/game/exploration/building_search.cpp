#include "game/exploration/building_search.h"

#include <assets/font_ids.h>
#include <assets/sheet_ids.h>

#include <algorithm>
#include <cmath>

#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/core/menu_card.h"
#include "game/core/sistem.h"
#include "game/core/stock.h"
#include "game/core/text_marks.h"
#include "game/core/vital_icons.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_needs.h"

namespace holdout {

namespace {

constexpr double return_after = 900;  ///< counted frames away
constexpr double threat_per_start = 20;
// Where each soldier steps back in at the search point, so that returns don't stack.
constexpr std::array<double, 9> return_shift{0, 30, -35, -5, 10, -15, 20, -25, 15};
constexpr double closing_depth = -4999;
constexpr double slide_in_from = 25, slide_in_step = 0.5, slide_out_to = 10;
/// The card's margin from the view's left edge, and how far it moves a slide step: it eases in
/// and out within that margin, so it stays whole inside the view while it fades, and never
/// shows as a cut plate hanging off the edge.
constexpr double card_margin = 20, slide_pixels = card_margin / slide_in_from;
/// The card's width, and the width of its picture's part, which it shows while it opens.
constexpr double card_width = 600, card_picture_width = 190;
/// The slide's last steps, in which the plate opens out to its whole width.
constexpr double opening_steps = 5;
constexpr int medications = 8;
constexpr double least_richness = 10;

constexpr engine::Color paper = engine::Color::hex(0xf2efe6);
constexpr engine::Color danger = engine::Color::hex(0xd8433a);
constexpr engine::Color lamp = engine::Color::hex(0xffc46b);

/// The stock a loot kind (stock index + 1) fills; kinds 12 and 15 fill none.
double ob_sistem::*loot_stock(int loot_kind) {
    if (loot_kind == 12 || loot_kind == 15) return nullptr;
    const StockEntry* e = stock_by_icon(loot_kind - 1);
    return e && loot_kind <= 23 ? e->field : nullptr;
}

engine::TextStyle text_style(engine::Color c, engine::FontId font, engine::HAlign align = engine::HAlign::left) {
    engine::TextStyle st;
    st.font = font;
    st.halign = align;
    st.valign = engine::VAlign::middle;
    st.color = c;
    return st;
}

ob_sis_boi* battle_of(engine::World& w) {
    return w.first<ob_sis_boi>();
}

}  // namespace

// --- the resolution --------------------------------------------------------------------

void un_poisk_b::step() {
    ob_sistem& s = sistem(world());
    SearchInputs in;
    in.location_level = s.yrovg;
    in.location_type = s.ob_tip_st;
    in.richness = s.res_gor;
    in.lvl_bron = std::max(1.0, lvl_bron);
    in.lvl_orug = lvl_orug;
    SearchOutcome o = s_poisk_str(world().random(), in);
    o.res_1 = std::ceil(o.res_1 / 2);
    roll_harm(o);
    lower_richness();
    charge_soldier(o);

    auto& card = world().create<ob_un_poisk>(SN_cor_x, SN_cor_y);
    card.N_Unit = nom_un;
    card.cor_x = SN_cor_x;
    card.cor_y = SN_cor_y;
    card.osob_atak = osob_atak;
    card.gotov_rr = gotov_rr;
    card.Raund = std::ceil(o.ygroza / threat_per_start);
    card.text_a = tr(o.text_a);
    card.n_ris = o.n_ris;
    card.Stop_psk = 3;
    card.eff_ng = eff_ng;
    card.B_poisk = B_poisk;
    card.B_pkmed = B_pkmed;
    card.loot = o.loot;
    destroy();
}

void un_poisk_b::roll_harm(const SearchOutcome& o) {
    engine::Random& r = world().random();
    const double threat = o.ygroza;
    if (!(threat > r.random(100))) return;
    // Radiation is listed twice: it comes half the time.
    stil_ng = r.choose({2.0, 3.0, 4.0, 3.0});
    double amount = 0;
    if (stil_ng == num(SearchHarm::radiation)) {
        if (sistem(world()).yrovg > 3) amount = std::ceil(threat / 10 + r.random(threat / 10));
    } else {
        amount = std::ceil(threat / 20 + r.random(threat / 20));
    }
    if (sp_raz > 0) amount = std::ceil(amount - amount * sp_raz / 100);
    eff_ng[static_cast<std::size_t>(stil_ng)] = amount;
}

void un_poisk_b::lower_richness() {
    ob_sistem& s = sistem(world());
    const double level = s.yrovg;
    rasx_res = level < 1 ? 0 : std::max(10.0, 16 - level);
    s.res_gor -= rasx_res;
    if (s.res_gor < least_richness) s.res_gor = least_richness;
}

void un_poisk_b::charge_soldier(const SearchOutcome& o) {
    SoldierSlot& slot = sistem(world()).S[nom_un];
    slot.EN -= o.res_1;
    slot.KT += eff_ng[num(SearchHarm::bleeding)];
    slot.RD += eff_ng[num(SearchHarm::radiation)];
    slot.ZD += eff_ng[num(SearchHarm::infection)];
}

// --- the result card -------------------------------------------------------------------

void ob_un_poisk::create() {
    if (ob_sis_boi* battle = battle_of(world())) {
        depth = -battle->poisk_dpth;
        battle->poisk_dpth -= 1;
    }
}

void ob_un_poisk::step() {
    if (Stop_psk == 3) {
        Raund += sistem(world()).x_klass_speed;
        ob_sis_boi* battle = battle_of(world());
        if (Raund > return_after && (!battle || battle->blok_poisk == 0)) bring_back();
        return;
    }
    show();
}

void ob_un_poisk::bring_back() {
    engine::World& w = world();
    ob_sistem& s = sistem(w);
    Raund = 0;
    if (ob_sis_boi* battle = battle_of(w)) battle->blok_poisk = 1;
    const double shift = decltype(s.S)::valid(N_Unit) ? return_shift[static_cast<std::size_t>(N_Unit)] : 0;
    auto& u = w.create<ob_Unit_A>(cor_x + shift, cor_y);
    u.sold_N = N_Unit;
    u.poisk_sh = 11;
    u.osob_atak = osob_atak;
    u.gotov_rr = gotov_rr;
    u.psk_x = cor_x;
    u.psk_y = cor_y;
    s.S[N_Unit].id_sold = engine::Handle<ob_osn_Un_pex>(&u);
    for (LootLine& line : loot) {
        if (B_poisk > 0) line.kol_res += std::ceil(line.kol_res * B_poisk / 100);
        s_Akt_tres(line.tip_res, line.kol_res);
    }
    s_Plus_tres();
    text_osn1 = tr("resources received");
    Stop_psk = 4;
    Aktiv_D = 1;
    start_mn = 2;
    x_gran = slide_in_from;
}

void ob_un_poisk::s_Akt_tres(int loot_kind, double amount) {
    if (!loot_stock(loot_kind)) return;
    if (loot_kind == medications) {
        if (B_pkmed <= 0) return;
        amount = std::ceil(amount * B_pkmed / 100);
    }
    tres[static_cast<std::size_t>(loot_kind)] += amount;
}

void ob_un_poisk::s_Plus_tres() {
    ob_sistem& s = sistem(world());
    for (int kind = 1; kind < static_cast<int>(tres.size()); ++kind)
        if (double ob_sistem::*field = loot_stock(kind)) s.*field += tres[static_cast<std::size_t>(kind)];
}

void ob_un_poisk::show() {
    if (Aktiv_D == 2) {
        x_gran += 1;
        if (x_gran > slide_out_to) destroy();
        return;
    }
    if (start_mn == 2) {
        x_gran -= slide_in_step;
        if (x_gran <= 0) {
            x_gran = 0;
            start_mn = 3;
        }
        return;
    }
    tm_Ak -= 1;
    if (tm_Ak <= 0) {
        if (ob_sis_boi* battle = battle_of(world())) battle->blok_poisk = 0;
        depth = closing_depth;
        Aktiv_D = 2;
    }
}

void ob_un_poisk::draw(engine::Draw& d) {
    if (Stop_psk == 3) {
        // The seconds until he is back, over the search point.
        if (Raund > 0) {
            const double seconds = std::max(0.0, std::ceil((return_after - Raund) / 30));
            d.text(cor_x, cor_y - 150, std::to_string(static_cast<long long>(seconds)),
                   text_style(lamp, fonts::body_bold, engine::HAlign::center));
        }
        return;
    }
    const engine::Camera& cam = world().camera();
    const double slide = (start_mn == 3 && Aktiv_D != 2) ? 0 : x_gran;
    const double left = cam.x + card_margin - slide * slide_pixels, top = cam.y + 60;
    const double alpha = std::clamp(1 - slide / 25, 0.0, 1.0);
    // The picture slides in on a plate of its own width, which opens out only in the slide's
    // last steps and folds back as the card closes, so the card is never a wide empty plate
    // waiting for its lines.
    const double open = Aktiv_D == 2 ? 1 - x_gran / slide_out_to : start_mn == 3 ? 1 : 1 - x_gran / opening_steps;
    const double eased = std::clamp(open, 0.0, 1.0);
    const double width = card_picture_width + (card_width - card_picture_width) * eased * eased * (3 - 2 * eased);
    const engine::Rect plate{left, top, left + width, top + 170};
    draw_card_plate(d, plate, CardLook::normal, alpha);
    d.sprite(sheets::r_poisk_B, n_ris, left + 95, top + 85, 1, 1, 0, engine::Color::white(), alpha);
    if (start_mn != 3 || Aktiv_D == 2) return;
    // The headline and the site's line keep to the plate right of the picture.
    engine::TextStyle headline = text_style(paper, fonts::body_bold);
    headline.box_width = plate.right - 20 - (left + card_picture_width);
    headline.box_height = 30;
    d.text(left + card_picture_width, top + 30, text_a, headline);
    engine::TextStyle site = text_style(paper, fonts::small);
    site.box_width = headline.box_width;
    site.box_height = 36;
    d.text(left + card_picture_width, top + 58, text_osn1, site);
    double x = left + card_picture_width;
    const double row = top + 100;
    // The harm: its vital icon, then a blank, the minus and the amount.
    static constexpr std::array<int, 5> harm_icons{0, 0, vital_icon::bleeding, vital_icon::radiation,
                                                   vital_icon::infection};
    for (int k = static_cast<int>(SearchHarm::bleeding); k <= static_cast<int>(SearchHarm::infection); ++k) {
        const double amount = eff_ng[static_cast<std::size_t>(k)];
        if (amount <= 0) continue;
        d.sprite(sheets::r_zn_vital, harm_icons[static_cast<std::size_t>(k)], left + 204, top + 140, 0.8, 0.8, 0,
                 engine::Color::white(), alpha);
        d.text(left + 222, top + 140, " -" + std::to_string(static_cast<long long>(amount)),
               text_style(danger, fonts::small_bold));
    }
    for (const LootLine& line : loot) {
        if (line.kol_res <= 0) continue;
        d.sprite(sheets::r_zn_res, line.tip_res - 1, x + 14, row, 0.6, 0.6);
        const engine::TextBlock& amount =
            d.text(x + 32, row, "+" + std::to_string(static_cast<long long>(line.kol_res)),
                   text_style(paper, fonts::small_bold));
        x = std::max(x + 64, amount.bounds.right + 12);  // three-digit finds push the next line on
    }
}

// --- the soldier's side ----------------------------------------------------------------

void leave_for_search(ob_osn_Un_pex& u) {
    engine::World& w = u.world();
    ob_sistem& s = sistem(w);
    auto& search = w.create<un_poisk_b>(u.psk_x, u.psk_y);
    search.nom_un = u.sold_N;
    search.SN_cor_x = u.psk_x;
    search.SN_cor_y = u.psk_y;
    const SoldierStats& st = u.stats;
    search.lvl_bron = st.lvl_bron + st.dbrzv;
    search.lvl_orug = (st.S[1].v.lvl_or + st.S[2].v.lvl_or + 2 * st.S[3].v.lvl_or) / 3;
    search.B_poisk = st.B_poisk;
    search.B_pkmed = st.B_pkmed;
    search.sp_raz = st.sp_raz;
    search.osob_atak = u.osob_atak;
    search.gotov_rr = u.gotov_rr;
    u.NV_opiy += std::ceil(u.S3_KL_pyl * u.S3_AT * u.max_RR3 / 1.5 * (1 + s.opt_sold / 100) * u.dp_opit_dl);
    skr_dann_cikl(u, s);
}

}  // namespace holdout

#include "game/exploration/debris.h"

#include <assets/font_ids.h>
#include <assets/sheet_ids.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/world.h"
#include "game/battle/tap_marker.h"
#include "game/core/centred_text.h"
#include "game/core/sistem.h"
#include "game/core/stock.h"
#include "game/exploration/debris_roll.h"

namespace holdout {

namespace {

// A pile stands on its dealer's floor: dealers stand a storey's middle above it.
constexpr double dealer_above_floor = 100;
// A kind-1 pile lies on the floor line in front of the soldiers; the others stand at the
// default depth, drawn 15 px up like the buildings.
constexpr double floor_pile_depth = -100;
constexpr double floor_pile_drop = 1;
constexpr double standing_pile_lift = 15;
constexpr engine::Rect pile_box{-55, -80, 55, 2};

constexpr std::array<engine::SheetId, 6> kind_pictures{sheets::r_intr_1, sheets::r_intr_2, sheets::r_intr_3,
                                                       sheets::r_intr_4, sheets::r_intr_5, sheets::r_intr_6};

/// The payout: each stage pays its stock once `liv_al` has fallen below its threshold.
struct PayoutStage {
    double threshold;
    int stock;  ///< index into the yields and the stock icons
};
constexpr std::array<PayoutStage, debris_stocks> payout_stages{
    {{99, 0}, {85, 1}, {70, 2}, {55, 3}, {40, 4}, {25, 5}, {10, 6}}};
constexpr double payout_fade = 0.5;
constexpr double popup_half_width = 44;
// A pile's pop-ups rise as a column, 28 px apart at the least: each plate keeps within that, so
// that none lays its edge over the icon of the one before.
constexpr double popup_half_height = 14;
constexpr double popup_edge_gap = 4;
constexpr int intricate_details = 2, microprocessors = 3;

// The pop-up rises from 50 px over the pile and fades, faster in its last quarter.
constexpr double popup_start_above = 50;
constexpr double popup_fade = 0.5, popup_late_fade = 1.5, popup_late = 25, popup_gone = 5;
// What a pile pays is read over whoever stands at it: in front of the soldiers, the monsters,
// the machines and their shots, behind the tap markers and the panels.
constexpr double popup_depth = -250;

constexpr engine::Color plate_colour = engine::Color::hex(0x1c232b);
constexpr engine::Color plate_rim = engine::Color::hex(0xffc46b);
constexpr engine::Color white = engine::Color::hex(0xf2efe6);

}  // namespace

// --- the dealer ------------------------------------------------------------------------

void ob_inter_osn::step() {
    ob_sistem& s = sistem(world());
    if (s.akt_battle != BattleResume::none) {  // a resumed battle keeps its slots as they are
        destroy();
        return;
    }
    if (n_intrf == 0) {
        if (!DebrisSlots::valid(s.n_intrf)) {  // a broken cursor deals nothing and stays
            destroy();
            return;
        }
        n_intrf = s.n_intrf;
        intr_1a = s.intr[n_intrf];
        s.n_intrf = s.n_intrf == DebrisSlots::last ? DebrisSlots::first : s.n_intrf + 1;
    }
    if (const std::optional<int> code = debris_code(intr_1a)) deal(*code);
    destroy();
}

void ob_inter_osn::deal(int code) {
    const DebrisRow* row = debris_row(code);
    if (!row) return;
    intr_1a = code / 100;  // NOLINT(bugprone-integer-division): the code's hundreds are its kind
    intr_1n = code % 100;
    auto& pile = world().create<ob_osn_intr>(x, y + dealer_above_floor);
    pile.n_intrf = n_intrf;
    pile.kind = intr_1a;
    pile.nom_str = intr_1n;
    pile.ris_str = intr_1n;
    if (intr_1a == 1) {
        pile.zav = 1;
        pile.depth = floor_pile_depth;
    }
    engine::Random& r = world().random();
    for (int k = 0; k < debris_stocks; ++k) {
        const YieldRange& y = row->yields[static_cast<std::size_t>(k)];
        pile.res_in[static_cast<std::size_t>(k)] = y.high > 0 ? static_cast<double>(r.irandom_range(y.low, y.high)) : 0;
    }
    pile.tm_str = row->work;
    pile.tip_in = num(row->tool);
}

// --- the pile --------------------------------------------------------------------------

void ob_osn_intr::step() {
    if (start_aktiv == 1) fix_payout();
    if (Aktiv_A == 0 && tm_str > 0 && prc_str >= tm_str) Aktiv_A = 1;
    if (Aktiv_A == 1) pay_out();
}

void ob_osn_intr::fix_payout() {
    start_aktiv = 0;
    box = pile_box;
    rz_rs = res_in;
    engine::Random& r = world().random();
    // Intricate details come whole or halved; microprocessors all or not at all.
    if (r.irandom(1) == 1) rz_rs[intricate_details] = std::ceil(res_in[intricate_details] / 2);
    if (r.irandom(1) == 1) rz_rs[microprocessors] = 0;
}

void ob_osn_intr::pay_out() {
    ob_sistem& s = sistem(world());
    if (liv_al < 1) {
        s.intr[n_intrf] = 0;
        s.izm_skf = 1;
        destroy();
        return;
    }
    liv_al -= payout_fade;
    for (const PayoutStage& stage : payout_stages) {
        double& amount = rz_rs[static_cast<std::size_t>(stage.stock)];
        if (liv_al >= stage.threshold || amount <= 0) continue;
        auto& popup = world().create<ob_bonys_res>(x, y - popup_start_above);
        popup.nom_str = stage.stock;
        popup.kol_res = amount;
        s.*stock_table[static_cast<std::size_t>(stage.stock)].field += amount;
        amount = 0;
    }
}

void ob_osn_intr::draw(engine::Draw& d) {
    const std::size_t k = static_cast<std::size_t>(kind) - 1;
    if (k < kind_pictures.size()) {
        const double at = zav == 1 ? y + floor_pile_drop : y - standing_pile_lift;
        d.sprite(kind_pictures[k], nom_str, x, at, 1, 1, 0, engine::Color::white(), liv_al / 100);
    }
    if (Aktiv_A == 0 && prc_str > 0 && tm_str > 0) draw_progress(d, world(), x, y, prc_str, tm_str, MarkerIcon::debris);
}

bool ob_osn_intr::set_field(std::string_view name, double value) {
    // `res_in0..6` and `rz_rs1..7`, as saves and scenes name them.
    if (name.size() == 7 && name.starts_with("res_in") && name[6] >= '0' && name[6] <= '6') {
        res_in[static_cast<std::size_t>(name[6] - '0')] = value;
        return true;
    }
    if (name.size() == 6 && name.starts_with("rz_rs") && name[5] >= '1' && name[5] <= '7') {
        rz_rs[static_cast<std::size_t>(name[5] - '1')] = value;
        return true;
    }
    return WithFields::set_field(name, value);
}

void ob_osn_intr::hash_state(std::uint64_t& hash) const {
    WithFields::hash_state(hash);
    for (double v : res_in) engine::hash_mix(hash, v);
    for (double v : rz_rs) engine::hash_mix(hash, v);
}

// --- the pop-up ------------------------------------------------------------------------

void ob_bonys_res::create() {
    depth = popup_depth;
}

void ob_bonys_res::step() {
    y -= 1;
    liv_al -= popup_fade;
    if (liv_al < popup_late) liv_al -= popup_late_fade;
    if (liv_al < popup_gone) destroy();
}

double popup_drawn_x(double x, const engine::Rect& view) {
    // A pop-up the view's side edge would cut stands whole just inside it, over its pile still
    // as near as the view allows; one wholly past the edge stays out of sight with its pile.
    if (x + popup_half_width <= view.left || x - popup_half_width >= view.right) return x;
    return std::clamp(x, view.left + popup_half_width + popup_edge_gap, view.right - popup_half_width - popup_edge_gap);
}

void ob_bonys_res::draw(engine::Draw& d) {
    const double alpha = liv_al / 100;
    const double cx = popup_drawn_x(x, world().camera().view());
    const engine::Rect plate{cx - popup_half_width, y - popup_half_height, cx + popup_half_width,
                             y + popup_half_height};
    d.rect(plate, plate_colour, alpha);
    d.rect(plate, plate_rim, alpha, true);
    d.sprite(sheets::r_zn_res, nom_str, cx - 22, y, 0.55, 0.55, 0, engine::Color::white(), alpha);
    engine::TextStyle st = centred_style(fonts::small_bold, white);
    st.halign = engine::HAlign::left;
    st.alpha = alpha;
    d.text(cx - 4, y, "+" + std::to_string(static_cast<long long>(kol_res)), st);
}

}  // namespace holdout

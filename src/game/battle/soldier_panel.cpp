// The battle controller's soldier panel: the selected soldier's vitals, ammunition and skill
// points at the bottom left of the view, sliding in after a selection and out after it ends.

#include <assets/font_ids.h>
#include <assets/sheet_ids.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/core/named_types.h"
#include "game/core/sistem.h"
#include "game/core/tap_layers.h"
#include "game/soldiers/call_signs.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_needs.h"

namespace holdout {

namespace {

constexpr engine::Color plate = engine::Color::hex(0x1c232b);
constexpr engine::Color edge = engine::Color::hex(0xffc46b);
constexpr engine::Color text_colour = engine::Color::hex(0xf2efe6);
constexpr double panel_w = 390, panel_h = 150;
constexpr double panel_top = 745;   ///< on the 900-high layout
constexpr double slide_fade = 150;  ///< slide offset at which the panel has faded out

/// The panel's three columns of figures stand this far apart.
constexpr double column_width = 110;
/// The columns' left edges: vitals, ailments and armour, rounds and points.
constexpr double vitals_column = 12, ailments_column = 124, figures_column = 236;
/// The soldier bar's first card covers the panel from here on.
constexpr double figures_right = figures_column + column_width;
/// Room kept at the end of a vital's cell for its warning sign.
constexpr double warning_room = 24;

/// Where each vital's warning sign stands: its column and row on the panel.
struct WarningCell {
    Vital vital;
    double column;
    int row;
};
constexpr WarningCell warning_cells[] = {
    {Vital::HP, vitals_column, 1},   {Vital::EN, vitals_column, 2},   {Vital::ED, vitals_column, 3},
    {Vital::VD, vitals_column, 4},   {Vital::KT, ailments_column, 2}, {Vital::ZD, ailments_column, 3},
    {Vital::RD, ailments_column, 4},
};

std::string whole(double v) {
    return std::to_string(static_cast<long long>(std::llround(v)));
}
std::string percent(double v) {
    return whole(v) + "%";
}

}  // namespace

namespace {

/// A second-layer panel covers the soldier panel, except the backpack, which is read beside it.
bool panel_covered(const engine::World& w) {
    return w.exists<ob_knop_2>() && !any_named(w, "ob_mn_ryczak");
}

}  // namespace

engine::Rect ob_sis_boi::soldier_panel_rect() const {
    const engine::World& w = world();
    if (!(aktiv_A > 0) || x_cntr >= slide_fade || panel_covered(w)) return {0, 0, -1, -1};
    const double left = w.camera().x + 5 - x_cntr, top = w.camera().y + vverx_cn;
    return {left, top, left + panel_w, top + panel_h};
}

void ob_sis_boi::draw(engine::Draw& d) {
    if (!(aktiv_A > 0)) return;
    engine::World& w = world();
    if (panel_covered(w)) return;
    const ob_sistem& s = sistem(w);
    rs_W = s.rs_W_in;
    rs_H = s.rs_H_in;
    vverx_cn = panel_top + (rs_H - 900);
    xvtm = w.camera().x;
    yvtm = w.camera().y;

    const double left = xvtm + 5 - x_cntr, top = yvtm + vverx_cn;
    const double opacity = x_cntr > 0 ? 0.9 - x_cntr / slide_fade : 0.9;
    d.rect({left, top, left + panel_w, top + panel_h}, plate, opacity);
    d.rect({left, top, left + panel_w, top + panel_h}, edge, opacity, true);

    razm += 1;
    if (razm > 125) razm = 100;  // the warning icons' pulse

    const ob_osn_Un_pex* soldier = aktiv_id.get();
    if (!soldier) return;
    const SoldierSlot& slot = s.S[soldier->sold_N];
    engine::TextStyle style;
    style.font = fonts::small_bold;
    style.halign = engine::HAlign::left;
    style.color = text_colour;
    style.box_width = column_width;  // a long word shrinks rather than run into the next column
    style.box_height = 22;
    const double x0 = xvtm - x_cntr, y0 = yvtm + 4 + vverx_cn;
    // A vital that is low or critical makes room at the end of its cell for its warning sign.
    auto warned = [&](double column, int row) {
        for (const WarningCell& c : warning_cells)
            if (c.column == column && c.row == row) return soldier->needs.rs_slb[static_cast<int>(c.vital)] > 0;
        return false;
    };
    auto cell = [&](double column, int row, const std::string& text) {
        engine::TextStyle st = style;
        if (warned(column, row)) st.box_width = column_width - warning_room;
        d.text(x0 + column, y0 + dop_mnv[row], text, st);
    };

    // His call-sign on the panel's top edge.
    engine::TextStyle name = style;
    name.font = fonts::body_bold;
    name.color = edge;
    name.valign = engine::VAlign::bottom;
    name.box_width = (panel_w - 24) / 2;
    d.text(left + 12, top - 2, std::string(call_sign(s.N_otr, soldier->sold_N)), name);
    // His armour level on the same edge, at its other end.
    name.halign = engine::HAlign::right;
    name.font = fonts::small_bold;
    d.text(left + figures_right - 5, top - 2,
           fmt::format(fmt::runtime(tr("Armour level {}")), whole(soldier->stats.lvl_bron)), name);
    cell(vitals_column, 1, fmt::format(fmt::runtime(tr("Health {}")), percent(soldier->HP)));
    cell(vitals_column, 2, fmt::format(fmt::runtime(tr("Energy {}")), percent(soldier->EN)));
    cell(vitals_column, 3, fmt::format(fmt::runtime(tr("Food {}")), percent(slot.ED)));
    cell(vitals_column, 4, fmt::format(fmt::runtime(tr("Water {}")), percent(slot.VD)));
    cell(ailments_column, 1, fmt::format(fmt::runtime(tr("Armour {}")), percent(soldier->stats.BR)));
    cell(ailments_column, 2, fmt::format(fmt::runtime(tr("Bleeding {}")), percent(slot.KT)));
    cell(ailments_column, 3, fmt::format(fmt::runtime(tr("Infection {}")), percent(slot.ZD)));
    cell(ailments_column, 4, fmt::format(fmt::runtime(tr("Radiation {}")), percent(slot.RD)));
    cell(figures_column, 1,
         fmt::format(fmt::runtime(tr("Main {}")), whole(soldier->S3_RR) + "/" + whole(soldier->max_RR3)));
    cell(figures_column, 2,
         fmt::format(fmt::runtime(tr("Sidearm {}")), whole(soldier->S2_RR) + "/" + whole(soldier->max_RR2)));
    cell(figures_column, 4, fmt::format(fmt::runtime(tr("Points {}")), whole(slot.NV_bons)));

    // A pulsing warning sign at the end of each vital that is low or critical.
    const double sign_scale = 0.5 + razm / 200, sign_opacity = 1.9 - razm / 100;
    for (const auto& [vital, column, row] : warning_cells) {
        const double level = soldier->needs.rs_slb[static_cast<int>(vital)];
        if (!(level > 0)) continue;
        const int frame = std::min(static_cast<int>(level), 2) - 1;
        d.sprite(sheets::rs_eff_slbst, frame, x0 + column + column_width - warning_room / 2, y0 + dop_mnv[row] + 11,
                 sign_scale, sign_scale, 0, engine::Color::white(), sign_opacity);
    }
}

}  // namespace holdout

// The battle controller's soldier panel: the selected soldier's vitals, ammunition and skill
// points at the bottom left of the view, sliding in after a selection and out after it ends.

#include <assets/font_ids.h>
#include <assets/sheet_ids.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/battle/soldier_panel.h"

#include "engine/draw_list.h"
#include "engine/text_layout.h"
#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/core/menu_card.h"
#include "game/core/named_types.h"
#include "game/core/sistem.h"
#include "game/core/tap_layers.h"
#include "game/core/text_marks.h"
#include "game/core/vital_icons.h"
#include "game/soldiers/backpack.h"
#include "game/soldiers/call_signs.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_bars.h"
#include "game/soldiers/soldier_needs.h"

namespace holdout {

namespace {

constexpr engine::Color plate = engine::Color::hex(0x1c232b);
constexpr engine::Color edge = engine::Color::hex(0xffc46b);
constexpr engine::Color text_colour = engine::Color::hex(0xf2efe6);
constexpr double panel_w = soldier_panel_width, panel_h = soldier_panel_height;
/// On the 900-high layout.
constexpr double panel_top = 900 - soldier_panel_bottom_gap - panel_h;
constexpr double slide_fade = 150;  ///< slide offset at which the panel has faded out
/// Between the backpack's legend and its cards.
constexpr double backpack_panel_depth = (backpack_legend_depth + backpack_card_depth) / 2;

/// The columns of figures: vitals, ailments and armour, rounds and points, from here to
/// `figures_right`.
constexpr double columns_left = soldier_panel_figures_left, figures_right = soldier_panel_figures_right;
/// The least room between two columns.
constexpr double column_gap = 8.5;
enum Column : int { vitals_column = 0, ailments_column = 1, figures_column = 2 };
/// The armour level's sign before its figure (the backpack's legend names it), and its size.
constexpr double level_sign_scale = 0.6, level_sign_room = 36 * level_sign_scale + 4;
/// Room kept at the end of a vital's cell for its warning sign: the sign at its largest and a
/// gap before it, so the pulse never reaches the reading.
constexpr double warning_room = soldier_panel_sign_width + 4;
/// The call-sign's line: how far its letters stand from the plate's top, and the most they take.
constexpr double name_top = 3, name_room = soldier_panel_name_height - name_top;
constexpr double row_pitch = soldier_panel_row_pitch;
/// The rows of figures under the call-sign, 1 to 4, from the panel's top.
double row_top(int row) {
    return soldier_panel_name_height + (row - 1) * row_pitch;
}

/// Where each vital's warning sign stands: its column and row on the panel.
struct WarningCell {
    Vital vital;
    Column column;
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
/// A vital as the soldier holds it now, not as his record kept it at his last needs cycle: a
/// bandage or a kit shows at once. A kit may take a vital past its bounds until that cycle
/// brings it back, so the reading keeps to 0-100 %.
std::string vital(double v) {
    return percent(std::clamp(v, 0.0, 100.0));
}

}  // namespace

std::string magazine_reading(double held, double size, double special) {
    // The special rounds are the last ones in, and fired first; none is shown beyond what
    // the magazine still holds (a reload empties it and they wait for the new one).
    const double extra = std::clamp(special, 0.0, std::max(held, 0.0));
    std::string text = whole(held - extra) + "/" + whole(size);
    if (extra > 0) text += " +" + whole(extra);
    return text;
}

SoldierPanelColumns soldier_panel_columns(const std::array<double, 3>& need, const std::array<double, 3>& kept) {
    SoldierPanelColumns c;
    double room = figures_right - columns_left - 2 * column_gap, total = 0;
    for (std::size_t i = 0; i < need.size(); ++i) {
        total += std::max(need[i], 0.0);
        room -= std::max(kept[i], 0.0);
    }
    room = std::max(room, 0.0);
    // Room to spare goes to every column alike; too little is taken from each by its need.
    const double share = total < room ? (room - total) / 3 : 0, part = total > room ? room / total : 1;
    double x = columns_left;
    for (std::size_t i = 0; i < c.width.size(); ++i) {
        c.left[i] = x;
        c.width[i] = std::max(kept[i], 0.0) + std::max(need[i], 0.0) * part + share;
        x += c.width[i] + column_gap;
    }
    return c;
}

namespace {

/// A second-layer panel covers the soldier panel, except the backpack, which is read beside it.
bool panel_covered(const engine::World& w) {
    return w.exists<ob_knop_2>() && !any_named(w, "ob_mn_ryczak");
}

/// The panel's top in the view's own units: it keeps to the bottom of the base view, as
/// the soldier bar's buttons beside it do, so that a zoom leaves both where they are.
double pinned_panel_top(const engine::World& w) {
    return panel_top + (pinned_view_size(w).y - 900);
}

}  // namespace

engine::Rect ob_sis_boi::soldier_panel_rect() const {
    const engine::World& w = world();
    if (!(aktiv_A > 0) || x_cntr >= slide_fade || panel_covered(w)) return {0, 0, -1, -1};
    const double left = 5 - x_cntr, top = pinned_panel_top(w);
    return w.camera().view_to_room(engine::Rect{left, top, left + panel_w, top + panel_h});
}

void ob_sis_boi::draw(engine::Draw& d) {
    if (!(aktiv_A > 0)) return;
    engine::World& w = world();
    if (panel_covered(w)) return;
    const ob_sistem& s = sistem(w);
    rs_W = s.rs_W_in;
    rs_H = s.rs_H_in;
    vverx_cn = 745 + (rs_H - 900);
    xvtm = w.camera().x;
    yvtm = w.camera().y;

    razm += 1;
    if (razm > 125) razm = 100;  // the warning icons' pulse

    if (aktiv_id.get()) panel_shows_ = aktiv_id;
    const ob_osn_Un_pex* soldier = panel_shows_.get();
    if (!soldier) return;
    const std::size_t start = d.recorded();
    // Drawn in the view's own units; the view's corner there is (0, 0).
    d.set_space(engine::Space::view);
    const double panel_y = pinned_panel_top(w);
    const double left = 5 - x_cntr, top = panel_y;
    const double opacity = x_cntr > 0 ? 0.9 - x_cntr / slide_fade : 0.9;
    // The plate is solid in every frame the panel is drawn, from the first frame of its slide
    // on: its rows come in with it, and the street and the figures behind it must not show
    // through them.
    d.rect({left, top, left + panel_w, top + panel_h}, plate, 1);
    d.rect({left, top, left + panel_w, top + panel_h}, edge, 1, true);

    engine::TextStyle style;
    style.font = fonts::small_bold;
    style.halign = engine::HAlign::left;
    style.color = text_colour;
    style.box_height = row_pitch;

    // The armour level stands in the figures' column as the level's sign and its number, as short
    // in every language, so the long names of the vitals keep their size beside it.
    const std::string armour_level = whole(soldier->stats.lvl_bron);
    // Each cell's label, and its longest reading: a percentage at 100 %, rounds at a full load.
    struct Cell {
        Column column;
        int row;
        std::string_view label;
        std::string figure, longest;
    };
    const std::string full = percent(100);
    const Cell cells[] = {
        {vitals_column, 1, catalogue_text("Health {}"), vital(soldier->HP), full},
        {vitals_column, 2, catalogue_text("Energy {}"), vital(soldier->EN), full},
        {vitals_column, 3, catalogue_text("Food {}"), vital(soldier->ED), full},
        {vitals_column, 4, catalogue_text("Water {}"), vital(soldier->VD), full},
        {ailments_column, 1, catalogue_text("Armour {}"), percent(soldier->stats.BR), full},
        {ailments_column, 2, catalogue_text("Bleeding {}"), vital(soldier->KT), full},
        {ailments_column, 3, catalogue_text("Infection {}"), vital(soldier->ZD), full},
        {ailments_column, 4, catalogue_text("Radiation {}"), vital(soldier->RD), full},
        {figures_column, 1, catalogue_text("Main {}"),
         magazine_reading(soldier->S3_RR, soldier->max_RR3, soldier->osob_pyl),
         magazine_reading(soldier->max_RR3, soldier->max_RR3, soldier->osob_pyl)},
        {figures_column, 2, catalogue_text("Sidearm {}"), magazine_reading(soldier->S2_RR, soldier->max_RR2, 0),
         magazine_reading(soldier->max_RR2, soldier->max_RR2, 0)},
        {figures_column, 4, catalogue_text("Points {}"), whole(soldier->NV_bons), whole(soldier->NV_bons)},
    };
    // A vital that is low or critical makes room at the end of its cell for its warning sign.
    auto warned = [&](Column column, int row) {
        for (const WarningCell& c : warning_cells)
            if (c.column == column && c.row == row) return soldier->needs.rs_slb[static_cast<int>(c.vital)] > 0;
        return false;
    };
    // A column needs room for its longest reading, and for a warned reading beside its sign,
    // which keeps its own room however short the panel falls.
    std::array<double, 3> need{}, kept{};
    if (const engine::FontInfo* font = d.fonts().get(style.font)) {
        engine::TextStyle natural = style;
        natural.box_height = 0;
        auto width = [&](const Cell& c, const std::string& figure) {
            const std::string text = fmt::format(fmt::runtime(tr(c.label)), figure);
            const engine::Rect r = engine::layout_text(*font, style.font, 0, 0, text, natural).bounds;
            return r.right - r.left;
        };
        for (const Cell& c : cells)
            if (warned(c.column, c.row)) kept[c.column] = warning_room;
        for (const Cell& c : cells) {
            need[c.column] = std::max(need[c.column], width(c, c.longest) - kept[c.column]);
            if (warned(c.column, c.row)) need[c.column] = std::max(need[c.column], width(c, c.figure));
        }
        const engine::Rect level = engine::layout_text(*font, style.font, 0, 0, armour_level, natural).bounds;
        need[figures_column] = std::max(need[figures_column], level_sign_room + level.right - level.left);
    }
    const SoldierPanelColumns columns = soldier_panel_columns(need, kept);
    const double x0 = -x_cntr, y0 = panel_y;

    // His call-sign on the plate's top line, so the name is read on the panel and nothing of
    // it stands over the scene.
    engine::TextStyle name = style;
    name.font = fonts::body_bold;
    name.color = edge;
    name.valign = engine::VAlign::top;
    name.box_width = panel_w - 2 * soldier_panel_margin;
    name.box_height = name_room;
    d.text(left + soldier_panel_margin, top + name_top, std::string(call_sign(s.N_otr, soldier->sold_N)), name);
    // A long reading shrinks rather than run into the next column, and the others shrink with
    // it, so that the panel reads in one size of letters in every language rather than a few
    // squeezed words among whole ones.
    auto box_width = [&](const Cell& c) {
        return columns.width[c.column] - (warned(c.column, c.row) ? warning_room : 0);
    };
    if (const engine::FontInfo* font = d.fonts().get(style.font)) {
        engine::TextStyle natural = style;
        natural.box_height = 0;
        double fit = 1;
        // Each reading at its longest too, so that the size holds while the figures change; a
        // warned one, which the columns make room for as it stands, as it stands.
        for (const Cell& c : cells)
            for (const std::string* figure : {&c.figure, warned(c.column, c.row) ? &c.figure : &c.longest}) {
                const std::string text = fmt::format(fmt::runtime(tr(c.label)), *figure);
                const engine::Rect r = engine::layout_text(*font, style.font, 0, 0, text, natural).bounds;
                if (r.right - r.left > 0) fit = std::min(fit, box_width(c) / (r.right - r.left));
            }
        style.scale_x = style.scale_y = std::max(fit, 0.0);
    }
    for (const Cell& c : cells) {
        engine::TextStyle st = style;
        st.box_width = box_width(c);
        d.text(x0 + columns.left[c.column], y0 + row_top(c.row), fmt::format(fmt::runtime(tr(c.label)), c.figure), st);
    }
    const double level_x = x0 + columns.left[figures_column], level_y = y0 + row_top(3);
    d.sprite(sheets::r_zn_vital, vital_icon::armour_level, level_x + level_sign_room / 2 - 2, level_y + row_pitch / 2,
             level_sign_scale, level_sign_scale, 0, engine::Color::white(), opacity);
    engine::TextStyle level_style = style;
    level_style.box_width = columns.width[figures_column] - level_sign_room;
    d.text(level_x + level_sign_room, level_y, armour_level, level_style);

    // Under each magazine's rounds, its bar as it stands over his head, in the same colours: the
    // orange strip there is the main weapon's rounds, not his health, and here it stands under
    // "Main" and beside his health, which has none. An empty magazine is one being reloaded:
    // under "0/3" the reload counts up as it does over his head, so the figure does not read as
    // a weapon out of ammunition.
    const struct {
        int row;
        double rounds, size, reload, reload_seconds;
        engine::Color loaded;
    } magazines[] = {{1, soldier->S3_RR, soldier->max_RR3, soldier->tm_ra3, soldier->S3_RA,
                      soldier->razrvn == 1 ? magazine_loaded_red : main_magazine_orange},
                     {2, soldier->S2_RR, soldier->max_RR2, soldier->tm_ra2, soldier->S2_RA,
                      soldier->Aktiv_RGA == 1 ? magazine_loaded_red : sidearm_magazine_khaki}};
    for (const auto& m : magazines) {
        const bool loaded = m.rounds > 0 && m.size > 0;
        const bool reloading = !(m.rounds > 0) && m.reload > 0 && m.reload_seconds > 0;
        if (!loaded && !reloading) continue;
        const double bar_left = x0 + columns.left[figures_column], bar_top = y0 + row_top(m.row) + row_pitch - 2;
        const double width = columns.width[figures_column];
        const double done = std::clamp(loaded ? m.rounds / m.size : m.reload / (m.reload_seconds * 30), 0.0, 1.0);
        d.rect({bar_left, bar_top, bar_left + width, bar_top + 3}, edge, opacity * 0.35);
        d.rect({bar_left, bar_top, bar_left + width * done, bar_top + 3}, loaded ? m.loaded : reload_yellow, opacity);
    }

    // A pulsing warning sign at the end of each vital that is low or critical.
    const double sign_scale = (0.5 + razm / 200) * soldier_panel_sign_size, sign_opacity = 1.9 - razm / 100;
    for (const auto& [vital, column, row] : warning_cells) {
        const double level = soldier->needs.rs_slb[static_cast<int>(vital)];
        if (!(level > 0)) continue;
        const int frame = std::min(static_cast<int>(level), 2) - 1;
        d.sprite(sheets::rs_eff_slbst, frame,
                 x0 + columns.left[column] + columns.width[column] - soldier_panel_sign_width / 2,
                 y0 + row_top(row) + row_pitch / 2, sign_scale, sign_scale, 0, engine::Color::white(), sign_opacity);
    }
    // The backpack's legend runs down the whole left side, and under it the panel was gone
    // just while a kit or a bandage was used: it stands in front of the legend, beside the
    // cards, so that what each use does to his vitals is seen at once.
    if (any_named(w, "ob_mn_ryczak")) d.lift_since(start, backpack_panel_depth);
}

}  // namespace holdout

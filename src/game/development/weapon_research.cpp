// The catalogue buttons: research, equip, the equipped marks and the published prices.

#include "game/development/weapon_research.h"

#include <cmath>

#include <assets/font_ids.h>

#include "game/battle/battle_controller.h"
#include "game/core/codes.h"
#include "game/core/sistem.h"
#include "game/core/top_bar.h"
#include "game/development/development_art.h"
#include "game/development/menu_links.h"
#include "game/development/modification_cards.h"
#include "game/soldiers/soldier.h"
#include "game/weapons/armour_table.h"
#include "game/weapons/weapon_catalogue.h"
#include "game/weapons/weapon_record.h"

namespace holdout {

namespace {

constexpr double button_depth = -9050;
constexpr double researched_cue = 5128, equipped_cue = 5140;
constexpr double no_sheet = static_cast<double>(static_cast<int>(engine::SheetId::none));
constexpr double row_y = 760;
constexpr engine::Point upgrade_panel{570, 425};  ///< the UPGRADE tabs' `xapgrm`, `yapgrm`
constexpr double tilt = 25;                       ///< the picture's tilt once the button is in
constexpr double silhouette = 0.6;                ///< an unresearched weapon's size
constexpr double mark_inset = 27;                 ///< the equipped or ready mark's centre from the corner
constexpr engine::Color black = engine::Color::hex(0x0e141b);
constexpr engine::Color plate = engine::Color::hex(0x1c232b);
constexpr engine::Color amber = engine::Color::hex(0xffc46b);

/// Research base price by class tier 1-10, before the weapon's research value.
struct BasePrice {
    int details, intricate, microprocessors;
};
constexpr std::array<BasePrice, 10> base_price{{
    {20, 0, 0},
    {35, 2, 0},
    {40, 5, 0},
    {50, 8, 0},
    {25, 10, 1},
    {60, 12, 2},
    {80, 14, 3},
    {100, 16, 4},
    {125, 18, 5},
    {150, 20, 6},
}};

/// Button codes and their places in the row and in the grid.
struct Place {
    int code;
    double row_x;
    double grid_x, grid_y;
};
constexpr std::array<Place, 9> places{{
    {11, 420, 980, 125},
    {1, 540, 1130, 125},
    {12, 730, 980, 375},
    {2, 850, 1130, 375},
    {13, 1050, 980, 625},
    {3, 1170, 1130, 625},
    {4, 1290, 1250, 625},
    {5, 1410, 1370, 625},
    {6, 1530, 1490, 625},
}};

static_assert(places[0].grid_y - ob_osnor_upg::half_h >= below_top_bar, "the grid's top row meets the top bar");

/// The price lines under an unresearched weapon: the first one's middle below the button's
/// place, and the step from one to the next; each plate is 24 px tall and keeps inside the rim.
constexpr double price_first = 6, price_step = 26;
static_assert(price_first + 2 * price_step + 12 <= ob_osnor_upg::half_h - 4, "the last price line sits on the rim");

bool is_column(double code) {
    return code >= num(CatalogueButton::melee) && code <= num(CatalogueButton::main_last);
}

/// The exact ceiling of a / b for whole a >= 0 and b > 0.
double exact_ceiling(long long a, long long b) {
    return static_cast<double>((a + b - 1) / b);  // NOLINT(bugprone-integer-division): whole by design
}

void open_buttons(engine::World& world, const ob_osn_Un_pex& soldier, CatalogueLayout layout) {
    for (const Place& p : places) {
        const bool row = layout == CatalogueLayout::row;
        ob_osnor_upg& b = open_card<ob_osnor_upg>(world, row ? p.row_x : p.grid_x, row ? row_y : p.grid_y, p.code);
        b.apgreitL = num(layout);
        b.tp_bron = soldier.stats.tip_broni;
    }
}

}  // namespace

int catalogue_slot(double code) {
    if (code == 1 || code == 11) return 1;
    if (code == 2 || code == 12) return 2;
    if ((code >= 3 && code <= 6) || code == 13) return 3;
    return 0;
}

std::array<double, 3> weapon_research_price(double class_tier, double TSL, double production_level) {
    if (class_tier < 1 || class_tier > 10 || class_tier != std::floor(class_tier)) return {0, 0, 0};
    const BasePrice& base = base_price[static_cast<std::size_t>(class_tier - 1)];
    // Research values and levels are whole, so the price is a whole fraction rounded up
    // exactly: 100 x 55 / 100 is 55, not the 56 that rounding the floating quotient up gives.
    const auto value = static_cast<long long>(std::llround(TSL));
    const auto divisor = 100 + 4 * static_cast<long long>(std::llround(production_level));
    std::array<double, 3> out{};
    const std::array<int, 3> amounts{base.details, base.intricate, base.microprocessors};
    for (std::size_t i = 0; i < 3; ++i)
        out[i] = amounts[i] > 0 && value > 0 && divisor > 0 ? exact_ceiling(amounts[i] * value, divisor) : 0;
    return out;
}

double magazine_return_factor(double weapon_class) {
    switch (static_cast<WeaponClass>(static_cast<int>(weapon_class))) {
        case WeaponClass::submachine_gun:
            return 20;
        case WeaponClass::sniper_rifle:
        case WeaponClass::assault_rifle:
        case WeaponClass::shotgun:
            return 33;
        case WeaponClass::machine_gun:
            return 100;
        case WeaponClass::launcher:
        case WeaponClass::energy:
        case WeaponClass::flamethrower:
        case WeaponClass::crossbow:
            return 50;
        default:
            return 0;
    }
}

double& published_price(ob_sis_boi& battle, int column, int stock) {
    return battle.dop_cena[(column - 1) * 3 + stock];
}

void skr_dop_modpnl(engine::World& world, double panel_code, const ob_osn_Un_pex& soldier) {
    skr_dop_modpnl(world, panel_code, upgrade_panel.x, upgrade_panel.y, soldier);
}

void skr_sozd_oryg(engine::World& world, const ob_osn_Un_pex& soldier) {
    open_buttons(world, soldier, CatalogueLayout::row);
}

void open_weapon_grid(engine::World& world, const ob_osn_Un_pex& soldier) {
    open_buttons(world, soldier, CatalogueLayout::grid);
}

void skr_dop_modpnl(engine::World& world, double panel_code, double xapgrm, double yapgrm,
                    const ob_osn_Un_pex& soldier) {
    menu_links::open_weapon_panel(world, panel_code, xapgrm, yapgrm, false);
    // A row the tab has just closed stays where it is; a grid closing beside it goes on going.
    bool row = false;
    for (ob_osnor_upg& b : world.each<ob_osnor_upg>()) {
        if (b.apgreitL != num(CatalogueLayout::row)) continue;
        row = true;
        b.Aktiv_D = 0;
        if (b.fully_in()) b.x_gran = 0;
    }
    if (!row) skr_sozd_oryg(world, soldier);
}

void skr_del_mnor(engine::World& world) {
    menu_links::close_all(world, menu_links::weapon_panel);
    for (ob_osnor_upg& b : world.each<ob_osnor_upg>()) b.close();
    for (ob_osapg_or& c : world.each<ob_osapg_or>()) c.close();
    for (std::string_view cancel : menu_links::cancel_buttons) menu_links::close_all(world, cancel);
}

void clear_published_prices(engine::World& world) {
    if (ob_sis_boi* b = world.first<ob_sis_boi>())
        for (double& price : b->dop_cena) price = 0;
}

// --- the button ---

void ob_osnor_upg::step() {
    if (start_mn == num(CardEntry::created) && Aktiv_D == 0) {
        set_up();
        if (!alive()) return;
    }
    MenuCard::step();
    if (!alive()) return;
    if (Not_Aktiv > 0) follow_equipped_mark();
    tm_anm = Aktiv == 1 ? 0 : tm_anm + 1;
}

void ob_osnor_upg::set_up() {
    depth = button_depth;
    box = engine::Rect{-half_w, -half_h, half_w, half_h};
    rr_osn = no_sheet;
    const ob_sis_boi* battle = world().first<ob_sis_boi>();
    ob_osn_Un_pex* u = battle ? battle->aktiv_id.get() : nullptr;
    // Without a selected soldier there is nothing to show or to charge.
    if (!u) {
        destroy();
        return;
    }
    soldier = battle->aktiv_id;
    tip_upgor = u->stats.tip_upgor;
    SoldierSlot& rec = sistem(world()).S[u->sold_N];
    const int slot = catalogue_slot(knop_kntr);
    if (knop_kntr >= num(CatalogueButton::carried_melee)) {
        Seria = u->stats.S[slot].v.Seria;
        if (slot == 2) S_RR = u->S2_RR;
        if (slot == 3) S_RR = u->S3_RR;
        Aktiv = 1;
        Nauka = 1;
    } else if (is_column(knop_kntr)) {
        Nauka = rec.NO_OR[knop_kntr];
    }
    // the class lookup, then the line's table for a column button
    if (const auto row = armour_row(tp_bron); row && tp_bron != 0) {
        tip_upgor = row->tip_upgor;
        S_NO_LVL = row->lvl_bron;
    }
    if (is_column(knop_kntr) && tip_upgor >= 1 && tip_upgor <= catalogue_lines)
        Seria = catalogue_weapon(static_cast<int>(tip_upgor), static_cast<int>(S_NO_LVL), static_cast<int>(knop_kntr));
    const WeaponRecord* record = Seria > 0 ? find_weapon(static_cast<int>(Seria)) : nullptr;
    if (record) {
        TSL = record->TSL;
        rr_osn = static_cast<double>(static_cast<int>(world().sheets().id_of(weapon_picture(record->Seria))));
        const std::array<double, 3> price = weapon_research_price(S_NO_LVL, TSL, sistem(world()).vig_kach);
        ress_1 = price[0];
        ress_2 = price[1];
        ress_3 = price[2];
    } else if (is_column(knop_kntr)) {
        rec.NO_OR[knop_kntr] = 1;  // an empty cell counts as researched
        Nauka = 1;
    }
    publish_price();
    if (!record) destroy();
}

void ob_osnor_upg::publish_price() {
    ob_sis_boi* battle = world().first<ob_sis_boi>();
    if (!battle || !is_column(knop_kntr)) return;
    const int column = static_cast<int>(knop_kntr);
    const std::array<double, 3> price{ress_1, ress_2, ress_3};
    for (int stock = 1; stock <= 3; ++stock)
        published_price(*battle, column, stock) = Nauka == 0 ? price[static_cast<std::size_t>(stock - 1)] : 0;
}

bool ob_osnor_upg::act() {
    ob_osn_Un_pex* u = soldier.get();
    ob_sistem& s = sistem(world());
    if (!u) {
        // the soldier is gone: nothing is charged and the catalogue goes
        for (ob_osnor_upg& b : world().each<ob_osnor_upg>()) b.close();
        return false;
    }
    if (Nauka == 0) {
        if (!research()) s.Klass_4 = InterfaceCue::refused;
        return true;
    }
    if (Aktiv == 0) equip(*u);
    return true;
}

bool ob_osnor_upg::research() {
    ob_sistem& s = sistem(world());
    if (ress_1 > s.rs_mt1 || ress_2 > s.rs_mt2 || ress_3 > s.rs_mt3) return false;
    s.Klass_4 = researched_cue;
    s.rs_mt1 -= ress_1;
    s.rs_mt2 -= ress_2;
    s.rs_mt3 -= ress_3;
    if (const ob_osn_Un_pex* u = soldier.get()) s.S[u->sold_N].NO_OR[knop_kntr] = 1;
    Nauka = 1;
    publish_price();
    return true;
}

void ob_osnor_upg::equip(ob_osn_Un_pex& u) {
    ob_sistem& s = sistem(world());
    s.Klass_4 = equipped_cue;
    for (ob_osnor_upg& b : world().each<ob_osnor_upg>()) b.Not_Aktiv = knop_kntr;
    s.S[u.sold_N].ser[catalogue_slot(knop_kntr)] = Seria;
    if (apgreitL == num(CatalogueLayout::row)) show_slot_panel();
    u.rasch_or = 1;
    if (u.Cik_Ak >= 40 && u.Cik_Ak <= 69) u.Cik_Ak = num(SoldierAction::idle);
    load_magazines(u);
}

// An equip from the row shows that slot's panel: the slot's own panel, already open, just
// takes the new figures; another slot's panel is replaced at once; after the modification
// cards the new panel slides in.
void ob_osnor_upg::show_slot_panel() {
    const int slot = catalogue_slot(knop_kntr);
    const double code = slot == 1   ? menu_links::melee_panel
                        : slot == 2 ? menu_links::secondary_panel
                                    : menu_links::main_panel;
    bool cards_open = false;
    for (ob_osapg_or& c : world().each<ob_osapg_or>()) {
        cards_open = cards_open || c.Aktiv_D == 0;
        c.close();
    }
    const bool panel_open = menu_links::exists(world(), menu_links::weapon_panel);
    if (panel_open && !cards_open && menu_links::first_weapon_panel_code(world()) == code) {
        menu_links::refresh_weapon_panels(world());
        return;
    }
    menu_links::close_all(world(), menu_links::weapon_panel);
    menu_links::open_weapon_panel(world(), code, xapgrm, yapgrm, panel_open && !cards_open);
}

void ob_osnor_upg::load_magazines(ob_osn_Un_pex& u) {
    const int code = static_cast<int>(knop_kntr);
    if (code == 12) {
        u.S2_RR = S_RR;
        u.tm_ra2 = 0;
    } else if (code == 13) {
        u.S3_RR = S_RR;
        u.tm_ra3 = 0;
    } else if (code == 2) {
        u.S2_RR = 0;
        u.tm_ra2 = 0;
    } else if (code >= 3 && code <= 6) {
        // `skr_vozvr_ddorg`: the old main weapon's extra magazines back as rapid-reload charge
        if (u.dop_bkrr > 0) {
            u.gotov_rr += magazine_return_factor(u.stats.S[3].v.os_KL) * u.dop_bkrr;
            u.dop_bkrr = 0;
        }
        u.S3_RR = 0;
        u.tm_ra3 = 0;
    }
}

void ob_osnor_upg::follow_equipped_mark() {
    menu_links::refresh_weapon_panels(world());
    if (catalogue_slot(Not_Aktiv) == catalogue_slot(knop_kntr)) Aktiv = 0;
    if (Not_Aktiv == knop_kntr) Aktiv = 1;
    Not_Aktiv = 0;
}

CardStyle ob_osnor_upg::style() const {
    CardStyle s;
    s.offset = 10;
    s.alpha_base = 0.7;
    s.tap_cue = false;  // research, equip and refusal each have their own cue
    s.anchor = apgreitL == num(CatalogueLayout::row) ? CardAnchor::bottom_left : CardAnchor::top_left;
    return s;
}

void ob_osnor_upg::draw_card(engine::Draw& d, double x, double y, double /*alpha*/) {
    const double plate_alpha = 0.7 - 0.01 * x_gran;
    draw_card_plate(d, {x - half_w, y - half_h, x + half_w, y + half_h}, CardLook::normal, plate_alpha);
    const double angle = tilt * (1 - x_gran / 10);
    const bool settled = fully_in() && Aktiv_D == 0;
    if (Nauka == 1) {
        if (Aktiv == 1) {
            // a carried weapon is framed amber; a newly equipped catalogue weapon wears an amber rim
            const engine::Rect r{x - half_w, y - half_h, x + half_w, y + half_h};
            if (knop_kntr >= num(CatalogueButton::carried_melee))
                draw_card_plate(d, r, CardLook::ready, 0.9);
            else
                d.rect(r, amber, 1, true);
        }
        draw_weapon_picture(d, rr_osn, 0, x, y - 10, 1, angle, engine::Color::white(), 1);
        if (settled) {
            // The mark keeps inside the plate's rim at its lower left, the turning gear's teeth
            // included.
            const double mx = x - half_w + mark_inset, my = y + half_h - mark_inset;
            if (Aktiv == 1)
                draw_dev_icon(d, DevIcon::equipped, mx, my, 0.7, 0, 1);
            else
                draw_dev_icon(d, DevIcon::ready, mx, my, 0.7, tm_anm, 1);
        }
        return;
    }
    draw_weapon_picture(d, rr_osn, 0, x, y - 30, silhouette, angle, black, 1);
    if (!settled) return;
    const std::array<double, 3> price{ress_1, ress_2, ress_3};
    for (int stock = 1; stock <= 3; ++stock) {
        const double amount = price[static_cast<std::size_t>(stock - 1)];
        if (amount <= 0) continue;  // its line keeps its place
        const double line_y = y + price_first + price_step * (stock - 1);
        d.rect({x - half_w + 6, line_y - 12, x + half_w - 6, line_y + 12}, plate, 1);  // solid, as the plate under it
        draw_stock_amount(d, stock, amount, x - 30, line_y, 1, stock_short(sistem(world()), stock, amount));
    }
}

bool ob_osnor_upg::set_field(std::string_view name, double value) {
    return set_listed(*this, own_fields(), name, value) || MenuCard::set_field(name, value);
}

bool ob_osnor_upg::get_field(std::string_view name, double& value) const {
    return get_listed(*this, own_fields(), name, value) || MenuCard::get_field(name, value);
}

void ob_osnor_upg::hash_state(std::uint64_t& hash) const {
    MenuCard::hash_state(hash);
    for (double v :
         {tp_bron, apgreitL, tip_upgor, S_NO_LVL, Seria, Nauka, Aktiv, Not_Aktiv, S_RR, ress_1, ress_2, ress_3})
        engine::hash_mix(hash, v);
}

}  // namespace holdout

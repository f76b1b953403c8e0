// The selected soldier's bar in the real night location 102: a soldier sent to a building
// spot opens the build panel from his context button, pays a card, builds the site with his
// hammer until it stands, and the bar and its panels go when his selection ends.

#include <gtest/gtest.h>

#include <assets/sheet_ids.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/world.h"
#include "game/battle/battle_bar.h"
#include "game/battle/battle_controller.h"
#include "game/battle/tap_marker.h"
#include "game/battle/wave_generator.h"
#include "game/core/sistem.h"
#include "game/core/top_bar.h"
#include "game/development/modification_cards.h"
#include "game/development/promotion_cards.h"
#include "game/development/skill_cards.h"
#include "game/development/weapon_research.h"
#include "game/exploration/debris.h"
#include "game/real_game.h"
#include "game/shelter/construction_card.h"
#include "game/shelter/unique_buildings.h"
#include "game/soldiers/attribute_screen.h"
#include "game/soldiers/backpack.h"
#include "game/soldiers/cancel_buttons.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_bar.h"
#include "game/soldiers/soldier_menu.h"
#include "game/soldiers/soldier_states.h"

namespace holdout {
namespace {

constexpr double spot_x = 1400, spot_y = 705;  // the building spot above the squad's start

struct Night : testing::RealGame {
    Night() : RealGame("soldier-bar") {
        run("wait 300");
        run("scene rm_maps_102");
        run("wait 60");
    }
    ob_osn_Un_pex& soldier() { return *sistem(w()).S[1].id_sold.get(); }
    ob_menu_un* button(SoldierCard code) {
        for (ob_menu_un& b : w().each<ob_menu_un>())
            if (b.knop_kntr == static_cast<int>(code)) return &b;
        return nullptr;
    }
    void tap_button(SoldierCard code) {
        ob_menu_un* b = button(code);
        ASSERT_NE(b, nullptr);
        tap_room(b->x, b->y);
        run("wait 20");
    }
    void select() {
        tap_figure(soldier());
        run("wait 20");
    }
    /// While soldier 1 is picked: the marker of the post on a debris pile nearest him, or null.
    ob_tock_kk* nearest_pile_marker() {
        const double x = soldier().x;
        ob_tock_kk* nearest = nullptr;
        for (ob_tock_kk& m : w().each<ob_tock_kk>())
            if (m.zaval == 1 && (!nearest || std::abs(m.x - x) < std::abs(nearest->x - x))) nearest = &m;
        return nearest;
    }
};

TEST(SoldierBarPlay, TheContextButtonOpensTheBuildPanelAtABuildingSpotAndTheSoldierBuildsThere) {
    Night n;
    ob_osn_Un_pex& u = n.soldier();
    n.select();
    ASSERT_EQ(u.Aktiv_Klik, 2);
    ASSERT_NE(n.button(SoldierCard::context), nullptr) << "no soldier bar";
    // Before any order there is nothing to do: the unavailable picture's tap shows the mark.
    n.tap_room(n.button(SoldierCard::context)->x, n.button(SoldierCard::context)->y);
    n.run("wait 3");
    EXPECT_TRUE(sistem(n.w()).refusal_mark.showing()) << "a tap that does nothing went unseen";
    EXPECT_EQ(n.w().count<ob_k_str>(), 0);
    // His first order: the building spot on the floor above.
    n.tap_room(spot_x, spot_y - 25);
    for (int i = 0; i < 2000 && !(u.x == spot_x && u.y == spot_y && u.Cik_Ak >= 20); ++i) n.frames(1);
    ASSERT_EQ(u.x, spot_x);
    EXPECT_EQ(n.w().count<ob_menu_un>(), 0) << "the order ended his selection";

    n.select();
    ASSERT_EQ(u.Aktiv_Klik, 2);
    n.tap_button(SoldierCard::context);
    ASSERT_GE(n.w().count<ob_k_str>(), 3) << "the build panel did not open";
    EXPECT_EQ(n.w().count<ob_otmen_k2>(), 1);

    // With the materials in stock, the warehouse card puts a site at his feet.
    sistem(n.w()).rs_xl1 = 100;
    ob_k_str* warehouse = nullptr;
    for (ob_k_str& c : n.w().each<ob_k_str>())
        if (c.knop_kntr == 1) warehouse = &c;
    ASSERT_NE(warehouse, nullptr);
    n.tap_room(warehouse->x, warehouse->y);
    n.run("wait 5");
    str_sklad* site = n.w().first<str_sklad>();
    ASSERT_NE(site, nullptr) << "the card built nothing";
    EXPECT_FALSE(site->active());
    n.run("wait 30");
    EXPECT_GE(u.Cik_Ak, 110);
    EXPECT_LE(u.Cik_Ak, 115);
    EXPECT_EQ(u.ak_org, 4) << "no hammer in hand";

    // He hammers until the warehouse stands, then stops.
    for (int i = 0; i < 20000 && !site->active(); ++i) n.frames(1);
    ASSERT_TRUE(site->active());
    n.run("wait 120");
    EXPECT_EQ(u.rabota, 0);
    EXPECT_EQ(u.Cik_Ak >= 110 && u.Cik_Ak <= 115, false);
}

TEST(SoldierBarPlay, ASoldierSentToADebrisPileClearsItWithHisTool) {
    Night n;
    ob_osn_Un_pex& u = n.soldier();
    n.select();
    ob_tock_kk* marker = n.nearest_pile_marker();
    ASSERT_NE(marker, nullptr) << "no debris pile at a post of this location";
    const double px = marker->x, py = marker->y;
    n.tap_room(px, py - 25);
    ob_osn_intr* pile = nullptr;
    for (ob_osn_intr& p : n.w().each<ob_osn_intr>())
        if (std::abs(p.x - px) < 60 && std::abs(p.y - py) < 60) pile = &p;
    ASSERT_NE(pile, nullptr);
    for (int i = 0; i < 3000 && u.rabota == 0; ++i) n.frames(1);
    EXPECT_EQ(u.rabota, 2) << "he waits at the pile while the night is quiet";
    n.select();
    ASSERT_NE(n.button(SoldierCard::context), nullptr);
    EXPECT_EQ(n.button(SoldierCard::context)->n_ris, 13) << "the shovel over the pile";
    n.tap_button(SoldierCard::deselect);
    // The next-wave button ends the quiet start; then he sets to work.
    for (ob_tichina& quiet : n.w().each<ob_tichina>()) quiet.Aktiv_D = 2;
    for (int i = 0; i < 3000 && pile->prc_str == 0; ++i) n.frames(1);
    EXPECT_GT(pile->prc_str, 0) << "no hit on the pile";
    EXPECT_EQ(u.ak_org, 4) << "a tool in hand";
    EXPECT_GE(u.Cik_Ak, 250);
    EXPECT_LE(u.Cik_Ak, 274);
    // Once the pile is cleared his next hit finds nothing and he stops.
    pile->prc_str = pile->tm_str;
    for (int i = 0; i < 600 && u.rabota == 1; ++i) n.frames(1);
    EXPECT_EQ(u.rabota, 0);
    EXPECT_EQ(u.osn_zaval, 0);
}

TEST(SoldierBarPlay, AtAPileAComradeClearedFirstTheSoldierBarShowsNoShovel) {
    // Sent to a pile that another soldier cleared before he got there, he kept its shovel on
    // his bar, and taps on it did nothing at all.
    Night n;
    ob_osn_Un_pex& u = n.soldier();
    n.select();
    ob_tock_kk* marker = n.nearest_pile_marker();
    ASSERT_NE(marker, nullptr);
    const double px = marker->x, py = marker->y;
    n.tap_room(px, py - 25);
    for (int i = 0; i < 3000 && u.rabota == 0; ++i) n.frames(1);
    ASSERT_EQ(u.rabota, 2) << "he waits at the pile";
    for (ob_osn_intr& p : n.w().each<ob_osn_intr>())
        if (std::abs(p.x - px) < 60 && std::abs(p.y - py) < 60) p.prc_str = p.tm_str;  // a comrade's work
    n.run("wait 30");
    n.select();
    ASSERT_NE(n.button(SoldierCard::context), nullptr);
    EXPECT_NE(n.button(SoldierCard::context)->n_ris, 13) << "a shovel over a pile that is gone";
}

TEST(SoldierBarPlay, InTheShelterTheSoldierAtABuildingSpotOpensTheBuildPanel) {
    testing::RealGame g("soldier-bar-shelter");
    g.run("wait 300");
    g.run("scene rm_Sheld_Osn");
    g.run("wait 100");
    // A soldier home from the map, standing at the building spot of the fourth room of the
    // workshop level and sent there before.
    auto& u = g.w().create<ob_Unit_A>(1400, 975);
    u.sold_N = 1;
    u.aktiv_go = 1;
    sistem(g.w()).S[1].id_sold = engine::Handle<ob_osn_Un_pex>(&u);
    g.run("wait 30");
    g.tap_figure(u);
    g.run("wait 20");
    ASSERT_EQ(u.Aktiv_Klik, 2);
    ob_menu_un* context = nullptr;
    for (ob_menu_un& b : g.w().each<ob_menu_un>())
        if (b.knop_kntr == static_cast<int>(SoldierCard::context)) context = &b;
    ASSERT_NE(context, nullptr) << "no soldier bar in the shelter";
    EXPECT_EQ(context->n_ris, 1) << "the build icon";
    g.tap_room(context->x, context->y);
    g.run("wait 20");
    EXPECT_GE(g.w().count<ob_k_str>(), 3);
    EXPECT_EQ(g.w().count<ob_otmen_k2>(), 1);
}

TEST(SoldierBarPlay, ASoldierWithAClassSeesHisSkillsAndWeaponsFromChapterTwo) {
    Night n;
    ob_sistem& s = sistem(n.w());
    s.Osn_Miss = 2;
    ob_osn_Un_pex& u = n.soldier();
    s.S[1].Bron = 1;  // light infantry
    u.rasch_or = 1;
    n.run("wait 5");
    n.select();
    n.tap_button(SoldierCard::soldier_menu);
    const auto tab = [&](MenuTab code) -> obosn_or1_k2* {
        for (obosn_or1_k2& t : n.w().each<obosn_or1_k2>())
            if (t.knop_kntr == static_cast<int>(code)) return &t;
        return nullptr;
    };
    ASSERT_NE(tab(MenuTab::skills), nullptr) << "chapter 2 has the skills tab";
    EXPECT_EQ(tab(MenuTab::weapons)->Dopysk, 1);
    EXPECT_EQ(tab(MenuTab::upgrade_main)->Dopysk, 0) << "class level 1 has no upgrades";

    n.tap_room(tab(MenuTab::skills)->x, tab(MenuTab::skills)->y);
    n.run("wait 20");
    ob_opis_unA* screen = n.w().first<ob_opis_unA>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(n.w().count<ob_apg_nav>(), 8) << "the eight skill cards";
    n.tap_room(screen->x, screen->y);
    n.run("wait 20");
    EXPECT_EQ(n.w().count<ob_opis_unA>(), 0);
    EXPECT_EQ(n.w().count<ob_apg_nav>(), 0);

    n.tap_room(tab(MenuTab::weapons)->x, tab(MenuTab::weapons)->y);
    n.run("wait 20");
    EXPECT_EQ(n.w().count<ob_opis_or2>(), 3) << "a panel for each weapon slot";
    for (const ob_opis_or2& p : n.w().each<ob_opis_or2>()) EXPECT_GT(p.sred_yron[2], 0) << "the main weapon's figure";
    // Every figure of a panel stands clear of its plate's rim, the last one too.
    n.run("wait 1");
    for (const ob_opis_or2& p : n.w().each<ob_opis_or2>()) {
        int inside = 0;
        for (const engine::DrawRequest& r : n.w().draw_list().requests()) {
            if (r.kind != engine::DrawRequest::Kind::text || r.text.text.empty()) continue;
            const engine::Rect& b = r.text.layout.bounds;
            if (b.left < p.x - ob_opis_or2::half_w || b.right > p.x + ob_opis_or2::half_w ||
                b.top < p.y - ob_opis_or2::half_h || b.top > p.y + ob_opis_or2::half_h)
                continue;
            ++inside;
            EXPECT_LE(b.bottom, p.y + ob_opis_or2::half_h - 10) << "\"" << r.text.text << "\" sits on the rim";
        }
        EXPECT_GE(inside, 7) << "the title, the name, the damage and the five figures";
    }
    // One plate lies under the three panels and the weapon buttons, drawn before any of their
    // own plates, so no room label shows in the gaps between them and none of them is hidden.
    std::vector<engine::Rect> cards;
    for (const ob_opis_or2& p : n.w().each<ob_opis_or2>())
        cards.push_back({p.x - ob_opis_or2::half_w, p.y - ob_opis_or2::half_h, p.x + ob_opis_or2::half_w,
                         p.y + ob_opis_or2::half_h});
    for (const ob_osnor_upg& b : n.w().each<ob_osnor_upg>())
        cards.push_back({b.x - ob_osnor_upg::half_w, b.y - ob_osnor_upg::half_h, b.x + ob_osnor_upg::half_w,
                         b.y + ob_osnor_upg::half_h});
    ASSERT_GT(cards.size(), 3u);
    const auto& requests = n.w().draw_list().requests();
    // Every plate drawn for a panel or a button, the top row's too, starts clear below the top
    // bar, with room for both rims.
    const engine::Rect view = n.w().camera().view();
    const double clear = view.top + below_top_bar * view.height() / engine::Camera::rest_height;
    std::size_t plates = 0;
    for (const engine::DrawRequest& r : requests) {
        if (r.kind != engine::DrawRequest::Kind::sprite || r.sprite.sheet != sheets::ui_card) continue;
        const engine::Rect cover = engine::request_cover(r, testing::baked_data().sheets);
        const double cx = (cover.left + cover.right) / 2, cy = (cover.top + cover.bottom) / 2;
        if (std::none_of(cards.begin(), cards.end(), [&](const engine::Rect& c) { return c.contains(cx, cy); }))
            continue;
        ++plates;
        EXPECT_GE(cover.top, clear) << "a plate at " << cx << " meets the top bar";
    }
    EXPECT_GE(plates, cards.size());
    std::size_t backdrop = requests.size(), first_plate = requests.size();
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const engine::DrawRequest& r = requests[i];
        if (r.kind == engine::DrawRequest::Kind::rect && !r.rect.outline && backdrop == requests.size() &&
            std::all_of(cards.begin(), cards.end(), [&](const engine::Rect& c) {
                return r.rect.rect.left <= c.left && r.rect.rect.right >= c.right && r.rect.rect.bottom >= c.bottom;
            }))
            backdrop = i;
        // A plate of the room (a sign's arrow at the view's edge) is no panel's.
        if (r.kind == engine::DrawRequest::Kind::sprite && r.sprite.sheet == sheets::ui_card &&
            first_plate == requests.size() && std::any_of(cards.begin(), cards.end(), [&](const engine::Rect& c) {
                return c.contains(r.sprite.x, r.sprite.y);
            }))
            first_plate = i;
    }
    ASSERT_LT(backdrop, requests.size()) << "no plate under the weapons tab";
    ASSERT_LT(first_plate, requests.size());
    EXPECT_LT(backdrop, first_plate) << "the backdrop is drawn over a panel or a button";
}

TEST(SoldierBarPlay, EachWeaponPanelShowsItsSlotsWeaponPictureBesideItsFigure) {
    Night n;
    n.select();
    ob_opis_or2& panel = open_weapon_panel(n.w(), 3, 570, 625);
    n.run("wait 12");
    ASSERT_TRUE(panel.fully_in());
    const auto picture = static_cast<engine::SheetId>(static_cast<int>(n.soldier().stats.S[3].v.rr_osn));
    ASSERT_NE(picture, engine::SheetId::none) << "his main weapon has a picture";
    const engine::DrawList list = testing::drawn(panel);
    const engine::DrawRequest* shown = nullptr;
    const engine::DrawRequest* figure = nullptr;
    for (const engine::DrawRequest& q : list.requests()) {
        if (q.kind == engine::DrawRequest::Kind::sprite && q.sprite.sheet == picture) shown = &q;
        if (q.kind == engine::DrawRequest::Kind::text && q.text.text.starts_with("Dmg ")) figure = &q;
    }
    ASSERT_NE(shown, nullptr) << "the main weapon's picture";
    ASSERT_NE(figure, nullptr);
    const engine::Rect pic = engine::request_cover(*shown, testing::baked_data().sheets);
    const engine::Rect fig = engine::request_cover(*figure, testing::baked_data().sheets);
    EXPECT_LE(fig.right, pic.left) << "the figure stands beside the picture";
    EXPECT_LT(pic.top, fig.bottom);
    EXPECT_GT(pic.bottom, fig.top);
    EXPECT_LE(pic.right, panel.x + ob_opis_or2::half_w) << "inside the panel";
}

TEST(SoldierBarPlay, AnUpgradeTabShowsTheSlotsModificationCardsBesideItsWeaponPanel) {
    Night n;
    ob_sistem& s = sistem(n.w());
    s.S[1].Bron = 2;  // a scout: class level 2
    n.soldier().rasch_or = 1;
    n.run("wait 5");
    n.select();
    n.tap_button(SoldierCard::soldier_menu);
    obosn_or1_k2* upgrade = nullptr;
    for (obosn_or1_k2& t : n.w().each<obosn_or1_k2>())
        if (t.knop_kntr == static_cast<int>(MenuTab::upgrade_main)) upgrade = &t;
    ASSERT_NE(upgrade, nullptr);
    ASSERT_EQ(upgrade->Dopysk, 1);
    n.tap_room(upgrade->x, upgrade->y);
    n.run("wait 20");
    EXPECT_EQ(n.w().count<ob_osapg_or>(), 3);
    ASSERT_EQ(n.w().count<ob_opis_or2>(), 1);
    EXPECT_EQ(n.w().first<ob_opis_or2>()->knop_kntr, 3) << "the main slot's panel";
    EXPECT_GT(n.w().count<ob_osnor_upg>(), 0) << "the weapon row stays";
}

TEST(SoldierBarPlay, DeselectingClosesTheBarAndEveryPanelOpenForTheSoldier) {
    Night n;
    n.select();
    n.tap_button(SoldierCard::soldier_menu);
    ASSERT_GE(n.w().count<obosn_or1_k2>(), 6) << "the soldier menu did not open";
    // Layer 2 is open, so the bar is out of reach; the selection ends another way (the car,
    // sleep): the menu must not outlive it.
    end_selection(n.w());
    n.run("wait 30");
    EXPECT_EQ(n.w().count<obosn_or1_k2>(), 0);
    EXPECT_EQ(n.w().count<ob_menu_un>(), 0);
    EXPECT_GE(n.w().count<ob_menu_osn>(), 5) << "the battle bar did not come back";
}

TEST(SoldierBarPlay, TheMenusCancelTabClosesItAndTheBarComesBack) {
    Night n;
    n.select();
    n.tap_button(SoldierCard::soldier_menu);
    obosn_or1_k2* cancel = nullptr;
    for (obosn_or1_k2& t : n.w().each<obosn_or1_k2>())
        if (t.knop_kntr == static_cast<int>(MenuTab::cancel)) cancel = &t;
    ASSERT_NE(cancel, nullptr);
    n.tap_room(cancel->x, cancel->y);
    n.run("wait 20");
    EXPECT_EQ(n.w().count<obosn_or1_k2>(), 0);
    EXPECT_NE(n.button(SoldierCard::deselect), nullptr) << "the soldier is still selected";
}

// The backpack opens over the bar, its explosive rounds next to where its button was. A quick
// second tap on that spot is the first one repeated: the rounds are not loaded, and the
// refusal mark shows that the tap was dropped. A tap there a moment later is theirs.
TEST(SoldierBarPlay, AQuickSecondTapOnTheBackpackButtonIsNotTakenByTheRoundsThatCameUnderIt) {
    Night n;
    ob_osn_Un_pex& u = n.soldier();
    ob_sistem& s = sistem(n.w());
    s.rz_pat = 40;
    n.select();
    ASSERT_EQ(u.Aktiv_Klik, 2);
    n.run("tap 1080 835");  // the bar's backpack button
    n.run("wait 2");
    ASSERT_GE(n.w().count<ob_mn_ryczak>(), 11) << "the backpack did not open";
    n.run("tap 1080 835");
    EXPECT_TRUE(s.refusal_mark.showing()) << "the dropped tap went unseen";
    n.run("wait 30");
    EXPECT_EQ(u.razrvn, 0) << "a double tap on the backpack button loaded the explosive rounds";
    n.run("tap 1080 835");
    n.run("wait 10");
    EXPECT_EQ(u.razrvn, 1) << "a tap a second later, in the rounds' reach, is theirs";
}

TEST(SoldierBarPlay, ARecruitWhoCancelsThePromotionCardsGetsHisCarriedWeaponsRow) {
    Night n;
    n.select();
    n.tap_button(SoldierCard::soldier_menu);
    EXPECT_EQ(n.w().count<ob_osnor_upg>(), 0) << "a recruit's menu opens without a row";
    obosn_or1_k2* armour = nullptr;
    for (obosn_or1_k2& t : n.w().each<obosn_or1_k2>())
        if (t.knop_kntr == static_cast<int>(MenuTab::armour)) armour = &t;
    ASSERT_NE(armour, nullptr);
    n.tap_room(armour->x, armour->y);
    n.run("wait 20");
    ob_otmen_k1* cancel = n.w().first<ob_otmen_k1>();
    ASSERT_NE(cancel, nullptr) << "the promotion cards have their cancel button";
    n.tap_room(cancel->x, cancel->y);
    n.run("wait 20");
    EXPECT_EQ(n.w().count<ob_knop_1>(), 0);
    std::vector<double> codes;
    for (const ob_osnor_upg& b : n.w().each<ob_osnor_upg>()) {
        codes.push_back(b.knop_kntr);
        EXPECT_EQ(b.Aktiv, 1) << b.knop_kntr;
    }
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, (std::vector<double>{11, 12, 13}));
}

// Each class card has its own cross beside its emblem; the word under it tells the player that
// it leaves the screen rather than turning that class down, and it takes the cross's tap.
TEST(SoldierBarPlay, EachPromotionCancelIsNamedUnderItsCrossOnItsOwnCardAndTheNameTakesItsTap) {
    Night n;
    n.select();
    n.tap_button(SoldierCard::soldier_menu);
    for (obosn_or1_k2& t : n.w().each<obosn_or1_k2>())
        if (t.knop_kntr == static_cast<int>(MenuTab::armour)) n.tap_room(t.x, t.y);
    n.run("wait 20");
    std::vector<engine::Rect> cards;
    for (const ob_osapg_un& c : n.w().each<ob_osapg_un>())
        cards.push_back({c.x - ob_osapg_un::half_w, c.y - ob_osapg_un::half_h, c.x + ob_osapg_un::half_w,
                         c.y + ob_osapg_un::half_h});
    ASSERT_EQ(cards.size(), 3U) << "a recruit is offered three classes";
    std::vector<engine::Rect> names;
    for (const engine::DrawRequest& q : n.w().draw_list().requests())
        if (q.kind == engine::DrawRequest::Kind::text && q.text.text == "CANCEL")
            names.push_back(engine::request_cover(q, n.w().sheets()));
    ASSERT_EQ(names.size(), 3U) << "one name for each card's cross";
    for (const ob_otmen_k1& cross : n.w().each<ob_otmen_k1>()) {
        const auto name = std::find_if(names.begin(), names.end(), [&](const engine::Rect& r) {
            return std::abs((r.left + r.right) / 2 - cross.x) < 1 && r.top > cross.y;
        });
        ASSERT_NE(name, names.end()) << "a name under the cross at x " << cross.x;
        const bool on_a_card = std::any_of(cards.begin(), cards.end(), [&](const engine::Rect& c) {
            return name->left >= c.left && name->right <= c.right && name->bottom <= c.bottom;
        });
        EXPECT_TRUE(on_a_card) << "the name at x " << cross.x << " stays on its card";
    }
    const engine::Rect first = names.front();
    const double class_before = sistem(n.w()).S[1].Bron;
    n.tap_room((first.left + first.right) / 2, (first.top + first.bottom) / 2);
    n.run("wait 20");
    EXPECT_EQ(n.w().count<ob_knop_1>(), 0) << "the screen has gone";
    EXPECT_EQ(sistem(n.w()).S[1].Bron, class_before) << "and nobody was promoted";
}

}  // namespace
}  // namespace holdout

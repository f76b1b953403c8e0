// The crowded screens in every translated language: every text given a plate fits it without
// shrinking below 80 % of the size its English shows at. The same taps open each screen in
// every language, so the texts of a screen are compared in the order they are drawn.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <assets/sheet_ids.h>

#include "engine/world.h"
#include "game/battle/battle_bar.h"
#include "game/battle/battle_controller.h"
#include "game/battle/prize_card.h"
#include "game/battle/wave_generator.h"
#include "game/core/codes.h"
#include "game/core/market_button.h"
#include "game/core/research_levels.h"
#include "game/core/sistem.h"
#include "game/development/promotion_cards.h"
#include "game/development/weapon_research.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/exploration/exit_menu.h"
#include "game/machines/garage.h"
#include "game/missions/chapter_map.h"
#include "game/missions/chapter_one_map.h"
#include "game/missions/goal_markers.h"
#include "game/real_game.h"
#include "game/research/knowledge_base.h"
#include "game/research/market.h"
#include "game/research/production.h"
#include "game/research/research_screen.h"
#include "game/research/reward_offer.h"
#include "game/shelter/construction_card.h"
#include "game/shelter/unique_buildings.h"
#include "game/shelter/workshops.h"
#include "game/soldiers/backpack.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_bar.h"
#include "game/soldiers/soldier_menu.h"
#include "game/soldiers/warehouse_screen.h"
#include "game/worldmap/map_bar.h"

namespace holdout {
namespace {

struct Drawn {
    std::string text;
    double scale = 1;
    double over = 0;  ///< how far, in pixels, the text runs past the plate it stands on
};
using Screens = std::map<std::string, std::vector<Drawn>>;

/// Where a sprite stands, unrotated; empty for a rotated one or an unknown sheet.
engine::Rect sprite_rect(const engine::World& w, const engine::SpriteRequest& r) {
    const engine::SheetInfo* info = w.sheets().get(r.sheet);
    if (!info || r.angle != 0) return {0, 0, -1, -1};
    const double x1 = r.x - info->origin_x * r.scale_x, x2 = x1 + info->width * r.scale_x;
    const double y1 = r.y - info->origin_y * r.scale_y, y2 = y1 + info->height * r.scale_y;
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

/// Whether a sheet can be a text's plate: the room's kit and furniture, its buildings, traps, weapons and
/// effects are what a plate-less text floats over, not plates.
bool plate_sheet(const engine::World& w, engine::SheetId id) {
    const engine::SheetInfo* info = w.sheets().get(id);
    if (!info) return false;
    for (std::string_view room : {"kit_", "r_intr", "rstr", "rlov", "fx_", "wpn_", "eff_"})
        if (info->name.starts_with(room)) return false;
    return true;
}

/// The plates of a frame so far: the pieces of one card plate make one, any other sprite is one.
struct Plates {
    struct Plate {
        engine::Space space;
        engine::Rect rect;
        bool card = false;  ///< a card plate, rather than a sheet's own picture
    };
    std::vector<Plate> all;
    bool in_card_plate = false;

    void add(const engine::World& w, const engine::DrawRequest& r) {
        const engine::Rect rect = sprite_rect(w, r.sprite);
        const bool piece = r.sprite.sheet == sheets::ui_card;
        if (rect.empty() || r.sprite.alpha < 0.5 || !plate_sheet(w, r.sprite.sheet)) {
            in_card_plate = false;
            return;
        }
        if (piece && in_card_plate && all.back().space == r.space) {
            engine::Rect& plate = all.back().rect;
            plate = {std::min(plate.left, rect.left), std::min(plate.top, rect.top), std::max(plate.right, rect.right),
                     std::max(plate.bottom, rect.bottom)};
        } else {
            all.push_back({r.space, rect, piece});
        }
        in_card_plate = piece;
    }

    /// A filled rectangle drawn as a panel's plate.
    void add_rect(const engine::DrawRequest& r) {
        in_card_plate = false;
        if (r.rect.outline || r.rect.alpha < 0.5 || r.rect.rect.empty()) return;
        all.push_back({r.space, r.rect.rect, false});
    }

    /// How far a text runs past the plate it stands on: the last card plate drawn under its
    /// middle, or else the last picture there that is tall enough to hold one of its lines.
    /// 0 for a text on no plate.
    double overrun(engine::Space space, const engine::TextBlock& t, double line_height) const {
        const engine::Rect& b = t.bounds;
        const double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
        const Plate* under = nullptr;
        for (std::size_t i = all.size(); i-- > 0;) {  // the last drawn first
            const Plate& plate = all[i];
            if (plate.space != space || !plate.rect.contains(cx, cy) || plate.rect.height() < line_height) continue;
            if (plate.card) {
                under = &plate;
                break;
            }
            if (!under) under = &plate;
        }
        if (!under) return 0;
        const engine::Rect& p = under->rect;
        return std::max({p.left - b.left, b.right - p.right, p.top - b.top, b.bottom - p.bottom, 0.0});
    }
};

/// Every text of the last frame, at the size it was drawn and with how far it runs over its
/// plate: a text too long for its plate shows up as a smaller size than the English one in
/// its place, or as running over. With FIT_SHOTS set to a folder, each screen is also saved
/// there as a picture, to look at.
std::vector<Drawn> drawn_texts(testing::RealGame& g, const std::string& name) {
    const engine::World& w = g.w();
    if (const char* folder = std::getenv("FIT_SHOTS"))
        g.run("shot " + std::string(folder) + "/" + std::to_string(w.texts().language()) + "-" + name + ".png");
    std::vector<Drawn> out;
    Plates plates;
    for (const engine::DrawRequest& r : w.draw_list().requests()) {
        if (r.kind == engine::DrawRequest::Kind::sprite) plates.add(w, r);
        if (r.kind == engine::DrawRequest::Kind::rect) plates.add_rect(r);
        if (r.kind != engine::DrawRequest::Kind::text || r.text.text.empty()) continue;
        const engine::FontInfo* font = w.fonts().get(r.text.layout.font);
        const double line = font ? font->line_height * r.text.layout.scale_y : 0;
        // A text out of the view is not seen (the map bar keeps one for views taller than 900).
        const engine::Rect& b = r.text.layout.bounds;
        const engine::Rect view = r.space == engine::Space::room ? w.camera().view() : engine::Rect{0, 0, 1e9, 900};
        const bool seen = view.contains((b.left + b.right) / 2, (b.top + b.bottom) / 2);
        const double over =
            !seen || r.text.alpha < 0.5 || r.text.layout.angle != 0 ? 0 : plates.overrun(r.space, r.text.layout, line);
        out.push_back({r.text.text, r.text.layout.scale_x, over});
    }
    return out;
}

template <class Card>
Card* open_card(engine::World& w, double code) {
    for (Card& c : w.each<Card>())
        if (c.knop_kntr == code && c.Aktiv_D == 0) return &c;
    return nullptr;
}

/// A game on a night location, in the language its device speaks.
struct Night {
    testing::RealGame g;
    engine::World& w;
    ob_sistem& s;
    explicit Night(int language) : g("translation-fit", 7, testing::baked_data(), language), w(g.w()), s(sistem(w)) {
        g.enter("rm_maps_102", 150);
        g.run("wait 60");
        s.Osn_Miss = 2;
        s.rs_mt1 = 300;
        s.rs_mt2 = 1;
    }
    bool tap(const engine::Instance* i, int settle) {
        if (!i) return false;
        g.tap_room(i->x, i->y);
        g.run("wait " + std::to_string(settle));
        return true;
    }
};

/// Opens the crowded screens and records the texts of each.
Screens visit_screens(int language) {
    Screens out;
    {
        // The soldier menu's class cards, weapon row and skills.
        Night n(language);
        ob_osn_Un_pex* soldier = n.s.S[1].id_sold.get();
        if (!soldier) return out;
        soldier->NV_bons = 1;
        n.g.tap_figure(*soldier);
        n.g.run("wait 15");
        out["soldier panel"] = drawn_texts(n.g, "soldier_panel");
        n.tap(open_card<ob_menu_un>(n.w, num(SoldierCard::soldier_menu)), 15);
        if (n.tap(open_card<obosn_or1_k2>(n.w, num(MenuTab::armour)), 15))
            out["class cards"] = drawn_texts(n.g, "class_cards");
        if (n.tap(open_card<obosn_or1_k2>(n.w, num(MenuTab::weapons)), 15))
            out["weapon row"] = drawn_texts(n.g, "weapon_row");
        if (n.tap(open_card<obosn_or1_k2>(n.w, num(MenuTab::skills)), 15)) out["skills"] = drawn_texts(n.g, "skills");
    }
    {
        // The research screen, then its shelter branch.
        Night n(language);
        str_komand& centre = n.w.create<str_komand>(1300, 955);
        centre.Aktiv_A = 1;
        n.s.rs_xl1 = 5;
        n.g.run("wait 2");
        if (n.tap(open_card<ob_menu_osn>(n.w, 50), 15)) out["research"] = drawn_texts(n.g, "research");
        if (n.tap(open_card<obosn_nk1_k2>(n.w, 1), 15)) out["research: shelter"] = drawn_texts(n.g, "research_shelter");
    }
    {
        // Long dialogue pages: the crashed ship's memory, then the located laboratory.
        for (double step : {188.0, 184.0}) {
            Night n(language);
            engine::Instance* chat = n.w.create_named("ob_osn_chat", 900, 450);
            if (!chat) return out;
            chat->set_field("N_Syget", step);
            chat->set_field("otrdoas", 7);
            chat->set_field("otrdoas2", 1);
            n.g.run("wait 40");
            const std::string name = "dialogue " + std::to_string(static_cast<int>(step));
            out[name] = drawn_texts(n.g, "dialogue_" + std::to_string(static_cast<int>(step)));
        }
    }
    {
        // The knowledge base: a page of tips, then a building's card in the shelter branch.
        Night n(language);
        ob_menu_osn* pause = nullptr;
        for (ob_menu_osn& c : n.w.each<ob_menu_osn>())
            if (c.knop_kntr == 11) pause = &c;
        if (n.tap(pause, 12)) {
            if (obsn_trng_nk4* pager = n.w.first<obsn_trng_nk4>()) {
                n.g.tap_room(pager->x + 200, pager->y);
                n.g.run("wait 2");
                out["knowledge base"] = drawn_texts(n.g, "knowledge_base");
            }
            obsn_trng_nk* branch = nullptr;
            for (obsn_trng_nk& c : n.w.each<obsn_trng_nk>())
                if (c.knop_kntr == 3) branch = &c;
            obsn_trng_nk2* item = nullptr;
            if (n.tap(branch, 12))
                for (obsn_trng_nk2& c : n.w.each<obsn_trng_nk2>())
                    if (c.knop_kntr == 12) item = &c;
            if (n.tap(item, 12)) out["knowledge base: card"] = drawn_texts(n.g, "knowledge_base_card");
        }
    }
    {
        // The market in the shelter.
        Night n(language);
        n.g.run("scene rm_Sheld_Osn");
        n.g.run("wait 30");
        if (n.tap(n.w.first<ob_menu_sheld>(), 10)) out["market"] = drawn_texts(n.g, "market");
    }
    {
        // The four prize cards at the end of a group of waves.
        Night n(language);
        n.s.priz_gener = 5;
        n.s.load_priz_ak = 1;
        n.g.run("wait 200");
        if (n.w.count<ob_kontr_priz>() == 4) out["prize cards"] = drawn_texts(n.g, "prize_cards");
    }
    {
        // The build panel and the trap panel at the selected soldier's feet, first with every
        // card open, then with nothing researched: locked cards and the trap hint.
        for (const int screen : {0, 1, 2, 3}) {
            const bool traps = screen % 2 == 1, researched = screen < 2;
            Night n(language);
            for (const ResearchItem& r : research_table) n.s.*r.level = researched ? 2 : 0;
            n.s.rs_xl1 = 5;
            n.w.first<ob_sis_boi>()->aktiv_id = n.s.S[1].id_sold.get();
            if (traps)
                open_trap_panel(n.w);
            else
                open_build_panel(n.w);
            n.g.run("wait 15");
            const std::string name = std::string(traps ? "trap" : "build") + (researched ? "_panel" : "_panel_locked");
            if (n.w.count<ob_k_str>() > 0) out[name] = drawn_texts(n.g, name);
        }
        // A finished wall with nothing researched: its two hints, each on its own plate.
        Night n(language);
        n.w.first<ob_sis_boi>()->aktiv_id = n.s.S[1].id_sold.get();
        open_wall_upgrade_offer(n.w, 0, 1, 0, 0);
        n.g.run("wait 15");
        if (n.w.count<ob_k_str>() > 0) out["wall_hints"] = drawn_texts(n.g, "wall_hints");
    }
    {
        // The armoury's production panel, the backpack and the warehouse list.
        Night n(language);
        for (const ResearchItem& r : research_table) n.s.*r.level = 2;
        n.w.first<ob_sis_boi>()->aktiv_id = n.s.S[1].id_sold.get();
        str_orugen& armoury = n.w.create<str_orugen>(1300, 955);
        armoury.Aktiv_A = 1;
        n.g.run("wait 2");
        if (open_production_panel(n.w, armoury)) {
            n.g.run("wait 15");
            out["production"] = drawn_texts(n.g, "production");
        }
    }
    {
        Night n(language);
        n.w.first<ob_sis_boi>()->aktiv_id = n.s.S[1].id_sold.get();
        ob_mn_ryczak::open(n.w);
        n.g.run("wait 20");
        if (n.w.count<ob_mn_ryczak>() > 0) out["backpack"] = drawn_texts(n.g, "backpack");
    }
    {
        Night n(language);
        obosn_sklad::open(n.w);
        n.g.run("wait 20");
        out["warehouse"] = drawn_texts(n.g, "warehouse");
    }
    {
        // The exit menu of the night location.
        Night n(language);
        n.w.create<ob_osn_poisk>(0, 0);
        n.g.run("wait 25");
        if (n.w.count<mn_poisk_a>() > 0) out["exit menu"] = drawn_texts(n.g, "exit_menu");
    }
    {
        // The world map's bar, just slid in.
        testing::RealGame g("translation-fit-map", 7, testing::baked_data(), language);
        g.enter("rm_map_Osn", 150);
        open_map_bar(g.w());
        g.run("wait 15");
        out["map bar"] = drawn_texts(g, "map_bar");
    }
    {
        // A reward offer left by the last departure, opened from the map's corner button.
        testing::RealGame g("translation-fit-reward", 7, testing::baked_data(), language);
        g.enter("rm_map_Osn", 150);
        ob_sistem& s = sistem(g.w());
        s.blok_rekl = 3;
        s.drd_A1 = 4;
        open_reward_offer(g.w());
        g.run("wait 15");
        if (g.w().exists<obj_reklama>()) out["reward offer"] = drawn_texts(g, "reward_offer");
    }
    {
        // The garage's menu at the quay: the four upgrades and, with no gun researched, its hint;
        // then the gun cards once the gun is.
        for (const double gun : {0.0, 1.0}) {
            testing::RealGame g("translation-fit-garage", 7, testing::baked_data(), language);
            g.enter("rm_maps_201", 150);
            g.run("wait 30");
            engine::World& w = g.w();
            ob_sistem& s = sistem(w);
            s.zsr_pltr = gun;
            s.apg_A[5] = gun;
            str_Avto_L& left = w.create<str_Avto_L>(4500, 805);
            str_Avto_R& right = w.create<str_Avto_R>(4700, 805);
            left.Aktiv_A = right.Aktiv_A = 1;
            g.run("wait 2");
            ob_osn_Un_pex* soldier = s.S[1].id_sold.get();
            if (!soldier || !open_garage_menu(w, *soldier)) return out;
            g.run("wait 15");
            const std::string name = gun > 0 ? "garage_guns" : "garage";
            out[gun > 0 ? "garage menu: guns" : "garage menu"] = drawn_texts(g, name);
        }
    }
    {
        // The top bar in the shelter, with the day and every stock in the thousands, and in a
        // night battle with every bonus showing.
        testing::RealGame g("translation-fit-top", 7, testing::baked_data(), language);
        g.enter("rm_Sheld_Osn", 150);
        g.run("wait 30");
        ob_sistem& s = sistem(g.w());
        s.day = 365;
        s.rs_mt1 = s.rs_mt2 = 12345;
        g.run("wait 2");
        out["top bar: shelter"] = drawn_texts(g, "top_bar_shelter");
        Night n(language);
        for (double ob_sistem::*bonus :
             {&ob_sistem::proiz_mt, &ob_sistem::proiz_lD, &ob_sistem::proiz_sD, &ob_sistem::proiz_tD,
              &ob_sistem::skor_isd, &ob_sistem::atk_vzrv, &ob_sistem::atk_strl, &ob_sistem::atk_ogon,
              &ob_sistem::atk_pyli, &ob_sistem::opt_sold})
            n.s.*bonus = 150;
        n.g.run("wait 2");
        out["top bar: battle"] = drawn_texts(n.g, "top_bar_battle");
    }
    {
        // The wave display between waves, then with the horde warning under it.
        Night n(language);
        ob_osn_Gener* waves = n.w.first<ob_osn_Gener>();
        if (!waves) return out;
        waves->N_volna = 10;
        waves->Max_Vol = 10;
        waves->Start_V = static_cast<int>(WaveCycle::spawning);
        n.g.run("wait 1");
        out["wave display"] = drawn_texts(n.g, "wave_display");
        waves->load_orda = 1;
        n.w.create<ob_tichina>(0, 0);
        n.g.run("wait 1");
        out["wave display: horde"] = drawn_texts(n.g, "wave_display_horde");
    }
    {
        // The first chapter's map with a squad chosen: each goal marker's level, aggression and
        // its daily growth.
        testing::RealGame g("translation-fit-chapter", 7, testing::baked_data(), language);
        testing::open_chapter_1(g, 7);
        g.tap_room(200, ob_sis_Missing::token_row_y);
        g.run("wait 5");
        if (g.w().count<ob_osn_misscel>() > 0) out["goal markers"] = drawn_texts(g, "goal_markers");
    }
    return out;
}

TEST(TranslationFit, CrowdedScreensKeepTheirTextsOnTheirPlatesAtFourFifthsOfTheEnglishSizeOrMore) {
    std::vector<Screens> shown;
    for (int language = 0; language <= 5; ++language) shown.push_back(visit_screens(language));
    const Screens& english = shown[0];
    ASSERT_EQ(english.size(), 30u) << "a screen did not open: " << [&] {
        std::string names;
        for (const auto& [name, texts] : english) names += name + "; ";
        return names;
    }();
    for (const auto& [name, texts] : english) {
        std::vector<const std::vector<Drawn>*> by_language;
        for (int language = 1; language <= 5; ++language) {
            SCOPED_TRACE(name + " in language " + std::to_string(language));
            const auto found = shown[static_cast<std::size_t>(language)].find(name);
            ASSERT_NE(found, shown[static_cast<std::size_t>(language)].end());
            ASSERT_EQ(found->second.size(), texts.size());
            by_language.push_back(&found->second);
        }
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // A figure or a call-sign reads the same everywhere and keeps its place by design;
            // a text that some language translates must keep to its plate in all of them.
            bool translated = false;
            for (const auto* texts_of : by_language) translated = translated || (*texts_of)[i].text != texts[i].text;
            if (translated) {
                EXPECT_LE(texts[i].over, 2.0) << name << ": \"" << texts[i].text << "\" runs over its plate";
            }
            for (std::size_t l = 0; l < by_language.size(); ++l) {
                const Drawn& t = (*by_language[l])[i];
                SCOPED_TRACE(name + " in language " + std::to_string(l + 1));
                EXPECT_GE(t.scale, 0.8 * texts[i].scale) << "\"" << t.text << "\" for \"" << texts[i].text << "\"";
                if (translated) {
                    EXPECT_LE(t.over, 2.0) << "\"" << t.text << "\" runs over its plate";
                }
            }
        }
    }
}

}  // namespace
}  // namespace holdout

// Production in the real night location: each building's panel lays out its cards, and every
// recipe of every building makes its goods, through taps on the cards.

#include <gtest/gtest.h>

#include <assets/font_ids.h>
#include <assets/sheet_ids.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/core/research_levels.h"
#include "game/core/sistem.h"
#include "game/core/top_bar.h"
#include "game/real_game.h"
#include "game/research/card_drawing.h"
#include "game/research/production.h"
#include "game/shelter/cycle_building.h"
#include "game/shelter/light.h"
#include "game/shelter/stove.h"
#include "game/shelter/unique_buildings.h"
#include "game/shelter/workshops.h"
#include "game/soldiers/cancel_buttons.h"
#include "game/soldiers/soldier.h"

namespace holdout {
namespace {

struct Camp : testing::RealGame {
    explicit Camp(int language = 0) : RealGame("production-play", 0, testing::baked_data(), language) {
        enter("rm_maps_102");
        run("wait 120");
        ob_sistem& s = sistem(w());
        // Every lock open, every input plentiful.
        for (const ResearchItem& r : research_table) s.*r.level = 2;
        for (double ob_sistem::*stock :
             {&ob_sistem::rs_mt0, &ob_sistem::rs_mt1, &ob_sistem::rs_xl0, &ob_sistem::rs_xl1, &ob_sistem::rs_mk0,
              &ob_sistem::rs_tp0, &ob_sistem::rs_sm0, &ob_sistem::rs_ed0, &ob_sistem::rs_vd0})
            s.*stock = 5000;
        soldier = s.S[1].id_sold.get();
        w().first<ob_sis_boi>()->aktiv_id = soldier;
    }
    template <class B>
    B& build() {
        B& b = w().create<B>(1300, 955);
        b.Aktiv_A = 1;
        run("wait 2");
        return b;
    }
    ob_pp_plan* recipe(double code) {
        for (ob_pp_plan& c : w().each<ob_pp_plan>())
            if (c.knop_kntr == code && c.Aktiv_D == 0) return &c;
        return nullptr;
    }
    /// Opens the building's panel and taps one recipe card; a worker stands by meanwhile.
    void order(ob_osn_str& b, double code, bool worker = false) {
        ASSERT_TRUE(open_production_panel(w(), b)) << code;
        run("wait 15");
        ob_pp_plan* card = recipe(code);
        ASSERT_NE(card, nullptr) << code;
        tap_room(card->x, card->y);
        work(b, worker, 3);
    }
    /// Runs frames, standing in for a soldier at work where the building needs one.
    void work(ob_osn_str& b, bool worker, int frames) {
        for (int f = 0; f < frames; ++f) {
            // The squad is kept fed, watered and rested meanwhile: long orders would otherwise
            // outlast them in the cold.
            if (f % 100 == 0) {
                for (ob_osn_Un_pex& u : w().each<ob_osn_Un_pex>()) u.HP = u.EN = u.ED = u.VD = 100;
                for (SoldierSlot& slot : sistem(w()).S) {
                    slot.HP = slot.EN = slot.ED = slot.VD = 100;
                    slot.ZD = slot.KT = slot.RD = 0;
                }
            }
            if (worker && b.nnauki > 0) {
                b.max_lstr -= b.dop_spd;
                b.stop_proizv = 1;
            }
            this->frames(1);
        }
    }
    ob_osn_Un_pex* soldier = nullptr;
};

struct Made {
    double code;
    double ob_sistem::*stock;
};

void cyclic(Camp& camp, ob_osn_str& b, bool worker, std::initializer_list<Made> recipes) {
    ob_sistem& s = sistem(camp.w());
    for (const Made& m : recipes) {
        SCOPED_TRACE(m.code);
        // Fed and watered, the squad takes nothing from the stocks meanwhile.
        for (ob_osn_Un_pex& u : camp.w().each<ob_osn_Un_pex>()) u.ED = u.VD = 100;
        const double before = s.*m.stock;
        camp.order(b, m.code, worker);
        EXPECT_EQ(b.nnauki, 1) << "the order reached the building";
        camp.work(b, worker, 12);
        EXPECT_FALSE(production_panel_open(camp.w())) << "a cyclic order closes the panel";
        // Until the first goods come, so the location's first wave stays far off.
        for (int f = 0; f < 3000 && !(s.*m.stock > before); ++f) camp.work(b, worker, 1);
        EXPECT_GT(s.*m.stock, before);
        b.maps_exit = 1;  // end the repeating cycle before the next recipe
        camp.work(b, false, 2);
        EXPECT_EQ(b.nnauki, 0);
    }
}

TEST(ProductionPlay, EveryCyclicRecipeMakesItsGoods) {
    Camp camp;
    ASSERT_NE(camp.soldier, nullptr);
    cyclic(camp, camp.build<str_verstak>(), true,
           {{101, &ob_sistem::rs_mt0},
            {102, &ob_sistem::rs_mt1},
            {103, &ob_sistem::rs_mt2},
            {104, &ob_sistem::rs_mt3},
            {131, &ob_sistem::rs_xl0},
            {132, &ob_sistem::rs_xl1},
            {133, &ob_sistem::rs_xl2}});
}

TEST(ProductionPlay, KitchenFiltersAndGreenhouseMakeTheirGoods) {
    Camp camp;
    cyclic(camp, camp.build<str_kyhnia>(), true, {{111, &ob_sistem::rs_ed1}, {115, &ob_sistem::rz_pak}});
    cyclic(camp, camp.build<str_filtri>(), false, {{171, &ob_sistem::rs_vd1}, {175, &ob_sistem::rs_vd1}});
    cyclic(
        camp, camp.build<str_teplic>(), false,
        {{181, &ob_sistem::rs_ed0}, {185, &ob_sistem::rs_ed0}, {182, &ob_sistem::rs_mk0}, {186, &ob_sistem::rs_mk0}});
}

TEST(ProductionPlay, InstantRecipesCraftForStockAndEnergyInALitShelter) {
    Camp camp;
    engine::World& w = camp.w();
    ob_sistem& s = sistem(w);
    ASSERT_TRUE(w.first<ob_sis_Svet>()->lit());
    const Made medical[] = {{121, &ob_sistem::rz_bin}, {122, &ob_sistem::rz_tab}, {123, &ob_sistem::rz_map},
                            {124, &ob_sistem::rz_rad}, {125, &ob_sistem::rz_sap}, {126, &ob_sistem::rz_vtm},
                            {127, &ob_sistem::rz_bap}};
    const Made armoury[] = {{155, &ob_sistem::rz_pat}, {156, &ob_sistem::grn_A1}, {157, &ob_sistem::drd_A1}};
    const auto craft_all = [&](ob_osn_str& b, std::span<const Made> recipes) {
        ASSERT_TRUE(open_production_panel(w, b));
        camp.run("wait 15");
        for (const Made& m : recipes) {
            SCOPED_TRACE(m.code);
            camp.soldier->EN = 100;
            const double before = s.*m.stock;
            ob_pp_plan* card = camp.recipe(m.code);
            ASSERT_NE(card, nullptr);
            camp.tap_room(card->x, card->y);
            camp.run("wait 3");
            EXPECT_GT(s.*m.stock, before);
            EXPECT_LT(camp.soldier->EN, 100);
        }
        EXPECT_TRUE(production_panel_open(w)) << "the panel stays for more";
        camp.tap_room(w.first<ob_otmen_k2>()->x, w.first<ob_otmen_k2>()->y);
        camp.run("wait 15");
        EXPECT_FALSE(production_panel_open(w));
    };
    craft_all(camp.build<str_medic>(), medical);
    craft_all(camp.build<str_orugen>(), armoury);
    EXPECT_EQ(s.rz_pat, 10);
    EXPECT_EQ(s.drd_A1, 5);

    // In the dark the same card refuses and nothing changes.
    w.first<ob_sis_Svet>()->svet_a = 40;
    ASSERT_TRUE(open_production_panel(w, *w.first<str_orugen>()));
    camp.run("wait 15");
    const double ammo = s.rz_pat;
    ob_pp_plan* card = camp.recipe(155);
    camp.tap_room(card->x, card->y);
    camp.run("wait 2");
    EXPECT_EQ(s.rz_pat, ammo);
    EXPECT_EQ(card->eff_k, 100) << "no pulse: refused";
}

TEST(ProductionPlay, GeneratorAndStoveBuyTimeAndTheirPanelsStayOpen) {
    Camp camp;
    engine::World& w = camp.w();
    ob_sistem& s = sistem(w);
    str_energ& generator = camp.build<str_energ>();
    const double fuel = s.rs_tp0, time = generator.time_left();
    camp.order(generator, 151);
    camp.run("wait 2");
    ob_pp_plan* card = camp.recipe(151);
    ASSERT_NE(card, nullptr) << "the generator's panel stays open";
    camp.tap_room(card->x, card->y);
    camp.run("wait 3");
    EXPECT_EQ(s.rs_tp0, fuel - 2);
    // 2 x (300 + 30 x 2) seconds, less the few frames it has run since.
    EXPECT_NEAR(generator.time_left() - time, 2 * 360 * 30, 40);
    camp.tap_room(w.first<ob_otmen_k2>()->x, w.first<ob_otmen_k2>()->y);
    camp.run("wait 15");

    str_pechk& stove = camp.build<str_pechk>();
    const double materials = s.rs_xl1, rubbish = s.rs_xl0;
    ASSERT_TRUE(open_production_panel(w, stove));
    camp.run("wait 15");
    for (ob_pp_XDelo2& x : w.each<ob_pp_XDelo2>())
        if (x.knop_kntr == 2) camp.tap_room(x.x, x.y);
    camp.run("wait 15");
    card = camp.recipe(145);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->xKrat, 2);
    camp.tap_room(card->x, card->y);
    camp.run("wait 3");
    EXPECT_EQ(s.rs_xl1, materials - 40);
    EXPECT_EQ(s.rs_xl0, rubbish);
    EXPECT_GT(stove.time_left(), 1000 * 30);
    card = camp.recipe(141);
    camp.tap_room(card->x, card->y);
    camp.run("wait 3");
    EXPECT_EQ(s.rs_xl0, rubbish - 200);
}

TEST(ProductionPlay, AnOrderTheBuildingCannotPayLeavesNothingForTheNextCard) {
    Camp camp;
    engine::World& w = camp.w();
    ob_sistem& s = sistem(w);
    str_verstak& bench = camp.build<str_verstak>();
    ASSERT_TRUE(open_production_panel(w, bench));
    camp.run("wait 15");
    // The card's test passes; the stock falls before the panel's own test.
    s.rs_mt0 = 100;
    ob_pp_plan* micro = camp.recipe(104);
    camp.tap_room(micro->x, micro->y);
    s.rs_mt0 = 0;
    camp.run("wait 3");
    EXPECT_EQ(bench.nnauki, 0) << "nothing was written";
    EXPECT_TRUE(production_panel_open(w));
    // A free scrap order now makes scrap, and no microprocessor rides along with it.
    const double chips = s.rs_mt3;
    ob_pp_plan* scrap = camp.recipe(101);
    camp.tap_room(scrap->x, scrap->y);
    camp.run("wait 3");
    ASSERT_EQ(bench.nnauki, 1);
    camp.work(bench, true, 300);
    EXPECT_EQ(s.rs_mt3, chips);
    EXPECT_GT(s.rs_mt0, 0);
}

TEST(ProductionPlay, AHeldDemolishButtonTakesTheBuildingDown) {
    Camp camp;
    engine::World& w = camp.w();
    str_kyhnia& kitchen = camp.build<str_kyhnia>();
    ASSERT_TRUE(open_production_panel(w, kitchen));
    camp.run("wait 15");
    const ob_pp_XDelo3* button = w.first<ob_pp_XDelo3>();
    ASSERT_NE(button, nullptr);
    const engine::Point p = w.room_to_window(button->x, button->y);
    const std::string at = std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y));
    // Let go after 80 frames: the counter falls back and nothing happens.
    camp.run("press " + at);
    camp.run("wait 80");
    camp.run("release");
    EXPECT_GT(w.first<ob_pp_XDelo3>()->taimDL, 90);
    camp.run("wait 100");
    EXPECT_EQ(w.first<ob_pp_XDelo3>()->taimDL, 0);
    EXPECT_TRUE(w.exists<str_kyhnia>());
    // An unbroken hold: down in the 86th frame.
    camp.run("press " + at);
    camp.run("wait 90");
    camp.run("release");
    camp.run("wait 15");
    EXPECT_FALSE(w.exists<str_kyhnia>());
    EXPECT_FALSE(production_panel_open(w));
}

}  // namespace
}  // namespace holdout

namespace holdout {
namespace {

/// The panel's backdrop band as drawn in the last frame, top to bottom of the view: its strips,
/// left to right.
std::vector<engine::RectRequest> backdrop_band(engine::World& w) {
    const engine::Rect view = w.camera().view();
    std::vector<engine::RectRequest> out;
    for (const engine::DrawRequest& r : w.draw_list().requests())
        if (r.kind == engine::DrawRequest::Kind::rect && r.rect.color == palette::night && !r.rect.outline &&
            r.rect.rect.top < view.top + view.height() / 4 && r.rect.rect.bottom >= view.bottom)
            out.push_back(r.rect);
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.rect.left < b.rect.left; });
    return out;
}

TEST(ProductionPlay, ThePanelsBackdropFadesInAtItsEdgeAndLeavesTheTopBarBrightAtAnyZoom) {
    struct Case {
        const char* zoom;  // wheel notches, or none
        bool wide;         // the workbench's wide band, or the generator's narrow one
    };
    const Case cases[] = {{"", true}, {"", false}, {"wheel 3", true}, {"wheel -3", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zoom) + (c.wide ? " wide" : " narrow"));
        Camp camp;
        engine::World& w = camp.w();
        if (*c.zoom != 0) {
            camp.run("move 800 450");
            camp.run(c.zoom);
            camp.run("wait 30");
        }
        ob_osn_str& b = c.wide ? static_cast<ob_osn_str&>(camp.build<str_verstak>()) : camp.build<str_energ>();
        ASSERT_TRUE(open_production_panel(w, b));
        camp.run("wait 20");
        const engine::Rect view = w.camera().view();
        if (*c.zoom != 0) {
            EXPECT_NE(view.height(), engine::Camera::rest_height) << "the wheel zoomed";
        }
        const std::vector<engine::RectRequest> band = backdrop_band(w);
        ASSERT_FALSE(band.empty());
        const double bar_bottom = view.top + top_bar_height * view.height() / engine::Camera::rest_height;
        const double from = view.left + (c.wide ? 700 : 1150) + view.width() - 1600;
        EXPECT_DOUBLE_EQ(band.front().rect.left, from) << "the band starts where the layout puts it";
        EXPECT_LT(band.front().alpha, 0.05) << "no hard edge";
        for (std::size_t i = 0; i < band.size(); ++i) {
            EXPECT_GE(band[i].rect.top, bar_bottom - 1e-9) << "the top bar is not dimmed";
            if (i > 0) {
                EXPECT_DOUBLE_EQ(band[i].rect.left, band[i - 1].rect.right);
                EXPECT_GE(band[i].alpha, band[i - 1].alpha);
                EXPECT_LT(band[i].alpha - band[i - 1].alpha, 0.05) << "the shade deepens gently";
            }
        }
    }
}

}  // namespace
}  // namespace holdout

namespace holdout {
namespace {

/// The room box of the card plate pieces drawn inside a card's cover in the last frame.
engine::Rect drawn_plate(engine::World& w, const ob_pp_plan& card) {
    const engine::Rect cover = card.cover_rect();
    engine::Rect box{1e9, 1e9, -1e9, -1e9};
    for (const engine::DrawRequest& r : w.draw_list().requests()) {
        if (r.kind != engine::DrawRequest::Kind::sprite || r.sprite.sheet != sheets::ui_card) continue;
        const engine::Rect c = engine::request_cover(r, testing::baked_data().sheets);
        if (c.left < cover.left || c.right > cover.right || c.top < cover.top || c.bottom > cover.bottom) continue;
        box = {std::min(box.left, c.left), std::min(box.top, c.top), std::max(box.right, c.right),
               std::max(box.bottom, c.bottom)};
    }
    return box;
}

TEST(ProductionPlay, AnOpenRecipeCardIsOneKeyThatGoesDownWhenPressed) {
    // A player read the product's figure on its own raised key as a figure or as the confirm:
    // the whole card is the button. An open card stands raised over a side of its own, with no
    // plate inside it, and goes down and lights while pressed; an arrow leads to what it
    // makes. A locked card lies flat and does not move.
    struct Case {
        bool generator;
        double code;
        bool locked;
    };
    for (const Case c : {Case{true, 151, false}, Case{false, 102, false}, Case{false, 104, true}}) {
        SCOPED_TRACE(c.code);
        Camp camp;
        engine::World& w = camp.w();
        sistem(w).str_vert = 0;  // the workbench's microprocessors locked
        ob_osn_str& b = c.generator ? static_cast<ob_osn_str&>(camp.build<str_energ>()) : camp.build<str_verstak>();
        ASSERT_TRUE(open_production_panel(w, b));
        camp.run("wait 20");
        camp.keep_picture("recipe-card-" + std::to_string(static_cast<int>(c.code)) + ".png");
        const ob_pp_plan* card = camp.recipe(c.code);
        ASSERT_NE(card, nullptr);
        ASSERT_EQ(card->blok_przv > 0, c.locked);
        const engine::Rect whole{card->x - ob_pp_plan::half_w, card->y - ob_pp_plan::half_h,
                                 card->x + ob_pp_plan::half_w, card->y + ob_pp_plan::half_h};
        const engine::Rect rest = drawn_plate(w, *card);
        ASSERT_LT(rest.left, rest.right) << "the card's plate is drawn";
        EXPECT_NEAR(rest.top, whole.top, 0.5);
        if (c.locked) {
            EXPECT_NEAR(rest.bottom, whole.bottom, 0.5) << "a locked card lies flat";
        } else {
            EXPECT_LT(rest.bottom, whole.bottom - 5) << "an open card stands over its side";
        }

        // No plate within the face: nothing on the card reads as a button of its own.
        const engine::Rect inner{rest.left + 30, rest.top + 30, rest.right - 30, rest.bottom - 30};
        std::vector<engine::LineRequest> lines;
        int plates_inside = 0;
        std::optional<engine::Rect> icon;
        for (const engine::DrawRequest& r : w.draw_list().requests()) {
            const engine::Rect cover = engine::request_cover(r, testing::baked_data().sheets);
            if (r.kind == engine::DrawRequest::Kind::sprite && r.sprite.sheet == sheets::ui_card &&
                inner.contains(cover.left + 1, cover.top + 1) && inner.contains(cover.right - 1, cover.bottom - 1))
                ++plates_inside;
            if (r.kind == engine::DrawRequest::Kind::sprite && r.sprite.sheet == sheets::r_zn_res &&
                r.sprite.frame == static_cast<int>(card->card.n_ress) && whole.contains(r.sprite.x, r.sprite.y))
                icon = cover;
            if (r.kind == engine::DrawRequest::Kind::line && r.line.from == palette::lamp) lines.push_back(r.line);
        }
        EXPECT_EQ(plates_inside, 0) << "a plate inside the card reads as a button of its own";
        ASSERT_TRUE(icon.has_value()) << "the product's icon is drawn on the card";
        const bool arrow = std::any_of(lines.begin(), lines.end(), [&](const engine::LineRequest& l) {
            const double tip = std::max(l.x1, l.x2);
            return tip <= icon->left + 2 && tip > icon->left - 20 &&
                   std::abs(l.y1 - (icon->top + icon->bottom) / 2) < 12;
        });
        EXPECT_EQ(arrow, !c.locked) << "an arrow leads to the product of an open card";
        // Its corner says that the card starts the order (a newcomer set the amount and waited);
        // a locked card says nothing of it.
        std::optional<engine::Rect> hint;
        for (const engine::DrawRequest& r : w.draw_list().requests())
            if (r.kind == engine::DrawRequest::Kind::text && r.text.text == "tap to start" &&
                whole.contains((r.text.layout.bounds.left + r.text.layout.bounds.right) / 2,
                               (r.text.layout.bounds.top + r.text.layout.bounds.bottom) / 2))
                hint = r.text.layout.bounds;
        EXPECT_EQ(hint.has_value(), !c.locked);
        if (hint) {
            EXPECT_TRUE(rest.contains(hint->left, hint->top) && rest.contains(hint->right, hint->bottom))
                << "it stays on the card's face";
            EXPECT_FALSE(hint->overlaps(*icon)) << "it lies on the product's icon";
            EXPECT_GT(hint->left, (rest.left + rest.right) / 2) << "in the right half, clear of what it takes";
        }

        // Pressed, the face goes down onto its side and lights; let go, it comes up again.
        const engine::Point at = w.room_to_window(card->x, card->y);
        camp.run("press " + std::to_string(static_cast<int>(at.x)) + " " + std::to_string(static_cast<int>(at.y)));
        camp.run("wait 1");
        const engine::Rect down = drawn_plate(w, *card);
        bool lit = false;
        for (const engine::DrawRequest& r : w.draw_list().requests())
            lit |= r.kind == engine::DrawRequest::Kind::rect && r.rect.color == palette::lamp &&
                   down.contains(r.rect.rect.left, r.rect.rect.top);
        if (c.locked) {
            EXPECT_NEAR(down.top, rest.top, 0.5) << "a locked card does not go down";
            EXPECT_FALSE(lit);
        } else {
            EXPECT_GT(down.top, rest.top + 5) << "the pressed face goes down";
            EXPECT_NEAR(down.bottom, whole.bottom, 0.5) << "onto its side";
            EXPECT_TRUE(lit) << "and lights";
        }
        camp.run("release");
        camp.run("wait 10");
        if (const ob_pp_plan* still = camp.recipe(c.code)) {
            EXPECT_NEAR(drawn_plate(w, *still).top, rest.top, 0.5) << "it comes up again";
        }
    }
}

/// The text's first and last lines hold letters: no blank line opens or closes the block.
bool no_blank_end_lines(const engine::TextBlock& t, double line_height) {
    if (t.glyphs.empty()) return false;
    double first = 1e9, last = -1e9;
    for (const engine::PlacedGlyph& g : t.glyphs) {
        first = std::min(first, t.anchor_y + g.y * t.scale_y);
        last = std::max(last, t.anchor_y + (g.y + line_height) * t.scale_y);
    }
    return std::abs(first - t.bounds.top) < 1 && std::abs(last - t.bounds.bottom) < 1;
}

TEST(ProductionPlay, EachTipsPlateFitsItsLinesInEveryLanguage) {
    // The tips begin with a line break, and the plate stood at one height for all: the
    // generator's tip stood on a plate about twice as tall as its lines, with a blank band
    // above them and a wider one below. Each plate is as tall as the lines it shows.
    struct Tip {
        const char* building;
        double code;
    };
    const Tip tips[] = {{"generator", 151}, {"stove", 141}, {"filters", 171}, {"kitchen", 111}};
    const engine::FontInfo* small = testing::baked_data().fonts.get(fonts::small);
    ASSERT_NE(small, nullptr);
    for (int language = 0; language <= 5; ++language) {
        Camp camp(language);
        engine::World& w = camp.w();
        for (const Tip& t : tips) {
            SCOPED_TRACE(std::string(t.building) + " in language " + std::to_string(language));
            const std::string name = t.building;
            ob_osn_str& b = name == "generator" ? static_cast<ob_osn_str&>(camp.build<str_energ>())
                            : name == "stove"   ? static_cast<ob_osn_str&>(camp.build<str_pechk>())
                            : name == "filters" ? static_cast<ob_osn_str&>(camp.build<str_filtri>())
                                                : static_cast<ob_osn_str&>(camp.build<str_kyhnia>());
            ASSERT_TRUE(open_production_panel(w, b));
            camp.run("wait 20");
            const ob_pp_plan* card = camp.recipe(t.code);
            ASSERT_NE(card, nullptr);
            ASSERT_FALSE(card->help.empty());
            if (language == 1) {
                EXPECT_EQ(card->help.find("energy"), std::string::npos) << "the tip is shown translated";
            }
            const engine::TextRequest* text = nullptr;
            for (const engine::DrawRequest& r : w.draw_list().requests())
                if (r.kind == engine::DrawRequest::Kind::text && r.text.layout.font == fonts::small &&
                    r.text.text.find(card->help.substr(card->help.find_first_not_of("\r\n"), 12)) != std::string::npos)
                    text = &r.text;
            ASSERT_NE(text, nullptr) << "the tip is drawn";
            const engine::Rect lines = text->layout.bounds;
            const engine::RectRequest* plate = nullptr;
            for (const engine::DrawRequest& r : w.draw_list().requests())
                if (r.kind == engine::DrawRequest::Kind::rect && !r.rect.outline && r.rect.color == palette::slab &&
                    r.rect.rect.contains(lines.left, lines.top))
                    plate = &r.rect;
            ASSERT_NE(plate, nullptr) << "the tip stands on a plate";
            EXPECT_TRUE(no_blank_end_lines(text->layout, small->line_height)) << text->text;
            const double above = lines.top - plate->rect.top, below = plate->rect.bottom - lines.bottom;
            EXPECT_GT(above, 4);
            EXPECT_LT(above, 20);
            EXPECT_NEAR(below, above, 1) << "as much plate under the lines as over them";
            EXPECT_GE(plate->rect.right, lines.right + 4) << "the lines stay on the plate";
            camp.keep_picture("tip_" + name + "_" + std::to_string(language) + ".png");
            for (ob_otmen_k2& cancel : w.each<ob_otmen_k2>()) camp.tap_room(cancel.x, cancel.y);
            camp.run("wait 15");
            b.destroy();
            camp.run("wait 2");
        }
    }
}

}  // namespace
}  // namespace holdout

// Construction cards as the player sees them on a night location: what stands under their texts.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <assets/sheet_ids.h>

#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/core/codes.h"
#include "game/core/menu_card.h"
#include "game/core/sistem.h"
#include "game/machines/garage.h"
#include "game/real_game.h"
#include "game/shelter/construction_card.h"
#include "game/soldiers/cancel_buttons.h"
#include "game/soldiers/soldier.h"

namespace holdout {
namespace {

/// The card plates of the last frame in one space: each run of plate pieces is one plate.
std::vector<engine::Rect> plates_of_look(const engine::World& w, CardLook look, engine::Space space) {
    std::vector<engine::Rect> out;
    bool in_plate = false;
    for (const engine::DrawRequest& r : w.draw_list().requests()) {
        // Each look owns nine frames in a row, so dividing by 9 gives the look: frame 20 belongs
        // to look 2. The cap at 36 admits four looks.
        const bool piece = r.kind == engine::DrawRequest::Kind::sprite && r.space == space &&
                           r.sprite.sheet == sheets::ui_card && r.sprite.frame / 9 == static_cast<int>(look) &&
                           r.sprite.frame < 36;
        // Any other request closes the run, so two plates count as two when something is drawn
        // between them. Two plates of one look drawn back to back would be joined into one
        // rectangle.
        if (!piece) {
            in_plate = false;
            continue;
        }
        // A piece measures 24 units a side before scaling, from its x and y on: at x = 100 with
        // scale_x = 2 it spans 100 to 148.
        const engine::Rect p{r.sprite.x, r.sprite.y, r.sprite.x + 24 * r.sprite.scale_x,
                             r.sprite.y + 24 * r.sprite.scale_y};
        if (in_plate) {
            // Later pieces of a run stretch the plate's rectangle to the union of both, so the
            // order in which the pieces are drawn does not matter.
            engine::Rect& last = out.back();
            last = {std::min(last.left, p.left), std::min(last.top, p.top), std::max(last.right, p.right),
                    std::max(last.bottom, p.bottom)};
        } else {
            out.push_back(p);
        }
        in_plate = true;
    }
    return out;
}

// Guards the hints that a wall offers when nothing is researched: each must lie inside a plate of
// the locked look, not just near one.
TEST(ConstructionCardPlay, AFinishedWallsResearchHintsEachStandWhollyOnAGreyPlate) {
    testing::RealGame g("wall-hints", 7);
    g.enter("rm_maps_102", 150);
    engine::World& w = g.w();
    ob_sistem& s = sistem(w);
    w.first<ob_sis_boi>()->aktiv_id = s.S[1].id_sold.get();
    open_wall_upgrade_offer(w, 0, 1, 0, 0);  // nothing researched: the two hints alone
    g.run("wait 15");
    int hints = 0;
    for (const engine::DrawRequest& r : w.draw_list().requests()) {
        if (r.kind != engine::DrawRequest::Kind::text || r.text.text.find("research") == std::string::npos) continue;
        ++hints;
        const engine::Rect& t = r.text.layout.bounds;
        bool on_plate = false;
        // One plate must hold all four edges of the text by itself; touching edges pass, two
        // plates covering half each do not. Plates are gathered in the text's own space, since
        // coordinates of different spaces cannot be compared.
        for (const engine::Rect& p : plates_of_look(w, CardLook::locked, r.space))
            on_plate = on_plate || (p.left <= t.left && p.right >= t.right && p.top <= t.top && p.bottom >= t.bottom);
        EXPECT_TRUE(on_plate) << r.text.text << " is drawn straight over the scene";
    }
    // Without this count the test would pass with no hint drawn at all, as the loop would check
    // nothing.
    EXPECT_EQ(hints, 2);
}

// Samples the card three frames into its slide in, at rest and three frames into its slide out,
// and ties each offset to the card's own x_gran instead of to fixed pixels.
TEST(ConstructionCardPlay, ACardsFrameSlidesInFromTheLeftAndItsPictureRisesFromBelow) {
    testing::RealGame g("card-slide", 7);
    g.enter("rm_maps_102", 150);
    engine::World& w = g.w();
    w.first<ob_sis_boi>()->aktiv_id = sistem(w).S[1].id_sold.get();
    // A handle, not a reference: the card is closed further down, and the handle lets the test ask
    // whether it still exists before reading it.
    const engine::Handle<ob_k_str> card(&open_card<ob_k_str>(w, 475, 260, 12));
    // Reads the left edge of the one normal plate in the room. With no plate the size check fails
    // and 0 is returned, as front() on an empty vector is undefined.
    const auto plate_left = [&] {
        const std::vector<engine::Rect> plates = plates_of_look(w, CardLook::normal, engine::Space::room);
        EXPECT_EQ(plates.size(), 1u);
        return plates.empty() ? 0.0 : plates.front().left;
    };
    // Takes the first sprite of the kitchen's sheet, the picture that card 12 shows. If there is
    // none, the failure is recorded and the origin returned, so the test still runs on.
    const auto picture = [&] {
        for (const engine::DrawRequest& r : w.draw_list().requests())
            if (r.kind == engine::DrawRequest::Kind::sprite && r.sprite.sheet == sheets::rstr_kyhnia)
                return engine::Point{r.sprite.x, r.sprite.y};
        ADD_FAILURE() << "no kitchen picture drawn";
        return engine::Point{};
    };
    g.run("wait 3");
    ASSERT_TRUE(card.get());
    // x_gran is read in the same frame as the drawn positions; a frame later it would no longer
    // belong to them.
    const double coming_in = plate_left(), x_gran_in = card.get()->x_gran;
    const engine::Point rising = picture();
    g.run("wait 15");
    const double at_rest = plate_left();
    const engine::Point in_place = picture();
    // the picture keeps its place across and rises into it from below
    EXPECT_DOUBLE_EQ(rising.x, in_place.x);
    // Ten units for each unit of x_gran: at x_gran = 3 the picture stands 30 lower than at rest, y
    // growing downwards, and the plate 30 further left.
    EXPECT_DOUBLE_EQ(rising.y - in_place.y, 10 * x_gran_in);
    card.get()->Aktiv_D = 2;
    g.run("wait 3");
    ASSERT_TRUE(card.get());
    const double going_out = plate_left(), x_gran_out = card.get()->x_gran;
    // With x_gran at 0 the two checks below would also hold for a card that does not move, so both
    // samples must be taken in mid-slide.
    ASSERT_GT(x_gran_in, 0);
    ASSERT_GT(x_gran_out, 0);
    EXPECT_DOUBLE_EQ(coming_in - at_rest, -10 * x_gran_in);
    EXPECT_DOUBLE_EQ(going_out - at_rest, -10 * x_gran_out);
}

/// What the card draws in the frame just run, on its own.
engine::DrawList card_frame(ob_k_str& card) {
    // Draws the card again into a fresh list without running a step, so its state is that of the
    // last frame and the room's other sprites and strips cannot enter the counts.
    engine::DrawList list;
    engine::Draw d(list, testing::baked_data().sheets, testing::baked_data().fonts);
    static_cast<engine::Instance&>(card).draw(d);
    return list;
}

// Looks at the slide one frame at a time, because a plate or picture that fades in would be
// see-through for a few frames and solid by the end.
TEST(ConstructionCardPlay, ALockedEntryIsASolidCardFromTheFirstFrameOfItsSlide) {
    testing::RealGame g("locked-card", 7);
    g.enter("rm_maps_102", 150);
    engine::World& w = g.w();
    ob_k_str& card = open_card<ob_k_str>(w, 400, 260, num(StructureType::bed));
    card.blokklika = num(CardLock::locked);
    // Its plate, its picture under the padlock and the strip under its caption: nothing of the
    // room may show through any of them, in any frame of the slide in which the card shows.
    int frames_shown = 0;
    for (int frame = 1; frame <= 15; ++frame) {
        g.run("wait 1");
        const engine::DrawList list = card_frame(card);
        int sprites = 0, rects = 0;
        for (const engine::DrawRequest& r : list.requests()) {
            // Requests with alpha 0 show nothing and are passed over; whatever does show must be
            // fully opaque, with no value in between.
            if (r.kind == engine::DrawRequest::Kind::sprite && r.sprite.alpha > 0) {
                ++sprites;
                EXPECT_EQ(r.sprite.alpha, 1)
                    << "frame " << frame << ": a picture of sheet " << static_cast<int>(r.sprite.sheet) << " frame "
                    << r.sprite.frame << " is see-through";
            } else if (r.kind == engine::DrawRequest::Kind::rect && r.rect.alpha > 0) {
                ++rects;
                EXPECT_EQ(r.rect.alpha, 1) << "frame " << frame << ": the caption's strip is see-through";
            }
        }
        // A frame in which the card shows no sprite is not judged. The minimum after the loop
        // allows at most three such frames in fifteen.
        if (sprites == 0) continue;
        ++frames_shown;
        EXPECT_EQ(sprites, 9 + 2) << "frame " << frame << ": the plate's nine pieces, the picture and the padlock";
        // The strip is tied to start_mn: one rectangle when it is 3, none before, so a strip
        // without its caption fails as well.
        EXPECT_EQ(rects, card.start_mn == 3 ? 1 : 0) << "frame " << frame << ": the strip comes with the caption";
    }
    EXPECT_GE(frames_shown, 12) << "the card shows through most of its slide and then stays";
}

// A card one can build from slides in on a plate as solid as a locked one; only its picture
// fades in on it.
TEST(ConstructionCardPlay, ACardsPlateAndPriceStripAreSolidAllThroughItsSlide) {
    testing::RealGame g("card-plate-slide", 7);
    g.enter("rm_maps_102", 150);
    engine::World& w = g.w();
    w.first<ob_sis_boi>()->aktiv_id = sistem(w).S[1].id_sold.get();
    ob_k_str& card = open_card<ob_k_str>(w, 400, 410, num(StructureType::warehouse));
    int frames_shown = 0;
    for (int frame = 1; frame <= 15; ++frame) {
        g.run("wait 1");
        const engine::DrawList list = card_frame(card);
        int pieces = 0;
        for (const engine::DrawRequest& r : list.requests()) {
            // The sheet test leaves the structure's picture out, since that one may be partly
            // transparent here; plate pieces and rectangles may not.
            if (r.kind == engine::DrawRequest::Kind::sprite && r.sprite.sheet == sheets::ui_card &&
                r.sprite.alpha > 0) {
                ++pieces;
                EXPECT_EQ(r.sprite.alpha, 1) << "frame " << frame << ": the plate is see-through";
            } else if (r.kind == engine::DrawRequest::Kind::rect && r.rect.alpha > 0) {
                EXPECT_EQ(r.rect.alpha, 1) << "frame " << frame << ": the price's strip is see-through";
            }
        }
        if (pieces > 0) ++frames_shown;
    }
    EXPECT_GE(frames_shown, 12);
}

// The panels that dim the scene behind them: the dimming, parting at the view's centre while it
// fades in and out, lies under every card, so no band of it crosses a card's plate.
TEST(ConstructionCardPlay, ThePanelsDimmingLiesUnderItsCardsAllThroughTheSlide) {
    struct Panel {
        const char* name;
        const char* scene;
        // The soldier is passed to all three openers, but the garage menu alone needs him.
        std::function<void(engine::World&, ob_osn_Un_pex&)> open;
    };
    const Panel panels[] = {
        {"build panel", "rm_maps_102", [](engine::World& w, ob_osn_Un_pex&) { open_build_panel(w); }},
        {"trap panel", "rm_maps_102",
         [](engine::World& w, ob_osn_Un_pex&) {
             sistem(w).lov_drkl = sistem(w).lov_klpr = 1;
             open_trap_panel(w);
         }},
        {"garage menu", "rm_maps_201",
         [](engine::World& w, ob_osn_Un_pex& soldier) {
             // The garage menu needs both halves of the car, placed 200 apart and switched on,
             // before it is opened; the check on its result stops a refused menu from going
             // unnoticed.
             str_Avto_L& left = w.create<str_Avto_L>(4500, 805);
             str_Avto_R& right = w.create<str_Avto_R>(4700, 805);
             left.Aktiv_A = right.Aktiv_A = 1;
             EXPECT_TRUE(open_garage_menu(w, soldier));
         }},
    };
    constexpr engine::Color dim = engine::Color::hex(0x0e141b);
    for (const Panel& panel : panels) {
        SCOPED_TRACE(panel.name);
        // Every panel gets a new game, so no card or dimming of the panel before it is left in the
        // list.
        testing::RealGame g("dimmed-panel", 7);
        g.enter(panel.scene, 150);
        engine::World& w = g.w();
        ob_osn_Un_pex* soldier = sistem(w).S[1].id_sold.get();
        ASSERT_NE(soldier, nullptr);
        w.first<ob_sis_boi>()->aktiv_id = soldier;
        panel.open(w, *soldier);
        int frames_both = 0;
        for (int frame = 1; frame <= 30; ++frame) {
            // Frames 1 to 15 cover the fade in and the rest, frames 16 to 30 the fade out, as the
            // closing is asked for just before frame 16 runs.
            if (frame == 16) close_layer_2(w);
            g.run("wait 1");
            // The last dimming against the first plate is the strictest pair: if that one lies
            // below, every dimming rectangle found lies below every plate piece. -1 means none was
            // found.
            std::ptrdiff_t last_dimming = -1, first_plate = -1;
            const std::vector<engine::DrawRequest>& list = w.draw_list().requests();
            for (std::size_t i = 0; i < list.size(); ++i) {
                const engine::DrawRequest& r = list[i];
                // The dimming is known by its colour, its partial alpha and a width over 400;
                // outlines and narrower rectangles, such as a band that has barely opened, are
                // left out.
                if (r.kind == engine::DrawRequest::Kind::rect && !r.rect.outline && r.rect.color == dim &&
                    r.rect.alpha > 0 && r.rect.alpha < 1 && r.rect.rect.right - r.rect.rect.left > 400)
                    last_dimming = static_cast<std::ptrdiff_t>(i);
                if (r.kind == engine::DrawRequest::Kind::sprite && r.sprite.sheet == sheets::ui_card && first_plate < 0)
                    first_plate = static_cast<std::ptrdiff_t>(i);
            }
            // Order has no meaning unless both are drawn, so such frames are skipped and the count
            // below demands at least ten real comparisons.
            if (last_dimming < 0 || first_plate < 0) continue;
            ++frames_both;
            EXPECT_LT(last_dimming, first_plate) << "frame " << frame << ": the dimming is drawn over a card";
        }
        EXPECT_GE(frames_both, 10) << "the cards show over the dimming while it fades in, stays and fades out";
    }
}

// A locked card takes no tap and makes no sound, yet a tap on it must not seem ignored: once
// it has slid in, the refusal mark shows. While it slides in the tap is ignored outright.
TEST(ConstructionCardPlay, ATapOnALockedCardShowsTheRefusalMarkOnceItIsIn) {
    testing::RealGame g("locked-card-tap", 7);
    g.enter("rm_maps_102", 150);
    engine::World& w = g.w();
    ob_sistem& s = sistem(w);
    ob_k_str& card = open_card<ob_k_str>(w, 400, 260, num(StructureType::bed));
    card.blokklika = num(CardLock::locked);
    g.run("wait 2");
    // Setting Aktiv_Klik stands in for the tap, and the next frame handles it. Two frames after
    // opening, the card is still sliding.
    card.Aktiv_Klik = 1;
    g.run("wait 1");
    EXPECT_FALSE(s.refusal_mark.showing()) << "a tap while it slides in is ignored";
    g.run("wait 15");
    // The second tap proves something only on a card that has arrived, so the test stops here if
    // it has not.
    ASSERT_TRUE(card.fully_in());
    card.Aktiv_Klik = 1;
    g.run("wait 1");
    EXPECT_TRUE(s.refusal_mark.showing()) << "the tap on the locked card is seen";
    // The tap must be used up, or the card would go on answering it in later frames.
    EXPECT_EQ(card.Aktiv_Klik, 0);
    EXPECT_TRUE(w.exists<ob_k_str>()) << "the locked card stays";
}

}  // namespace
}  // namespace holdout

// The squad hall: its slots, its people and their taps, and the squads the story grants.

#include <gtest/gtest.h>

#include <assets/sheet_ids.h>

#include <fmt/format.h>

#include <cmath>

#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/core/camera_target.h"
#include "game/core/sistem.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/dialogue/story_trigger.h"
#include "game/real_game.h"
#include "game/save/save.h"
#include "game/skeleton/floor_ring.h"
#include "game/test_room.h"
#include "game/worldmap/hall_figure.h"
#include "game/worldmap/new_squad.h"
#include "game/worldmap/squad_hall.h"

namespace holdout {
namespace {

/// A hall with its twelve slots, squad 1 owned and awaiting orders at rating 70.
struct Hall {
    testing::TestRoom room{16.0 / 9.0, 3200, 1350};
    // The reference is bound to an object made inside room, so room has to stay declared above it:
    // members are initialised in the order they are declared.
    ob_sistem& s = room.w().create<ob_sistem>(0, 0);

    Hall() {
        // Every squad starts unowned, so a test owns squad 1 and whatever it adds itself. Squads
        // count from 1, and entry 0 is left alone.
        for (int k = 1; k <= 5; ++k) s.otr[k].AkOtr = SquadAvailability::not_owned;
        s.otr[1].AkOtr = SquadAvailability::ready;
        s.otr[1].sil_otr = 70;
        s.otr[1].car = 3;
    }
    // Kept apart from the constructor so that a test can first set squads, companions and chapter
    // in s. The one frame at its end lets the slots act on that state, and the tests look for
    // leaders and givers straight after it.
    void place() {
        engine::World& w = room.w();
        w.create<ob_knbar_ot107>(866, 625);
        w.create<ob_knbar_ot1>(1000, 625);
        w.create<ob_knbar_ot2>(1160, 625);
        w.create<ob_knbar_ot3>(1320, 625);
        w.create<ob_knbar_ot4>(1480, 625);
        w.create<ob_knbar_ot5>(1640, 625);
        w.create<ob_knbar_ot102>(1666, 625);
        w.create<ob_knbar_ot103>(1800, 625);
        w.create<ob_knbar_ot104>(1933, 625);
        w.create<ob_knbar_ot105>(2066, 625);
        w.create<ob_knbar_ot106>(2200, 625);
        w.create<ob_knbar_ot101>(2333, 625);
        room.frames(1);
    }
    // Returns a reference, so a number that no slot carries throws and ends the test there instead
    // of handing back something to check.
    ob_Kntr_Bar& slot(double n) {
        for (ob_Kntr_Bar& b : room.w().each<ob_Kntr_Bar>())
            if (b.nbar_kontr == n) return b;
        throw std::logic_error("no slot");
    }
    // Gives the first figure with that skin, or null when nobody wears it. Callers assert on the
    // result before they use it where absence would be a failure. The skin is cast because the
    // figure keeps its picture number as a double.
    ob_Miss_Un_Zdn* giver(GiverSkin skin) {
        for (ob_Miss_Un_Zdn& g : room.w().each<ob_Miss_Un_Zdn>())
            if (g.ris_unbr == static_cast<double>(skin)) return &g;
        return nullptr;
    }
};

TEST(SquadHall, OneSquadAwaitingWithAliceAndTheGuard) {
    Hall h;
    h.place();
    ob_Kntr_Bar& one = h.slot(1);
    EXPECT_EQ(one.opis_otr, 101);
    EXPECT_EQ(one.txt_statysB, "awaiting");
    // The rating of 70 is shown in tenths: 70 gives 7. The rounding at the edges of a step is
    // checked in the next test.
    EXPECT_EQ(shown_strength(one.sila_rsch), 7);
    // The count is asserted, not just expected, because the next line dereferences the first
    // leader and would have nothing to read if none had come.
    ASSERT_EQ(h.room.w().count<ob_Miss_Un_Otr>(), 1);
    const ob_Miss_Un_Otr& leader = *h.room.w().first<ob_Miss_Un_Otr>();
    EXPECT_EQ(leader.x, 1400);
    EXPECT_EQ(leader.y, 725);
    EXPECT_EQ(leader.otrdoas, 1);
    EXPECT_EQ(leader.ris_unbr, 46);
    ASSERT_EQ(h.room.w().count<ob_Ilyz_Car>(), 1);
    EXPECT_EQ(h.room.w().first<ob_Ilyz_Car>()->x, 1800);
    EXPECT_EQ(h.room.w().first<ob_Ilyz_Car>()->n_car, 3);
    // Squads 2 to 5 are unowned here, and an unowned squad leaves its slot without a description.
    for (double k : {2.0, 3.0, 4.0, 5.0}) EXPECT_EQ(h.slot(k).opis_otr, 0) << k;

    ASSERT_NE(h.giver(GiverSkin::alice), nullptr);
    EXPECT_EQ(h.giver(GiverSkin::alice)->nmiss, 9) << "no chapter open: the narration";
    ob_Miss_Un_Zdn* guard = h.giver(GiverSkin::guard);
    ASSERT_NE(guard, nullptr);
    EXPECT_EQ(guard->x, 816);
    EXPECT_EQ(guard->ak_org, 3);
    EXPECT_EQ(h.room.w().count<ob_Miss_Un_Zdn>(), 2);
}

// Squads 2, 3 and 4 each get a different reason to be absent, while squad 1 stays ready. The
// leader count of 1 at the end therefore proves that none of the three sent a leader into the
// hall.
TEST(SquadHall, AwayAndTreatedSquadsShowTheirLinesOnly) {
    Hall h;
    h.s.otr[2].AkOtr = SquadAvailability::ready;
    h.s.otr[2].StatO = SquadStatus::on_quest;
    h.s.otr[2].sil_otr = 200;
    h.s.otr[3].AkOtr = SquadAvailability::ready;
    h.s.otr[3].StatO = SquadStatus::evacuated;
    h.s.otr[4].AkOtr = SquadAvailability::spent_today;
    h.place();
    EXPECT_EQ(h.slot(2).txt_statysB, "mission");
    // The squad has a rating of 200, but while it is on a quest its slot must hold no strength.
    EXPECT_EQ(h.slot(2).sila_rsch, 0);
    EXPECT_EQ(h.slot(3).txt_statysB, "treatment");
    // A squad spent for today reads like an unowned one: no description at all, unlike the two
    // above that still show a status.
    EXPECT_EQ(h.slot(4).opis_otr, 0);
    EXPECT_EQ(h.room.w().count<ob_Miss_Un_Otr>(), 1);
    // Strength rounds up to the next ten: 1 and 10 both show 1, and 11 already shows 2.
    for (double r : {1.0, 10.0}) EXPECT_EQ(shown_strength(r), 1);
    EXPECT_EQ(shown_strength(11), 2);
}

TEST(SquadHall, CompanionsComeByTheirRules) {
    struct Case {
        const char* what;
        int second_squad;  // 0: one leader only
        double chapter;
        ChapterState state;
        int expected_givers;
    };
    // The counts build on each other. ALICE, the guard and HANK make 3; ALEX, NAKI and UGO raise
    // it to 6 once a second leader is there; CLAIR makes 7. In the last row CLAIR comes by the
    // chapter's number and HANK drops out, so 7 - 1 = 6.
    const Case cases[] = {
        {"ALEX, NAKI and UGO need two leaders", 0, 3, ChapterState::approach, 3},  // ALICE, guard, HANK
        {"with two leaders all but CLAIR come", 2, 3, ChapterState::approach, 6},
        {"CLAIR comes with an open chapter", 2, 3, ChapterState::chapter_map, 7},
        {"HANK stays away from chapter 10", 2, 10, ChapterState::approach, 6},  // CLAIR: chapter above 7
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new hall for each row, so that no figure or state from the row before is counted.
        Hall h;
        if (c.second_squad) h.s.otr[c.second_squad].AkOtr = SquadAvailability::ready;
        h.s.Osn_Miss = c.chapter;
        h.s.Aktv_Osn_Miss = c.state;
        // All five companions are at home in every row, so one who is missing is kept away by the
        // rule under test and not by being elsewhere.
        for (int p = 102; p <= 106; ++p) h.s.pers[p] = CompanionState::in_shelter;
        h.place();
        h.room.frames(1);
        EXPECT_EQ(h.room.w().count<ob_Miss_Un_Zdn>(), c.expected_givers);
    }
}

TEST(HallFigures, ALeaderPicksTheSquadAndThenTheGuardAnswers) {
    Hall h;
    h.s.otr[2].AkOtr = SquadAvailability::ready;
    h.place();
    ob_Miss_Un_Zdn* guard = h.giver(GiverSkin::guard);
    ASSERT_NE(guard, nullptr);

    // Setting this flag stands in for a tap: the figure handles it in the next frame and puts it
    // back to 0, even when the tap leads to nothing, as here with no squad picked.
    guard->Aktiv_Klik = 1;
    h.room.frames(1);
    EXPECT_FALSE(h.room.w().exists<ob_AktSyg_170>()) << "no squad picked yet";
    EXPECT_EQ(guard->Aktiv_Klik, 0);

    ob_Miss_Un_Otr* second = nullptr;
    // The leader is looked up by squad number, so the test does not depend on the order in which
    // the figures were made.
    for (ob_Miss_Un_Otr& l : h.room.w().each<ob_Miss_Un_Otr>())
        if (l.otrdoas == 2) second = &l;
    ASSERT_NE(second, nullptr);
    second->Aktiv_Klik = 1;
    h.room.frames(1);
    // One tap has to reach three places: the global state, which names squad 2 and asks for its
    // load; the leaders, of whom just the tapped one is active; and the guard, who becomes active
    // and remembers the squad for his dialogue.
    EXPECT_EQ(h.s.Bar_otr_Shl, 2);
    EXPECT_EQ(h.s.g_load_otr, 1);
    EXPECT_EQ(second->Aktiv_otr, 1);
    for (const ob_Miss_Un_Otr& l : h.room.w().each<ob_Miss_Un_Otr>()) EXPECT_EQ(l.Aktiv_otr, l.otrdoas == 2);
    EXPECT_EQ(guard->Aktiv_otr, 1);
    EXPECT_EQ(guard->otrdoas2, 2);

    guard->Aktiv_Klik = 1;
    h.room.frames(1);
    const ob_osn_chat* chat = h.room.w().first<ob_osn_chat>();
    ASSERT_NE(chat, nullptr) << "the guard's trigger opens his dialogue";
    EXPECT_EQ(chat->N_Syget, 170);
    EXPECT_EQ(chat->otrdoas, 12);
    EXPECT_EQ(chat->otrdoas2, 2) << "the picked squad's leader answers";
}

// Walks are watched for 6000 frames. The limits are asserted in each frame, so the first step off
// the floor line or more than 90 from home ends the test instead of repeating the failure
// thousands of times.
TEST(HallFigures, StrollAlongTheirFloorNearHome) {
    Hall h;
    h.place();
    ob_Miss_Un_Otr& leader = *h.room.w().first<ob_Miss_Un_Otr>();
    ob_Miss_Un_Zdn& alice = *h.giver(GiverSkin::alice);
    bool walked = false, alice_walked = false;
    for (int i = 0; i < 6000; ++i) {
        h.room.frames(1);
        // Both pointers are cast to the common base because a braced list in a loop needs one
        // element type.
        for (const ob_Miss_Un* f : {static_cast<ob_Miss_Un*>(&leader), static_cast<ob_Miss_Un*>(&alice)}) {
            ASSERT_EQ(f->y, f->strt_y);
            ASSERT_LE(std::abs(f->x - f->strt_x), 90);
        }
        // The flag gathers over the whole run: a leader who walked off and is back home in the
        // last frame still counts as having walked.
        walked |= leader.x != leader.strt_x;
        alice_walked |= alice.x != alice.strt_x;
    }
    EXPECT_TRUE(walked);
    EXPECT_TRUE(alice_walked) << "ALICE strolls like every unarmed figure";
    ob_Miss_Un_Zdn& guard = *h.giver(GiverSkin::guard);
    EXPECT_EQ(guard.x, guard.strt_x) << "the guard never walks";

    // Only the guard holds a weapon, drawn at his right hand.
    const auto held = [](ob_Miss_Un& f) {
        engine::DrawList list = testing::drawn(f);
        for (const auto& q : list.requests())
            if (q.kind == engine::DrawRequest::Kind::sprite && q.sprite.sheet == sheets::wpn_7022_hand) return true;
        return false;
    };
    EXPECT_TRUE(held(guard));
    EXPECT_FALSE(held(alice));
}

// The grant is followed frame by frame: the file is written in the first, the squad becomes ready
// and a save is asked for in the second, and the granting object is gone after the third. Changing
// that order would leave a moment in which a squad is owned without its file.
TEST(NewSquads, AGrantWritesTheFileThenOwnsTheSquadAndLeavesThePlayedOneAlone) {
    testing::TestRoom room;
    ob_sistem& s = room.w().create<ob_sistem>(0, 0);
    // Squad 1 is the one being played. Its health of 42 and vehicle 5 are markers: the granted
    // squad has vehicle 1, so a grant that wrote its roster over the live state would show.
    s.N_otr = 1;
    s.S[1].HP = 42;
    s.n_car = 5;
    room.w().create<ob_plys_otr4>(0, 0);
    room.frames(1);
    EXPECT_TRUE(room.w().storage().exists(squad_file(4)));
    EXPECT_EQ(s.otr[4].AkOtr, SquadAvailability::not_owned) << "owned only once the file is whole";
    room.frames(1);
    EXPECT_EQ(s.otr[4].AkOtr, SquadAvailability::ready);
    EXPECT_EQ(s.g_save, 1);
    room.frames(1);
    EXPECT_FALSE(room.w().exists<ob_plys_otr>());
    EXPECT_EQ(s.S[1].HP, 42);
    EXPECT_EQ(s.n_car, 5);

    // The file is read back through the game's own loader into a separate record, which checks
    // writing and reading together and leaves the live state out of it.
    SquadFields f;
    s_load_otr(room.w().storage(), squad_file(4), f);
    EXPECT_EQ(f.tip_car, VehicleType::armoured);
    EXPECT_EQ(f.n_car, 1);
    EXPECT_EQ(f.apg_A[5], 1);
    EXPECT_EQ(f.S[1].Bron, 17);
    EXPECT_EQ(f.S[1].tip_nv[5], 241);
    EXPECT_EQ(f.S[7].ser[1], 1023);
    EXPECT_EQ(f.S[4].NO_OR[3], 1);
    EXPECT_EQ(f.S[4].NO_OR[6], 0);
    // The eighth soldier is inactive but still has his kit written. His item here is 122, where
    // squad 2 has 121 in the same place, as the next test checks.
    EXPECT_EQ(f.S[8].aktiv, 0);
    EXPECT_EQ(f.S[8].NO_LVL, 1);
    EXPECT_EQ(f.S[8].tip_nv[3], 122);
    EXPECT_EQ(f.S[2].ED, 100);
}

TEST(NewSquads, SquadTwoKeepsItsOwnEighthSoldier) {
    // The roster is asked for directly, with no world, file or frame involved.
    const SquadFields two = starting_roster(2);
    EXPECT_EQ(two.n_car, 9);
    EXPECT_EQ(two.S[8].tip_nv[3], 121);
    EXPECT_EQ(two.S[5].Bron, 2);
    EXPECT_EQ(two.S[1].ser[3], 5022);
    const SquadFields five = starting_roster(5);
    EXPECT_EQ(five.S[4].ser[3], 8041);
    EXPECT_EQ(five.S[2].NO_OR[4], 1);
}

/// The squads' boards: each a line "#N ... %" drawn in the room.
std::vector<engine::Rect> board_lines(testing::RealGame& g) {
    // Reads what the latest frame drew, so frames must have run since the last change of state.
    // The boxes are those of the text, smaller than the plate around it, and they come in drawing
    // order, which need not be the order of squad numbers.
    std::vector<engine::Rect> lines;
    for (const engine::DrawRequest& r : g.w().draw_list().requests())
        if (r.kind == engine::DrawRequest::Kind::text && r.space == engine::Space::room &&
            r.text.text.find('#') != std::string::npos && r.text.text.ends_with("%"))
            lines.push_back(r.text.layout.bounds);
    return lines;
}

/// Two boxes share more than an edge.
bool cross(const engine::Rect& a, const engine::Rect& b) {
    // The comparisons are strict, so boxes that merely touch do not cross: with one from 0 to 10
    // and the next from 10 to 20, 10 > 10 is false.
    return a.right > b.left && a.left < b.right && a.bottom > b.top && a.top < b.bottom;
}

/// The hall with all five squads ready and every companion at home.
void enter_with_five_squads(testing::RealGame& g) {
    // The room is entered before the state is changed, so the hall is already standing when the
    // squads become ready. Callers have to let some frames pass before they look at the boards.
    g.enter("rm_Sheld_Osn", 150);
    ob_sistem& s = sistem(g.w());
    for (int k = 1; k <= 5; ++k) s.otr[k].AkOtr = SquadAvailability::ready;
    for (int p = 102; p <= 106; ++p) s.pers[p] = CompanionState::in_shelter;
}

TEST(SquadHall, TheLabelsOfFiveSquadsSideBySideStayApartInEveryLanguage) {
    for (int language = 0; language <= 5; ++language) {
        SCOPED_TRACE("language " + std::to_string(language));
        testing::RealGame g("squad-hall-labels", 7, testing::baked_data(), language);
        g.enter("rm_Sheld_Osn", 150);
        ob_sistem& s = sistem(g.w());
        for (int k = 1; k <= 5; ++k) {
            s.otr[k].AkOtr = SquadAvailability::ready;
            // One squad under treatment stands among the waiting ones, so the longer or shorter
            // status text of either kind is measured next to the other.
            s.otr[k].StatO = k == 3 ? SquadStatus::evacuated : SquadStatus::awaiting;
            s.otr[k].sil_otr = 1000;  // "100%", the widest figure
        }
        g.run("wait 5");
        const std::vector<engine::Rect> labels = board_lines(g);
        // Without this count a missing board would go unnoticed, since fewer labels mean fewer
        // pairs to compare. Five labels give 4 + 3 + 2 + 1 = 10 pairs.
        ASSERT_EQ(labels.size(), 5u);
        for (std::size_t i = 0; i < labels.size(); ++i)
            for (std::size_t j = i + 1; j < labels.size(); ++j) {
                const engine::Rect &a = labels[i], &b = labels[j];
                EXPECT_FALSE(cross(a, b)) << "labels " << i + 1 << " (" << a.left << "-" << a.right << ") and " << j + 1
                                          << " (" << b.left << "-" << b.right << ") overlap";
            }
    }
}

TEST(SquadHall, TheTaskIconsStayOffTheSquadsBoards) {
    // Five squads and every companion. Once a squad is picked, the givers' icons and the picked
    // leader's mark pulse over their heads, clear of the boards that hang under the leaders.
    testing::RealGame g("squad-hall-icons", 7);
    enter_with_five_squads(g);
    // An open chapter brings CLAIR as well, so the hall is as full of givers as it gets.
    sistem(g.w()).Aktv_Osn_Miss = ChapterState::chapter_map;
    g.run("wait 5");
    g.run("tap-object 1 ob_Miss_Un_Otr 0 -50");
    for (int frame = 0; frame < 90; ++frame) {  // a whole pulse, at its largest too
        g.run("wait 1");
        const std::vector<engine::Rect> lines = board_lines(g);
        std::vector<engine::Rect> icons;
        for (const engine::DrawRequest& r : g.w().draw_list().requests())
            if (r.kind == engine::DrawRequest::Kind::sprite && r.sprite.sheet == sheets::hall_task_icons)
                icons.push_back(engine::request_cover(r, testing::baked_data().sheets));
        // Both counts are asserted in each frame, because the loops below would pass without
        // comparing anything if the boards or the icons were not drawn.
        ASSERT_EQ(lines.size(), 5u);
        ASSERT_GE(icons.size(), 7u) << "the picked leader's mark and the six givers' icons";
        for (const engine::Rect& a : lines)
            for (const engine::Rect& b : icons)
                ASSERT_FALSE(cross(a, b)) << "frame " << frame << ": an icon at " << b.left << "," << b.top
                                          << " lies over the lines at " << a.left << "," << a.top;
        if (frame > 0) continue;
        // The board of a squad stands at its leader's home point, squad 5's to the left too.
        for (const ob_Miss_Un_Otr& leader : g.w().each<ob_Miss_Un_Otr>()) {
            int over = 0;
            // Adds 1 for each board whose middle is within a pixel of the leader's home. The home
            // point is used, not his present place, because he strolls while his board stays.
            for (const engine::Rect& a : lines) over += std::abs((a.left + a.right) / 2 - leader.strt_x) < 1;
            EXPECT_EQ(over, 1) << "squad " << leader.otrdoas;
        }
    }
}

TEST(SquadHall, ATapOnASquadsBoardPicksThatSquad) {
    // A board is a plate with the leader's face: a newcomer taps it. It hangs under its leader,
    // near enough that the figures' tap, which looks a little below the tap, finds that leader.
    testing::RealGame g("squad-hall-boards", 7);
    enter_with_five_squads(g);
    g.run("wait 5");
    const std::vector<engine::Rect> boards = board_lines(g);
    ASSERT_EQ(boards.size(), 5u);
    for (const engine::Rect& box : boards) {
        const double mid = (box.left + box.right) / 2;
        // Zero means that no leader was matched; squads count from 1.
        double squad = 0;
        for (const ob_Miss_Un_Otr& leader : g.w().each<ob_Miss_Un_Otr>())
            if (std::abs(leader.strt_x - mid) < 1) squad = leader.otrdoas;
        ASSERT_NE(squad, 0) << "no leader under the board at " << mid;
        // The whole plate, down to its lower edge, which lies beyond the reach of his feet.
        for (const double y : {box.top, (box.top + box.bottom) / 2, box.bottom + 2}) {
            // The previous pick is wiped before each tap. Otherwise the second and third taps on a
            // board would pass on the first one's result even if they hit nothing.
            for (ob_Miss_Un_Otr& leader : g.w().each<ob_Miss_Un_Otr>()) leader.Aktiv_otr = 0;
            g.run(fmt::format("tap-room {} {}", mid, y));
            g.run("wait 2");
            double picked = 0;
            for (const ob_Miss_Un_Otr& leader : g.w().each<ob_Miss_Un_Otr>())
                if (leader.Aktiv_otr == 1) picked = leader.otrdoas;
            EXPECT_EQ(picked, squad) << "a tap on squad " << squad << "'s board at y " << y;
            g.run("wait 30");
        }
    }
}

TEST(HallFigures, ThePickedLeaderStandsInABrightRingThatATapSwells) {
    Hall h;
    h.s.otr[2].AkOtr = SquadAvailability::ready;
    h.place();
    engine::World& w = h.room.w();
    // The ring's widest stroke across, round the leader's feet, in the picked figure's colour.
    const auto ring_width = [&](const ob_Miss_Un_Otr& l) {
        // Both ends start at the leader's own x, so a leader with no matching stroke measures
        // exactly 0, which the checks below read as no ring. The reach of 60 to either side cannot
        // take in a neighbour's ring, as homes stand 160 apart.
        double left = l.x, right = l.x;
        for (const engine::DrawRequest& r : w.draw_list().requests())
            if (r.kind == engine::DrawRequest::Kind::line && r.line.from == pick_bright &&
                std::abs(r.line.y1 - l.y) < 20 && std::abs(r.line.x1 - l.x) < 60) {
                left = std::min(left, r.line.x1);
                right = std::max(right, r.line.x1);
            }
        return right - left;
    };
    ob_Miss_Un_Otr* first = nullptr;
    ob_Miss_Un_Otr* second = nullptr;
    // Works because just squads 1 and 2 are owned: whoever is not squad 1's leader must be squad
    // 2's.
    for (ob_Miss_Un_Otr& l : w.each<ob_Miss_Un_Otr>()) (l.otrdoas == 1 ? first : second) = &l;
    ASSERT_TRUE(first && second);
    h.room.frames(1);
    EXPECT_EQ(ring_width(*first), 0) << "nobody picked, nobody ringed";
    EXPECT_EQ(ring_width(*second), 0);

    second->Aktiv_Klik = 1;
    h.room.frames(1);
    // Measured in the frame that handles the tap, while the ring is still swollen; the resting
    // width is taken after the answer has run out.
    const double answering = ring_width(*second);
    EXPECT_EQ(ring_width(*first), 0);
    // The cast drops any fraction of a frame, and the extra frame makes up for it, so the wait is
    // never shorter than the answer.
    h.room.frames(int(ring_answer_frames) + 1);
    const double settled = ring_width(*second);
    EXPECT_GT(settled, 40) << "round his feet";
    EXPECT_GT(answering, settled * 1.3) << "the tap's ring swells";

    // Picked again: his squad reloads, and the ring is seen to answer.
    second->Aktiv_Klik = 1;
    h.room.frames(1);
    EXPECT_GT(ring_width(*second), settled * 1.3);
    first->Aktiv_Klik = 1;
    h.room.frames(1);
    EXPECT_EQ(ring_width(*second), 0) << "the ring goes with the pick";
    EXPECT_GT(ring_width(*first), 40);
}

TEST(SquadHall, ABoardTheViewsSideEdgeWouldCutStandsWholeInsideItOrGoes) {
    // Squad 1's board hangs over its leader at 1400, squad 5's at 1240, one slot to its left.
    // The view's left edge is put just left of a leader (his board cut in two), or just past
    // him (a sliver of board and nobody to tap).
    struct Case {
        const char* what;
        bool with_squad_five;
        double edge;  // the view's left edge, room x
    };
    const Case cases[] = {
        {"squad 1's board cut by the edge", false, 1400 - 40},
        {"squad 1's leader beyond the edge", false, 1400 + 30},
        {"squad 5's board cut, squad 1's beside it", true, 1240 - 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::RealGame g("squad-hall-edge", 7);
        g.enter("rm_Sheld_Osn", 150);
        ob_sistem& s = sistem(g.w());
        for (int k = 1; k <= 5; ++k) s.otr[k].AkOtr = SquadAvailability::not_owned;
        s.otr[1].AkOtr = SquadAvailability::ready;
        if (c.with_squad_five) s.otr[5].AkOtr = SquadAvailability::ready;
        // The slots are told to load again under the new ownership. The leaders and vehicles from
        // entering the room are destroyed before any frame runs, so they cannot stand beside the
        // newly made ones.
        for (ob_Kntr_Bar& slot : g.w().each<ob_Kntr_Bar>()) slot.start_load = 1;
        g.w().destroy_all<ob_Miss_Un_Otr>();
        g.w().destroy_all<ob_Ilyz_Car>();
        const double half_view = g.w().camera().width() / 2;
        // The camera's target is the middle of the view, so half the view's width is added to put
        // the left edge at the wanted x.
        for (osn_sis_mb& target : g.w().each<osn_sis_mb>()) target.x = c.edge + half_view;
        g.run("wait 5");
        const engine::Rect view = g.w().camera().view();
        // Everything below rests on the edge being where the row says, so a view that settled
        // elsewhere ends the test.
        ASSERT_NEAR(view.left, c.edge, 1);
        const std::vector<engine::Rect> lines = board_lines(g);
        // Finds a board by its leader's home even after it was moved aside. A reach of 100 covers
        // the move expected here, 47, yet stays short of the neighbour 160 away. With no match it
        // gives a box whose right lies left of its left, which counts as empty.
        const auto board_at = [&](double home) {
            for (const engine::Rect& b : lines)
                if (std::abs((b.left + b.right) / 2 - home) < 100) return b;
            return engine::Rect{0, 0, -1, -1};
        };
        // The plate reaches 81 either side of the lines' middle.
        const engine::Rect one = board_at(1400);
        if (c.edge > 1400) {
            EXPECT_TRUE(one.empty()) << "a board is drawn for a leader beyond the view's edge";
            continue;
        }
        ASSERT_FALSE(one.empty());
        if (!c.with_squad_five) {
            const double mid = (one.left + one.right) / 2;
            // With the edge at 1360 the plate must start at 1366 or later, so its middle moves
            // from 1400 to at least 1447. The tiny allowance absorbs rounding.
            EXPECT_GE(mid - 81, view.left + 6 - 1e-9) << "the board is cut by the view's edge";
            EXPECT_LE(mid - 81, 1400) << "the board no longer hangs over its leader";
            continue;
        }
        // Squad 5's board keeps its place beside squad 1's rather than run over it.
        const engine::Rect five = board_at(1240);
        ASSERT_FALSE(five.empty());
        // With the edge at 1200, standing whole inside the view would need a middle of 1287 and a
        // plate reaching 1368, over squad 1's plate, which starts at 1319. So the board must not
        // move at all.
        EXPECT_DOUBLE_EQ((five.left + five.right) / 2, 1240);
        EXPECT_FALSE(cross(five, one));
    }
}

}  // namespace
}  // namespace holdout

/*
 * Checks how a person is turned into sprite requests: which sheets are found, in what order the
 * parts are drawn, and where and at what angle each one lands. Sheets are looked up by name,
 * person_joints places the joints, and draw_person then adds one request for each part that has a
 * sheet. Nothing is rendered, since the tests read the requests back from the draw list.
 */
#include "game/skeleton/person_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text_layout.h"
#include "game/skeleton/stance_poses.h"

namespace holdout {
namespace {

/// A sheet table with the people's body parts and one held item, one frame each but the
/// torso, which has three body looks.
struct DrawFixture {
    engine::SheetTable sheets;
    engine::FontTable fonts;
    engine::DrawList list;

    DrawFixture() {
        for (const char* name : {"r_bron_telo", "r_bron_gol", "r_bron_prv", "r_bron_prn", "r_bron_lrv", "r_bron_lrn",
                                 "r_bron_pnv", "r_bron_pnn", "r_bron_lnv", "r_bron_lnn", "gun"}) {
            engine::SheetInfo info;
            info.name = name;
            info.frames = std::string(name) == "r_bron_telo" ? 3 : 1;
            sheets.add(info);
        }
    }

    // Turns each request's sheet id back into its name, keeping the drawing order.
    std::vector<std::string> drawn_names() const {
        std::vector<std::string> out;
        for (const auto& r : list.requests()) out.push_back(sheets.get(r.sprite.sheet)->name);
        return out;
    }
};

TEST(PersonDrawing, BonesAreDrawnBackToFront) {
    DrawFixture f;
    engine::Draw d(f.list, f.sheets, f.fonts);
    Skeleton s;
    person_joints(s, 200, 300);
    PersonLook look;
    look.item = f.sheets.id_of("gun");
    look.holds_item = true;
    draw_person(d, s, person_sheets(f.sheets), look);
    // The left limbs lie behind the torso and the right ones in front. The item comes just before
    // the right arm, so the arm covers it.
    const std::vector<std::string> expected{"r_bron_lrv",  "r_bron_lrn", "r_bron_lnn", "r_bron_lnv",
                                            "r_bron_telo", "r_bron_gol", "r_bron_pnn", "r_bron_pnv",
                                            "gun",         "r_bron_prv", "r_bron_prn"};
    EXPECT_EQ(f.drawn_names(), expected);

    // Requests pile up in the list, so it is emptied before the second drawing is counted: 11
    // parts less the item leaves 10.
    f.list.clear();
    look.holds_item = false;
    draw_person(d, s, person_sheets(f.sheets), look);
    EXPECT_EQ(f.list.requests().size(), 10u) << "an empty hand draws no item";
}

TEST(PersonDrawing, SpritesSitOnTheirJointsMirroredWithRecoilAndLift) {
    DrawFixture f;
    engine::Draw d(f.list, f.sheets, f.fonts);
    Skeleton s;
    s.razv = -1;
    skst_les_b(s);
    skst_razv2(s);
    person_joints(s, 200, 300);
    // Set after the joints are placed, so it is the drawing that has to add it. With the lift,
    // each sprite sits 4 + 50 = 54 above its joint.
    s.dl_y = -4;
    PersonLook look;
    look.frame = 2;
    look.otd = 50;  // recoil 50 x 0.02 x facing = -1
    look.lift = -50;
    look.item = f.sheets.id_of("gun");
    look.holds_item = true;
    draw_person(d, s, person_sheets(f.sheets), look);
    const auto& r = f.list.requests();
    // The loop pairs request i with entry i of the draw order, which holds only if no part was
    // skipped.
    ASSERT_EQ(r.size(), 11u);
    for (std::size_t i = 0; i < r.size(); ++i) {
        const Bone b = person_draw_order[i];
        const engine::Point at = person_bone_point(s, b);
        // Recoil turns just the item and the two forearms, and the other parts keep their plain
        // angle.
        const bool recoil = b == Bone::item || b == Bone::r_forearm || b == Bone::l_forearm;
        EXPECT_EQ(r[i].sprite.scale_x, -1);
        EXPECT_EQ(r[i].sprite.x, at.x);
        EXPECT_EQ(r[i].sprite.y, at.y - 4 - 50);
        EXPECT_NEAR(r[i].sprite.angle, s.dir[b] + (recoil ? -1 : 0), 1e-12) << bone_number(b);
    }
    EXPECT_EQ(r[4].sprite.frame, 2) << "the torso shows the body look";
}

TEST(PersonDrawing, PartSetsAreFoundByPrefixAndSuffix) {
    engine::SheetTable sheets;
    for (const char* name : {"r_mn_telo", "r_mn_telo_w", "r_mn_lnn_w"}) {
        engine::SheetInfo info;
        info.name = name;
        sheets.add(info);
    }
    const auto wounded = body_part_sheets(sheets, "r_mn_", "_w");
    EXPECT_EQ(wounded[Bone::torso], sheets.id_of("r_mn_telo_w"));
    EXPECT_EQ(wounded[Bone::l_shin], sheets.id_of("r_mn_lnn_w"));
    // A part without a matching sheet yields none, and no sheet of another set is used in its
    // place.
    EXPECT_EQ(wounded[Bone::head], engine::SheetId::none);
    EXPECT_EQ(wounded[Bone::item], engine::SheetId::none);
    // With no suffix given, the plain torso is found even though a suffixed one exists beside it.
    EXPECT_EQ(body_part_sheets(sheets, "r_mn_")[Bone::torso], sheets.id_of("r_mn_telo"));
}

TEST(PersonDrawing, MissingSheetsAreSkipped) {
    engine::SheetTable none;
    engine::FontTable fonts;
    engine::DrawList list;
    engine::Draw d(list, none, fonts);
    Skeleton s;
    // Every lookup in the empty table gives none, and draw_person must pass over such parts
    // without adding a request.
    draw_person(d, s, person_sheets(none), PersonLook{});
    EXPECT_TRUE(list.requests().empty());
}

}  // namespace
}  // namespace holdout

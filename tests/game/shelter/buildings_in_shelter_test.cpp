// The buildings in the real shelter scene, with the baked data of this build: sites are
// built up by progress, finished buildings draw their level's picture, the generator keeps
// the lights on until it runs dry. Set HOLDOUT_TEST_PICTURES to a folder to keep the
// screenshots for a look.

#include <sstream>

#include <assets/sheet_ids.h>
#include <gtest/gtest.h>

#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/core/sistem.h"
#include "game/game.h"
#include "game/real_game.h"
#include "game/shelter/construction_card.h"
#include "game/shelter/cycle_building.h"
#include "game/shelter/light.h"
#include "game/shelter/stove.h"
#include "game/shelter/unique_buildings.h"
#include "game/shelter/workshops.h"
#include "game/soldiers/soldier.h"

namespace holdout {
namespace {

class BuildingsInShelter : public ::testing::Test {
protected:
    void SetUp() override {
        game_ = std::make_unique<testing::RealGame>("buildings", 3);
        run("wait 100");
        run("scene rm_Sheld_Osn");
        run("wait 200");
    }
    void TearDown() override { game_.reset(); }

    void run(const std::string& line) { game_->run(line); }
    void shot(const std::string& name) { game_->keep_picture(name); }
    engine::World& w() { return game_->w(); }

    /// How many sprites of a sheet the last frame drew.
    int drawn(engine::SheetId sheet) {
        int n = 0;
        for (const engine::DrawRequest& r : w().draw_list().requests())
            if (r.kind == engine::DrawRequest::Kind::sprite && r.sprite.sheet == sheet) ++n;
        return n;
    }

    std::unique_ptr<testing::RealGame> game_;
};

// The view opens on the squad hall (floor 725) and the storey below it (floor 975), from
// about x 800 to 2400.
TEST_F(BuildingsInShelter, SitesRiseToTheirPicturesAndTheGeneratorKeepsTheLightsOn) {
    ob_sistem& s = sistem(w());
    s.str_elek = 4;  // a generator researched to level 4 draws its third frame
    str_sklad& store = w().create<str_sklad>(980, 975);
    str_energ& generator = w().create<str_energ>(1220, 975);
    str_komand& command = w().create<str_komand>(1460, 975);
    str_pechk& stove = w().create<str_pechk>(1700, 975);
    str_verstak& bench = w().create<str_verstak>(1940, 975);
    run("wait 2");
    EXPECT_EQ(drawn(sheets::rstr_stoika), 5);
    EXPECT_EQ(drawn(sheets::rstr_energ), 0);
    store.prc_str = 12;  // a site part built shows its percentage
    shot("buildings_sites.png");

    for (ob_osn_str* b : std::initializer_list<ob_osn_str*>{&generator, &command, &stove, &bench})
        b->prc_str = b->tm_str;
    run("wait 2");
    EXPECT_EQ(generator.Aktiv_A, 1);
    EXPECT_EQ(generator.lvl_apg, 4);
    EXPECT_EQ(drawn(sheets::rstr_energ), 1);
    EXPECT_EQ(drawn(sheets::rstr_stoika), 1);  // only the warehouse is still a site
    EXPECT_EQ(generator.nnauki, num(GeneratorState::running));

    // Fuel for the stove and a research run, as their panels give them.
    stove.max_lstr = 3000;
    stove.nnauki = 1;
    command.nnauki = 1;
    command.knop_kntr = 3;
    command.max_lstr = 900;
    run("wait 30");
    shot("buildings_running.png");
    EXPECT_GT(stove.rs_tmp, 0);

    // The generator's 300 free frames run out and the shelter goes dark.
    const ob_sis_Svet& light = *w().first<ob_sis_Svet>();
    run("wait 400");
    EXPECT_EQ(generator.nnauki, 0);
    EXPECT_EQ(light.svet_a, 100);
    shot("buildings_dark.png");
    const double research_left = command.max_lstr;
    run("wait 10");
    EXPECT_EQ(command.max_lstr, research_left);  // research waits in the dark

    // One fuel order relights it, and the research goes on.
    generator.max_lstr += 900;
    generator.nnauki = num(GeneratorState::starting);
    run("wait 130");
    EXPECT_EQ(light.svet_a, 0);
    EXPECT_LT(command.max_lstr, research_left);
}

TEST_F(BuildingsInShelter, EveryOtherBuildingDrawsItsPictureAndPlates) {
    ob_sistem& s = sistem(w());
    s.rs_ed0 = 12;
    s.rs_mk0 = 5;
    const double xs[] = {980, 1220, 1460, 1700, 1940, 2180};
    std::vector<ob_osn_str*> made{&w().create<str_kyhnia>(xs[0], 725), &w().create<str_teplic>(xs[1], 725),
                                  &w().create<str_filtri>(xs[2], 725), &w().create<str_krovat>(xs[3], 725),
                                  &w().create<str_medic>(xs[4], 725),  &w().create<str_orugen>(xs[5], 725)};
    run("wait 1");
    const int icons_before = drawn(sheets::r_zn_res);
    for (ob_osn_str* b : made) b->prc_str = b->tm_str;
    run("wait 2");
    // the idle kitchen, greenhouse and filters show their input's icon beside its count, and the
    // medical room the medications' beside their stock
    EXPECT_EQ(drawn(sheets::r_zn_res) - icons_before, 4);
    for (engine::SheetId sheet : {sheets::rstr_kyhnia, sheets::rstr_teplic, sheets::rstr_filtri, sheets::rstr_krovat,
                                  sheets::rstr_medic, sheets::rstr_orugen})
        EXPECT_EQ(drawn(sheet), 1);
    shot("buildings_others.png");
}

// A soldier tending the stove carries his bars at the stove's middle, at the height of its
// thermometer: the reading must stand clear of them.
TEST_F(BuildingsInShelter, TheStovesThermometerReadsBesideItsWorkersBars) {
    str_pechk& stove = w().create<str_pechk>(1700, 975);
    stove.prc_str = stove.tm_str;
    stove.rs_tmp = 4;
    ob_Unit_A& soldier = w().create<ob_Unit_A>(1700, 975);
    soldier.sold_N = 1;
    run("wait 3");
    ASSERT_EQ(stove.Aktiv_A, 1);
    shot("stove_thermometer.png");
    const engine::SpriteRequest* bars = nullptr;
    const engine::TextRequest* reading = nullptr;
    for (const engine::DrawRequest& r : w().draw_list().requests()) {
        if (r.kind == engine::DrawRequest::Kind::sprite && r.sprite.sheet == sheets::ui_soldier_bars) bars = &r.sprite;
        if (r.kind == engine::DrawRequest::Kind::text && r.text.text == "+4") reading = &r.text;
    }
    ASSERT_NE(bars, nullptr);
    ASSERT_NE(reading, nullptr);
    const engine::Rect at = reading->layout.bounds;
    // the two bars, 48 px wide over his x, from 150 to 136 px over his feet
    const engine::Rect band{bars->x - 26, bars->y - 2, bars->x + 26, bars->y + 16};
    EXPECT_TRUE(at.top < band.bottom && at.bottom > band.top) << "the reading stands at the bars' height";
    EXPECT_FALSE(at.overlaps(band)) << "the reading at x " << at.left << ".." << at.right << " lies under the bars at "
                                    << bars->x;
}

TEST_F(BuildingsInShelter, ATapOnAnAffordableCardPutsTheSiteAtTheSoldiersFeet) {
    ob_sistem& s = sistem(w());
    ob_Unit_A& soldier = w().create<ob_Unit_A>(1400, 975);
    soldier.sold_N = 1;
    w().first<ob_sis_boi>()->aktiv_id = &soldier;
    open_build_panel(w());
    run("wait 12");
    shot("build_panel.png");
    // The command centre's card stands in the middle of the view, the warehouse's left of it.
    ASSERT_EQ(w().count<ob_k_str>(), 3);
    run("tap 800 410");
    run("wait 2");
    ASSERT_EQ(w().count<str_komand>(), 1);
    const str_komand& site = *w().first<str_komand>();
    EXPECT_EQ(site.x, soldier.x);
    EXPECT_TRUE(site.site());
    EXPECT_EQ(soldier.rabota, 1);
    run("wait 12");
    EXPECT_EQ(w().count<ob_k_str>(), 0);  // the whole panel slid out

    // With the warehouse finished its buildings join the panel; a bed costs 5 materials.
    str_sklad& store = w().create<str_sklad>(980, 975);
    store.prc_str = 1000;
    s.str_krov = 1;
    s.rs_xl1 = 4;
    run("wait 2");
    open_build_panel(w());
    run("wait 12");
    shot("build_panel_more.png");
    const ob_k_str* bed = nullptr;
    for (const ob_k_str& c : w().each<ob_k_str>())
        if (c.knop_kntr == num(StructureType::bed)) bed = &c;
    ASSERT_NE(bed, nullptr);
    const double bed_x = 175 + 150, bed_y = 260;  // layout, shifted right beside the command centre
    run("tap " + std::to_string(int(bed_x)) + " " + std::to_string(int(bed_y)));
    run("wait 2");
    EXPECT_EQ(w().count<str_krovat>(), 0);  // refused: one material short
    s.rs_xl1 = 5;
    run("tap " + std::to_string(int(bed_x)) + " " + std::to_string(int(bed_y)));
    run("wait 2");
    EXPECT_EQ(w().count<str_krovat>(), 1);
    EXPECT_EQ(s.rs_xl1, 0);
}

}  // namespace
}  // namespace holdout

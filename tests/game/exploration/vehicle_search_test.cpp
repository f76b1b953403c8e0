// The vehicle search scenes: the own vehicle drives in and lets the squad out, found vehicles
// compare their figures with it, and a tap takes a vehicle and returns to the world map.

#include <gtest/gtest.h>

#include <assets/sheet_ids.h>

#include <algorithm>
#include <cmath>

#include "drive/screen_texts.h"
#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/contrast.h"
#include "game/core/sistem.h"
#include "game/core/top_bar.h"
#include "game/exploration/vehicle_search.h"
#include "game/real_game.h"

namespace holdout {
namespace {

struct Search : testing::RealGame {
    explicit Search(const std::string& room = "rm_pscr_2a") : RealGame("vehicle-search") {
        run("wait 300");
        ob_sistem& s = sistem(w());
        s.psktrn = 1;
        s.apg_A[1] = 2;  // engine
        s.apg_A[3] = 2;  // armour plating
        run("scene " + room);
        run("wait 2");
    }
    ob_PSCarOsn& own() { return *w().first<ob_PSCarOsn>(); }
};

TEST(VehicleSearch, TheOwnVehicleDrivesInWithItsUpgradesAndLetsTheSquadOut) {
    Search search;
    ob_PSCarOsn& own = search.own();
    EXPECT_EQ(own.start_go, 1);
    EXPECT_EQ(own.v.taim_car, 12 + 2) << "the starting car with heavy plating";
    EXPECT_EQ(own.v.skor_car, 60 - 60);
    EXPECT_EQ(own.v.topl_car, 16 - 6);
    EXPECT_EQ(own.v.bron_car, 600 * 2);
    // Its speed is 0 now, yet it still arrives.
    for (int i = 0; i < 400 && own.start_go == 1; ++i) search.frames(1);
    EXPECT_EQ(own.start_go, 0);
    EXPECT_EQ(search.w().count<ob_Bar_Un_Otr>(), 1);
    for (const ob_osn_pskCar& found : search.w().each<ob_osn_pskCar>()) {
        if (found.blok_car == 1) continue;
        EXPECT_EQ(found.start_go, 0) << "found vehicles stand from the start";
        const engine::Color hours =
            found.v.taim_car < own.v.taim_car ? engine::Color{164, 255, 170} : engine::Color{255, 176, 176};
        if (found.v.taim_car != own.v.taim_car) {
            EXPECT_EQ(found.cvet_a1.g, hours.g);
        }
    }
}

TEST(VehicleSearch, TheSceneSaysWhatToDoAndWhichVehicleIsTheSquads) {
    // The scene has no button: a newcomer must read that a tap on a vehicle takes it, what the
    // four figures are, and which vehicle is his own, whose figures the others' colours compare.
    Search search;
    ob_PSCarOsn& own = search.own();
    // Named from the start, while it still drives in without its figures, and standing too.
    for (int i = 0; i < 400 && own.x < 150; ++i) search.frames(1);
    ASSERT_EQ(own.start_go, 1);
    for (int look = 0; look < 2; ++look) {
        SCOPED_TRACE(look == 0 ? "driving in" : "standing");
        if (look == 1) {
            for (int i = 0; i < 400 && own.start_go == 1; ++i) search.frames(1);
            search.frames(1);
        }
        int hints = 0, tags = 0;
        for (const drive::ScreenText& t : drive::screen_texts(search.w())) {
            if (t.text.find("Tap a vehicle") == 0) {
                ++hints;
                EXPECT_GE(t.top, top_bar_height) << "under the top bar";
                EXPECT_GE(t.left, 0);
                EXPECT_LE(t.right, 1600);
            }
            if (t.text == "your vehicle") {
                ++tags;
                EXPECT_LT(std::abs(t.centre_x() - own.x), 200) << "under the own vehicle";
                EXPECT_GT(t.top, own.y);
                EXPECT_GE(t.left, 0) << "whole inside the view";
            }
        }
        EXPECT_EQ(hints, 1);
        EXPECT_EQ(tags, 1) << "only the own vehicle is named";
    }
}

TEST(VehicleSearch, TakingAVehicleSetsTheSquadsVehicleAndEndsTheDaysSearch) {
    struct Case {
        bool own;
        double type, model;
        double gun_kit, engine;
    };
    for (const Case c : {Case{true, 1, 1, 0, 2}, Case{false, 1, 9, 0, 0}, Case{false, 2, 6, 4, 0},
                         Case{false, 2, 3, 2, 0}, Case{false, 2, 1, 1, 0}}) {
        Search search;
        ob_sistem& s = sistem(search.w());
        ob_osn_pskCar* pick = nullptr;
        for (ob_osn_pskCar& v : search.w().each<ob_osn_pskCar>()) {
            if ((v.blok_car == 1) != c.own) continue;
            pick = &v;
            break;
        }
        ASSERT_NE(pick, nullptr);
        if (!c.own) {
            pick->v.tip_car = c.type;
            pick->v.n_car = c.model;
        }
        pick->take();
        search.run("wait 2");
        EXPECT_EQ(s.tip_car.value, c.type);
        EXPECT_EQ(s.n_car, c.model);
        EXPECT_EQ(s.apg_A[5], c.gun_kit) << c.model;
        EXPECT_EQ(s.apg_A[1], c.engine) << "only the own vehicle keeps its upgrades";
        EXPECT_EQ(s.psktrn, 0);
        EXPECT_EQ(search.w().scene().name, "rm_map_Osn");
    }
}

TEST(VehicleSearch, EveryLocationTypeHasItsPairOfScenes) {
    for (double type = 1; type <= 10; ++type) {
        testing::RealGame g("vehicle-search-rooms");
        g.run("wait 300");
        sistem(g.w()).ob_tip_st = type;
        skr_poiscar_tpa(g.w());
        g.run("wait 2");
        const std::string room = g.w().scene().name;
        EXPECT_TRUE(room.starts_with("rm_pscr_")) << type << ": " << room;
        EXPECT_GE(g.w().count<ob_osn_pskCar>(), 3) << room;
    }
}

TEST(VehicleSearch, EveryVehicleStandsOutOfTheNightStreetByALightRim) {
    // The black car once stood on the dark houses behind it with only its dark outline to show
    // it. Every vehicle, of either type, is drawn over a light copy of its own outline, turned
    // as it is turned, which stands out of the street's haze and of the darkest paint.
    Search search;
    const engine::Color haze = engine::Color::hex(0x303847), darkest_paint = engine::Color::hex(0x2d333a);
    int vehicles = 0;
    for (ob_osn_pskCar& car : search.w().each<ob_osn_pskCar>()) {
        for (const double type : {1.0, 2.0}) {
            car.v.tip_car = type;
            car.v.ris_car = type == 2 ? sheets::r_car_armoured : sheets::r_car_light;
            const engine::DrawList list = testing::drawn(car);
            const engine::SpriteRequest* rim = nullptr;
            const engine::SpriteRequest* body = nullptr;
            for (const engine::DrawRequest& q : list.requests()) {
                if (q.kind != engine::DrawRequest::Kind::sprite) continue;
                if (q.sprite.sheet == (type == 2 ? sheets::r_car_armoured_rim : sheets::r_car_light_rim) && !body)
                    rim = &q.sprite;
                if (q.sprite.sheet == car.v.ris_car) body = &q.sprite;
            }
            ASSERT_NE(body, nullptr);
            ASSERT_NE(rim, nullptr) << "a vehicle of type " << type << " without its rim under it";
            EXPECT_EQ(rim->frame, body->frame);
            EXPECT_EQ(rim->scale_x, body->scale_x) << "the rim turns with the vehicle";
            EXPECT_EQ(rim->x, body->x);
            EXPECT_EQ(rim->y, body->y);
            const auto over = [&](engine::Color under) {
                const auto mix = [&](std::uint8_t top, std::uint8_t bottom) {
                    return static_cast<std::uint8_t>(std::lround(top * rim->alpha + bottom * (1 - rim->alpha)));
                };
                return engine::Color{mix(rim->tint.r, under.r), mix(rim->tint.g, under.g), mix(rim->tint.b, under.b)};
            };
            EXPECT_GE(testing::contrast(over(haze), haze), 3) << "the rim reads on the houses behind";
            EXPECT_GE(testing::contrast(over(haze), darkest_paint), 3) << "and beside the darkest paint";
            ++vehicles;
        }
    }
    EXPECT_GE(vehicles, 6);
}

}  // namespace
}  // namespace holdout

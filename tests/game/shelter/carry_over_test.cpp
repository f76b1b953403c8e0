// Generator fuel, stove fuel and a running research outlive the location: a stop request
// hands them to the carry-over timers, and the next camp's buildings take them up.

#include <gtest/gtest.h>

#include "game/shelter/building_room.h"
#include "game/shelter/stove.h"
#include "game/shelter/unique_buildings.h"

namespace holdout {
namespace {

using testing::BuildingRoom;

TEST(Generator, RunsDryThenOneFuelOrderRelightsTheShelter) {
    BuildingRoom room;
    str_energ& generator = room.finished<str_energ>();
    room.frames(1);
    EXPECT_EQ(generator.nnauki, num(GeneratorState::running));
    EXPECT_EQ(room.light->kntr_svet, LightState::fading_to_lit);
    room.frames(298);  // the free 300 frames, less the step that started it
    EXPECT_EQ(generator.nnauki, num(GeneratorState::running));
    room.frames(1);
    EXPECT_EQ(generator.nnauki, num(GeneratorState::off));
    room.frames(110);
    EXPECT_EQ(room.light->svet_a, 100);

    // A fuel order, as the orders panel writes it.
    generator.max_lstr += 900;
    generator.nnauki = num(GeneratorState::starting);
    room.frames(110);
    EXPECT_EQ(room.light->svet_a, 0);
    EXPECT_GT(generator.max_lstr, 0);
}

TEST(Generator, SpreadsALargeOrderIntoMinutesOneAStep) {
    BuildingRoom room;
    str_energ& generator = room.finished<str_energ>();
    room.frames(2);
    generator.vrem_b = 0;
    generator.max_lstr = 1000 + 9000;
    room.frames(5);
    EXPECT_EQ(generator.vrem_b, 5);
    EXPECT_EQ(generator.max_lstr, 995);
}

TEST(CarryOver, GeneratorFuelGoesToTheNextCampsGenerator) {
    BuildingRoom room;
    str_energ& generator = room.finished<str_energ>();
    room.frames(2);
    generator.vrem_b = 3;
    generator.max_lstr = 700.5;
    generator.maps_exit = 1;  // the end of the location
    room.frames(1);
    EXPECT_EQ(room.s->sstr_genr_tmB, 3);
    EXPECT_EQ(room.s->sstr_genr_tmA, 700);  // 700.5 less this step's frame, rounded up
    EXPECT_EQ(generator.nnauki, 0);
    EXPECT_EQ(generator.maps_exit, 0);

    // The next camp's generator starts with it; a short remainder is raised to 300 frames.
    BuildingRoom next;
    next.s->sstr_genr_tmB = 10;
    next.s->sstr_genr_tmA = 100;
    str_energ& fresh = next.finished<str_energ>();
    next.frames(1);
    EXPECT_EQ(fresh.vrem_b, 10);
    EXPECT_EQ(fresh.max_lstr, 299);  // raised to 300, then one frame burnt
    EXPECT_EQ(next.s->sstr_genr_tmB, 0);
    EXPECT_EQ(next.s->sstr_genr_tmA, 0);
}

TEST(CarryOver, StovesPoolTheirFuelAndTheFirstStoveTakesItAll) {
    BuildingRoom room;
    str_pechk* stoves[] = {&room.finished<str_pechk>(100), &room.finished<str_pechk>(300),
                           &room.finished<str_pechk>(500)};
    room.frames(1);
    const double minutes[] = {2, 3, 0};
    for (int i = 0; i < 3; ++i) {
        stoves[i]->vrem_b = minutes[i];
        stoves[i]->max_lstr = 100;
        stoves[i]->nnauki = 1;
    }
    room.frames(1);
    for (str_pechk* stove : stoves) stove->maps_exit = 1;
    room.frames(1);
    EXPECT_EQ(room.s->sstr_pech_tmB, 5);
    EXPECT_EQ(room.s->sstr_pech_tmA, 3 * 98);  // the cold shelter made each burn two frames
    EXPECT_EQ(room.battle->pech[1].get(), stoves[0]);
    EXPECT_EQ(room.battle->pech[3].get(), stoves[2]);

    BuildingRoom next;
    next.s->sstr_pech_tmB = 5000;  // more than a stove takes
    next.s->sstr_pech_tmA = 300;
    str_pechk& first = next.finished<str_pechk>(100);
    str_pechk& second = next.finished<str_pechk>(300);
    next.frames(1);
    EXPECT_EQ(first.vrem_b, str_pechk::pool_cap);
    EXPECT_EQ(first.nnauki, 1);
    EXPECT_EQ(second.nnauki, 0);
    EXPECT_EQ(next.s->sstr_pech_tmB, 0);
}

TEST(CarryOver, ARunningResearchResumesAtTheNextCommandCentre) {
    BuildingRoom room;
    str_komand& command = room.finished<str_komand>();
    room.frames(1);
    command.nnauki = num(ResearchBranch::defence);
    command.knop_kntr = 4;  // wooden walls
    command.vrem_b = 1;
    command.max_lstr = 40;
    command.maps_exit = 1;
    room.frames(1);
    EXPECT_EQ(room.s->sstr_nnauki, ResearchBranch::defence);
    EXPECT_EQ(room.s->sstr_knop_kntr, 4);
    EXPECT_EQ(room.s->sstr_komd_tmB, 1);
    EXPECT_EQ(room.s->sstr_komd_tmA, 38);
    EXPECT_EQ(command.nnauki, 0);

    BuildingRoom next;
    next.s->sstr_nnauki = room.s->sstr_nnauki;
    next.s->sstr_knop_kntr = 4;
    next.s->sstr_komd_tmB = 1;
    next.s->sstr_komd_tmA = 38;
    str_komand& fresh = next.finished<str_komand>();
    next.frames(1);
    EXPECT_EQ(fresh.nnauki, num(ResearchBranch::defence));
    EXPECT_EQ(next.s->sstr_komd_tmB, 0);
    // In the dark the run stands still; lit, it runs 2 frames a step to its end.
    next.light->svet_a = 50;
    const double left = fresh.time_left();
    next.frames(10);
    EXPECT_EQ(fresh.time_left(), left);
    next.light->svet_a = 0;
    next.frames(919);
    EXPECT_EQ(next.s->zsr_dryk, 1);
    EXPECT_EQ(fresh.nnauki, 0);
}

}  // namespace
}  // namespace holdout

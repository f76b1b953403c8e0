#include "game/soldiers/call_signs.h"

#include <gtest/gtest.h>

namespace holdout {
namespace {

// One form of each call-sign serves every language, whatever the story texts call the leader.
TEST(CallSigns, EachSquadHasItsOwnEightAndStrayNumbersFallBack) {
    struct Case {
        double squad, n;
        std::string_view name;
    };
    const Case cases[] = {
        {1, 1, "Toni"},        {1, 8, "Immortal"},   {2, 2, "NightWolf"}, {3, 5, "Killer"},
        {4, 8, "AngryFarmer"}, {5, 7, "Breadmaker"}, {0, 3, "Lucky"},     {6, 3, "Lucky"},
        {2.5, 1, "Toni"},      {2, 0, ""},           {2, 9, ""},          {2, 1, "Sonya"},
    };
    for (const Case& c : cases) EXPECT_EQ(call_sign(c.squad, c.n), c.name) << c.squad << " " << c.n;
    EXPECT_EQ(skr_name_unit(4)[0], "Sid");
    EXPECT_EQ(skr_name_unit(-1)[7], "Immortal");
}

}  // namespace
}  // namespace holdout

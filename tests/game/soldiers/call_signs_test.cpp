#include "game/soldiers/call_signs.h"

#include <gtest/gtest.h>

namespace holdout {
namespace {

TEST(CallSigns, EachSquadHasItsOwnEightAndStrayNumbersFallBack) {
    struct Case {
        double squad, n;
        std::string_view name;
    };
    const Case cases[] = {
        {1, 1, "Toni"},        {1, 8, "Immortal"},   {2, 2, "NightWolf"}, {3, 5, "Killer"},
        {4, 8, "AngryFarmer"}, {5, 7, "Breadmaker"}, {0, 3, "Lucky"},     {6, 3, "Lucky"},
        {2.5, 1, "Toni"},      {2, 0, ""},           {2, 9, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(call_sign(c.squad, c.n), c.name) << c.squad << " " << c.n;
    EXPECT_EQ(skr_name_unit(4)[0], "Sid");
    EXPECT_EQ(skr_name_unit(-1)[7], "Immortal");
}

TEST(CallSigns, TheLeadersGoByTheirStoryNamesAndOnlyTheyChangeInRussian) {
    constexpr double russian = 1, german = 2;
    struct Case {
        double squad, n, language;
        std::string_view name;
    };
    // SONIA leads squad 2 in the story; in Russian the leaders are written as the texts write
    // them (Тони, Соня, ...), the nicknames stay as they are.
    const Case cases[] = {
        {2, 1, 0, "Sonia"},         {2, 1, german, "Sonia"}, {1, 1, russian, "Тони"},
        {2, 1, russian, "Соня"},    {5, 1, russian, "Леон"}, {9, 1, russian, "Тони"},
        {1, 2, russian, "Crusher"}, {3, 8, russian, "Zero"}, {1, 0, russian, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(call_sign(c.squad, c.n, c.language), c.name) << c.squad << " " << c.n << " " << c.language;
}

}  // namespace
}  // namespace holdout

/*
 * Holds the starting values of every goal in every story chapter as constant data, with one lookup
 * that hands out a chapter's block. The chapter map copies a block into its own state on entry and
 * changes only that copy, so aggression growth and won goals never reach these tables. Rows are
 * found by position alone: the block's place gives the chapter and the row's place gives the goal,
 * so reordering either would move values to another goal. Each row keeps its briefing step even
 * when its status is 0.
 */
#include "game/missions/chapter_tables.h"

namespace holdout {

namespace {

// Plain doubles with the numbers of `GoalStatus`, because the slot fields are doubles and a scoped
// enum does not convert to them by itself. Rows that are not in play have a literal 0 as status.
// These values must be changed together with the enum.
constexpr double open = 1, closed = 2;
// The numbers repeat those of `Briefer` and fill the seventh column. `none` is used there only; a
// missing icon is written as a literal 0 in the column before it.
constexpr double none = 0, sonia = 2, alice = 7, claire = 8, hank = 10;

// Goals with no icon have no marker picture; they still grow and, where open, can be won.
// Columns: status, aggression %, growth a day, monster level, briefing, icon, briefer, work s.
constexpr std::array<ChapterGoals, chapter_count> tables{{
    {{
        {open, 350, 10, 1, 2011, 8, none, 360},
        {open, 100, 10, 1, 2012, 9, alice, 40},
        {open, 550, 25, 2, 2013, 5, sonia, 240},
        {open, 100, 10, 1, 2014, 0, none, 0},
        {open, 100, 10, 1, 2015, 0, none, 0},
        {open, 100, 10, 1, 2016, 0, none, 0},
        {open, 100, 10, 1, 2017, 0, none, 0},
        {open, 100, 10, 1, 2018, 0, none, 0},
        {open, 100, 10, 1, 2019, 0, none, 0},
    }},
    {{
        {open, 50, 50, 3, 2021, 4, alice, 320},
        {open, 100, 100, 2, 2022, 4, alice, 320},
        {open, 200, 150, 1, 2023, 4, alice, 320},
        {open, 100, 100, 2, 2024, 4, alice, 320},
        {open, 50, 50, 3, 2025, 4, alice, 320},
        {open, 0, 0, 0, 2026, 0, none, 0},
        {open, 0, 0, 0, 2027, 0, none, 0},
        {open, 0, 0, 0, 2028, 0, none, 0},
        {open, 0, 0, 0, 2029, 0, none, 0},
    }},
    {{
        {open, 500, 250, 2, 2031, 12, alice, 360},
        {closed, 400, 150, 3, 2032, 2, alice, 360},
        {closed, 1200, 600, 3, 2033, 3, alice, 165},
        {closed, 250, 150, 5, 2034, 9, alice, 60},
        {closed, 0, 0, 0, 2035, 0, none, 0},
        {0, 0, 0, 0, 2036, 0, none, 0},
        {0, 0, 0, 0, 2037, 0, none, 0},
        {0, 0, 0, 0, 2038, 0, none, 0},
        {0, 0, 0, 0, 2039, 0, none, 0},
    }},
    {{
        {closed, 200, 100, 3, 2041, 2, alice, 360},
        {closed, 200, 100, 4, 2042, 2, alice, 360},
        {open, 500, 100, 4, 2043, 10, none, 800},
        {closed, 400, 300, 5, 2044, 12, alice, 60},
        {closed, 400, 300, 5, 2045, 12, alice, 360},
        {closed, 400, 300, 5, 2046, 12, alice, 180},
        {closed, 400, 300, 5, 2047, 12, alice, 600},
        {closed, 300, 300, 6, 2048, 13, alice, 360},
        {0, 0, 0, 0, 2049, 0, none, 0},
    }},
    {{
        {closed, 500, 100, 5, 2051, 15, alice, 190},
        {closed, 250, 100, 4, 2052, 2, none, 360},
        {open, 250, 100, 3, 2053, 2, alice, 360},
        {closed, 200, 100, 4, 2054, 15, alice, 360},
        {closed, 200, 100, 5, 2055, 2, none, 320},
        {closed, 500, 100, 5, 2056, 15, alice, 360},
        {closed, 300, 100, 6, 2057, 12, alice, 180},
        {closed, 300, 100, 5, 2058, 15, alice, 360},
        {closed, 300, 100, 6, 2059, 13, none, 360},
    }},
    {{
        {open, 600, 100, 4, 2061, 2, alice, 520},
        {open, 500, 100, 4, 2062, 10, none, 170},
        {closed, 600, 100, 3, 2063, 15, hank, 360},
        {closed, 800, 250, 5, 2064, 18, hank, 380},
        {closed, 600, 250, 6, 2065, 17, alice, 460},
        {closed, 500, 150, 6, 2066, 15, alice, 550},
        {closed, 300, 400, 7, 2067, 12, hank, 320},
        {closed, 300, 150, 7, 2068, 2, alice, 360},
        {closed, 800, 500, 8, 2069, 3, hank, 70},
    }},
    {{
        {open, 1000, 1000, 6, 2071, 9, claire, 150},
        {open, 300, 1000, 7, 2072, 19, claire, 500},
        {closed, 400, 1000, 7, 2073, 19, claire, 360},
        {closed, 500, 1000, 7, 2074, 19, claire, 360},
        {open, 100, 1000, 8, 2075, 18, claire, 480},
        {closed, 250, 1000, 8, 2076, 18, claire, 360},
        {closed, 300, 1000, 8, 2077, 2, claire, 420},
        {closed, 250, 1000, 8, 2078, 12, claire, 140},
        {closed, 250, 1000, 8, 2079, 3, claire, 100},
    }},
    {{
        {open, 100, 200, 8, 2081, 2, alice, 280},
        {open, 100, 200, 8, 2082, 2, alice, 280},
        {open, 1500, 500, 9, 2083, 12, alice, 360},
        {closed, 2000, 500, 9, 2084, 12, alice, 180},
        {closed, 2500, 500, 9, 2085, 12, alice, 620},
        {closed, 3250, 500, 9, 2086, 12, alice, 900},
        {0, 0, 0, 0, 2087, 0, none, 0},
        {0, 0, 0, 0, 2088, 0, none, 0},
        {0, 0, 0, 0, 2089, 0, none, 0},
    }},
    {{
        {open, 750, 750, 9, 2091, 12, alice, 360},
        {open, 750, 750, 9, 2092, 20, alice, 800},
        {closed, 750, 750, 10, 2093, 21, alice, 300},
        {0, 0, 10, 0, 2094, 0, none, 0},
        {0, 0, 10, 0, 2095, 0, none, 0},
        {0, 0, 10, 0, 2096, 0, none, 0},
        {0, 0, 10, 0, 2097, 0, none, 0},
        {0, 0, 10, 0, 2098, 0, none, 0},
        {0, 0, 10, 0, 2099, 0, none, 0},
    }},
    {{
        {open, 750, 250, 9, 2191, 12, alice, 600},
        {open, 750, 250, 9, 2192, 12, hank, 800},
        {closed, 500, 500, 10, 2193, 22, none, 300},
        {closed, 500, 500, 10, 2194, 23, alice, 160},
        {closed, 500, 500, 10, 2195, 24, none, 700},
        {closed, 500, 500, 10, 2196, 25, hank, 160},
        {0, 0, 0, 0, 2197, 0, none, 0},
        {0, 0, 0, 0, 2198, 0, none, 0},
        {0, 0, 0, 0, 2199, 0, none, 0},
    }},
}};

}  // namespace

// Compares the chapter number as a double with each whole number from 1 to 10, so no unchecked
// value is ever turned into an index: 3 gives the block at index 2, while 0, 2.5 and 11 match
// nothing. The pointer refers to static data, so it stays valid for the whole run and the caller
// must not free it.
const ChapterGoals* chapter_goals(double chapter) {
    for (int c = 1; c <= chapter_count; ++c)
        if (chapter == c) return &tables[static_cast<std::size_t>(c - 1)];
    // Callers have to test for null. The chapter map's `load_table` then returns early and leaves
    // its goals as they were, which on a new map means the open statuses set in `create`.
    return nullptr;
}

}  // namespace holdout

// The baked body-part sheets of people and monsters fit the skeletons that draw them:
// every look is drawn, each part reaches the joint the next part hangs from, and boots
// stand on the foot line. Read from this build's atlas, as the game loads it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "baked_atlas.h"

namespace {

constexpr double pi = 3.14159265358979323846;

struct Offset {
    double x, y;
};

/// The skeleton's step of length `len` at `deg` degrees, counterclockwise, y down.
Offset polar(double len, double deg) {
    return {len * std::cos(deg * pi / 180), -len * std::sin(deg * pi / 180)};
}

class BakedSheets : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        holdout::testing::BakedAtlas& atlas = holdout::testing::baked_atlas();
        table_ = &atlas.table;
        pages_.clear();
        for (bake::Image& page : atlas.pages) pages_.push_back(&page);
    }

    const engine::SheetInfo& sheet(const std::string& name, int frames) {
        const engine::SheetInfo* s = table_->find(name);
        EXPECT_NE(s, nullptr) << name << " is not baked";
        static engine::SheetInfo missing;
        if (!s) return missing;
        EXPECT_EQ(s->frames, frames) << name;
        EXPECT_EQ(s->bake_scale, 2) << name << " turns, so it is baked at twice its size";
        EXPECT_EQ(s->atlas.size(), std::size_t(frames)) << name;
        return *s;
    }

    /// Alpha (0-255) of a sheet's frame at a point given from its origin, in room pixels.
    static int alpha_at(const engine::SheetInfo& s, int frame, Offset at) {
        const engine::AtlasFrame& a = s.atlas[std::size_t(frame)];
        // The atlas keeps only the part of the frame that shows, from (trim_x, trim_y).
        int x = int(std::floor((s.origin_x + at.x) * s.bake_scale)) - a.trim_x;
        int y = int(std::floor((s.origin_y + at.y) * s.bake_scale)) - a.trim_y;
        if (x < 0 || y < 0 || x >= a.w || y >= a.h) return 0;
        return int(pages_[a.page]->row(a.y + y)[a.x + x] >> 24);
    }

    /// How far below the origin the lowest drawn pixel of a frame lies, in room pixels.
    static double lowest(const engine::SheetInfo& s, int frame) {
        const engine::AtlasFrame& a = s.atlas[std::size_t(frame)];
        for (int y = a.h - 1; y >= 0; --y)
            for (int x = 0; x < a.w; ++x)
                if ((pages_[a.page]->row(a.y + y)[a.x + x] >> 24) > 128)
                    return (y + a.trim_y + 1) / s.bake_scale - s.origin_y;
        return -1000;
    }

    static bool drawn(const engine::SheetInfo& s, int frame) { return lowest(s, frame) > -1000; }

    /// True when a frame's drawing touches the edge of its cell, so part of it was cut off.
    static bool touches_edge(const engine::SheetInfo& s, int frame) {
        const engine::AtlasFrame& a = s.atlas[std::size_t(frame)];
        auto opaque = [&](int x, int y) { return (pages_[a.page]->row(a.y + y)[a.x + x] >> 24) > 32; };
        // Only the sides of the stored part that lie on the cell's own edges can be cut off.
        const int cell_w = int(std::lround(s.width * s.bake_scale)), cell_h = int(std::lround(s.height * s.bake_scale));
        const bool at_top = a.trim_y == 0, at_bottom = a.trim_y + a.h == cell_h;
        const bool at_left = a.trim_x == 0, at_right = a.trim_x + a.w == cell_w;
        for (int x = 0; x < a.w; ++x)
            if ((at_top && opaque(x, 0)) || (at_bottom && opaque(x, a.h - 1))) return true;
        for (int y = 0; y < a.h; ++y)
            if ((at_left && opaque(0, y)) || (at_right && opaque(a.w - 1, y))) return true;
        return false;
    }

    /// Mean chroma (the spread between the strongest and the weakest channel) of a frame's
    /// opaque pixels other than blood, and how many of them are the risen eye's sick light.
    struct Colours {
        double chroma = 0;
        int eye_light = 0;
    };
    static Colours colours(const engine::SheetInfo& s, int frame) {
        const engine::AtlasFrame& a = s.atlas[std::size_t(frame)];
        Colours out;
        int n = 0;
        for (int y = 0; y < a.h; ++y)
            for (int x = 0; x < a.w; ++x) {
                const std::uint32_t p = pages_[a.page]->row(a.y + y)[a.x + x];
                if ((p >> 24) < 250) continue;
                const int r = int(p >> 16 & 255), g = int(p >> 8 & 255), b = int(p & 255);
                if (g > 200 && r > 140 && b < 130) ++out.eye_light;
                if (r > 2 * g && r > 2 * b) continue;  // blood, which a wound brings
                out.chroma += std::max({r, g, b}) - std::min({r, g, b});
                ++n;
            }
        if (n > 0) out.chroma /= n;
        return out;
    }

    static engine::SheetTable* table_;
    static std::vector<bake::Image*> pages_;
};

engine::SheetTable* BakedSheets::table_ = nullptr;
std::vector<bake::Image*> BakedSheets::pages_;

// Where each people part must reach, from its own joint, facing right and unturned: the
// joint chain's offsets with every angle 0.
const std::map<std::string, std::vector<Offset>> people_reach = {
    {"telo", {{0, -36}, polar(32, 110), polar(30, 80), {-5, 2}, {2, 0}}},  // neck, shoulders, hip joints
    {"gol", {{1, -10}}},                                                   // the head itself
    {"prv", {polar(18, -105)}},                                            // near elbow
    {"prn", {polar(20, -80)}},                                             // the hand holding the item
    {"lrv", {polar(17, -80)}},                                             // far elbow
    {"lrn", {{3, 18}}},
    {"pnv", {polar(25, -95)}},  // near knee
    {"lnv", {polar(25, -90)}},  // far knee
    {"pnn", {{0, 27}}},
    {"lnn", {{0, 27}}},
};

TEST_F(BakedSheets, EveryPersonLookReachesEachJoint) {
    for (const char* set : {"r_bron_", "r_vst_"})
        for (const auto& [bone, points] : people_reach) {
            const auto& s = sheet(set + bone, 71);
            if (s.atlas.empty()) continue;
            for (int frame = 0; frame < 71; ++frame)
                for (const Offset& p : points)
                    EXPECT_GT(alpha_at(s, frame, p), 128)
                        << s.name << " frame " << frame << " leaves (" << p.x << ", " << p.y << ") bare";
        }
}

TEST_F(BakedSheets, BootsStandOnTheFootLine) {
    // The skeleton plants the lower foot 29 below the knee; a sole above it floats and one
    // below it sinks into the floor.
    for (const char* name :
         {"r_bron_pnn", "r_bron_lnn", "r_vst_pnn", "r_vst_lnn", "r_mn_pnn", "r_mn_lnn", "r_mn_ship_p", "r_mn_ship_l"}) {
        int frames = std::string(name).rfind("r_mn_", 0) == 0 ? 38 : 71;
        const auto& s = sheet(name, frames);
        if (s.atlas.empty()) continue;
        for (int frame = 0; frame < frames; ++frame) {
            double sole = lowest(s, frame);
            EXPECT_GE(sole, 28.5) << name << " frame " << frame;
            EXPECT_LE(sole, 30.5) << name << " frame " << frame;
        }
    }
}

// A few skins of the monster body table, chosen for their odd proportions:
// head offset and angle, shoulder angles, torso and upper arm.
struct SkinRow {
    int skin;
    double gol_a, gol_b, ruk_r, ruk_l, telo, ruka;
};
const SkinRow skin_rows[] = {
    {0, 7, -10, 10, 15, 32, 18},   {5, 11, -27, -5, 30, 37, 18},  {6, 8, -43, 0, 25, 35, 18},
    {14, 0, -12, 12, 18, 36, 18},  {17, 10, -15, 10, 10, 32, 22}, {24, 4, -15, 10, 20, 36, 20},
    {27, 11, -15, 16, 10, 36, 22}, {33, 4, -4, 16, 10, 36, 22},
};

TEST_F(BakedSheets, MonsterTorsosFitTheirSkinsProportions) {
    // A risen soldier of a look that has a row takes that row's proportions too.
    for (const char* name : {"r_mn_telo", "r_mn_telo_w", "r_vst_telo"}) {
        const auto& s = sheet(name, std::string(name) == "r_vst_telo" ? 71 : 38);
        if (s.atlas.empty()) continue;
        for (const SkinRow& r : skin_rows) {
            for (Offset p : {polar(r.telo + r.gol_a, 90 + r.gol_b), polar(r.telo, 90 + r.ruk_r),
                             polar(r.telo - 2, 90 - r.ruk_l), Offset{-5, 2}, Offset{2, 0}})
                EXPECT_GT(alpha_at(s, r.skin, p), 128)
                    << name << " skin " << r.skin << " leaves (" << p.x << ", " << p.y << ") bare";
        }
    }
    const auto& arm = sheet("r_mn_prv", 38);
    if (arm.atlas.empty()) return;
    for (const SkinRow& r : skin_rows)  // the elbow, 20 degrees back of straight down
        EXPECT_GT(alpha_at(arm, r.skin, polar(r.ruka - 1, -110)), 128) << "r_mn_prv skin " << r.skin;
}

TEST_F(BakedSheets, NoPartIsCutByItsCell) {
    for (const auto& info : table_->all()) {
        bool person = info.name.rfind("r_bron_", 0) == 0 || info.name.rfind("r_vst_", 0) == 0;
        if (!person && info.name.rfind("r_mn_", 0) != 0) continue;
        for (int frame = 0; frame < int(info.atlas.size()); ++frame)
            EXPECT_FALSE(touches_edge(info, frame)) << info.name << " frame " << frame;
    }
}

TEST_F(BakedSheets, EveryMonsterPartIsDrawnForEverySkin) {
    for (const char* bone : {"telo", "gol", "prv", "prn", "lrv", "lrn", "pnv", "pnn", "lnv", "lnn", "ship_p", "ship_l"})
        for (const char* suffix : {"", "_w"}) {
            std::string name = std::string("r_mn_") + bone + suffix;
            const auto& s = sheet(name, 38);
            if (s.atlas.empty()) continue;
            for (int skin = 0; skin < 38; ++skin) EXPECT_TRUE(drawn(s, skin)) << name << " skin " << skin;
        }
}

TEST_F(BakedSheets, ARisenSoldierWearsNoSquadColourAndShowsHisEyes) {
    // Beside the living squad a risen soldier must read as a monster: his outfit gone grey, so
    // its colour is well under the living one's, and a lit eye big enough to see at a glance.
    for (const char* bone : {"telo", "pnv", "lnv", "prv"}) {
        const auto& alive = sheet(std::string("r_bron_") + bone, 71);
        const auto& risen = sheet(std::string("r_vst_") + bone, 71);
        if (alive.atlas.empty() || risen.atlas.empty()) continue;
        for (int look = 0; look < 71; ++look) {
            const double living = colours(alive, look).chroma;
            if (living < 20) continue;  // a grey outfit has no colour to lose
            EXPECT_LE(colours(risen, look).chroma, 0.6 * living) << bone << " look " << look;
        }
    }
    const auto& head = sheet("r_vst_gol", 71);
    if (head.atlas.empty()) return;
    for (int look = 0; look < 71; ++look) EXPECT_GE(colours(head, look).eye_light, 30) << "look " << look;
}

}  // namespace

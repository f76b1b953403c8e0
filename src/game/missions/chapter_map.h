#pragma once
// The chapter map: the screen of the current story chapter, with a marker for each goal in
// play, an exit marker, a pin for each squad that can act today and a row of squad tokens.
// Its runner loads the chapter's goal table, starts the chapter fresh or reads its progress
// back, places the tokens, turns the day when no squad can act, applies a won goal and takes
// the map's taps.

#include <array>
#include <string_view>

#include "engine/instance.h"
#include "game/missions/chapter_tables.h"
#include "game/save/chapter_record.h"

namespace engine {
class World;
}

namespace holdout {

/// `load_miss`: how far the runner has come with loading this visit.
enum class ChapterLoad : int { loaded = 0, table = 1, fresh_or_continued = 2, copy_to_markers = 3 };

/// The chapter map runner (`ob_sis_Missing`), one placed in every chapter room.
class ob_sis_Missing : public engine::Object<ob_sis_Missing, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_sis_Missing";
    static constexpr double token_row_y = 825;
    static constexpr double tap_reach = 50;

    double load_miss = 1;                      ///< ChapterLoad
    double load_otrd = 1;                      ///< squad placed next, 1-5; 0 once all five were considered
    double load_day = 1;                       ///< 1 while this visit's day check is pending
    double xcord = 200;                        ///< x of the next squad token
    double ss_save_misng = 0;                  ///< 1: write the progress record at the next pass
    double ss_load_misng = 0;                  ///< 1: read the progress record at the next pass
    double ss_rym_rest = 0;                    ///< 1: rebuild the room once the saves are done
    double x_hl = 0, y_hl = 0, kont_klik = 0;  ///< last release of the touch, and whether one waits

    /// The saved part: statuses, aggressions, growths, levels, free heals, squad positions.
    ChapterProgress p;
    /// The rest of each goal comes from the table on every visit (index g - 1).
    std::array<double, goal_count> briff{}, znach{}, person{}, taimer_m{};

    void create() override;
    void step() override;
    void on_input(const engine::InputEvent& e) override;
    bool set_field(std::string_view name, double value) override;
    void hash_state(std::uint64_t& hash) const override;

    /// `skr_ld_misng_<n>`: the goal table of the story chapter into the nine goals.
    void load_table(double chapter);
    /// The whole goal g (1-9) as the markers receive it.
    GoalSlot slot(int g) const;

private:
    void rebuild_step();
    void copy_step();
    void table_step();
    void fresh_or_continued_step();
    void placement_step();
    void record_write_step();
    void record_read_step();
    void day_check_step();
    void win_step();

    void change_day();
    void apply_win();
    void end_chapter(const struct ChapterEnd& end);
    void start_fresh();
};

/// `skr_xcord`: the next place along the token row (200, 400, ... 1200, then it stays).
double skr_xcord(double xcord);

/// The squad switch's free heal on the chapter map: true when squad k is to be healed fully.
/// With no chapter map every switch heals; on one, only the squad's first switch of the
/// chapter does, and that uses the free heal up and asks for a record write.
bool take_free_heal(engine::World& world, double squad);

/// `skr_miss_exte`: to the chapter room of the resume code (1001-1010); any other code stays.
void skr_miss_exte(engine::World& world);

/// The chapter room of story chapter 1-10: "rm_osn_syget_01A" .. "rm_osn_syget_10A".
std::string_view chapter_room(int chapter);

}  // namespace holdout

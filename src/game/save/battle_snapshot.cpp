// The battle snapshot: the files that let a battle at a night location survive a relaunch,
// the one commit that holds them together, and the check that a snapshot is whole before
// the game resumes from it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/sistem.h"
#include "game/save/record.h"
#include "game/save/save.h"

namespace holdout {

void hold_snapshot(engine::Storage& st, ob_sistem& s) {
    if (s.boi_hold > 0) return;
    st.hold();
    s.boi_hold = 1;
}

void finish_snapshot(engine::Storage& st, ob_sistem& s) {
    if (s.boi_hold <= 0) return;
    st.release();
    s.boi_hold = 0;
}

void hand_over_waves(ob_sistem& s, double priz_gener, double N_volna) {
    s.priz_gener = priz_gener;
    s.KNVoln = N_volna;
}

void save_sist(engine::Storage& st, const ob_sistem& s) {
    save_record<ExtrasRecord>(st, snapshot_extras_file, s);
}
void load_sist(const engine::Storage& st, ob_sistem& s) {
    load_record<ExtrasRecord>(st, snapshot_extras_file, s);
}

void s_load_mpsDOP(const engine::Storage& st, ob_sistem& s) {
    load_record<CampaignRecord>(st, snapshot_campaign_file, s);
}
void s_load_rsDOP(const engine::Storage& st, ob_sistem& s) {
    load_record<ResourcesRecord>(st, snapshot_resources_file, s);
}
void s_load_nkaDOP(const engine::Storage& st, ob_sistem& s) {
    load_record<ResearchRecord>(st, snapshot_research_file, s);
}

void s_sold_boi(engine::Storage& st, double n, const ob_sistem& s) {
    const std::string file = soldier_battle_file(n);
    if (!file.empty()) save_record<SoldierBattleRecord>(st, file, s);
}

void write_snapshot_records(engine::Storage& st, const ob_sistem& s) {
    s_save_mps(st, snapshot_campaign_file, s);
    s_save_rs(st, snapshot_resources_file, s);
    s_save_nka(st, snapshot_research_file, s);
    s_save_otr(st, snapshot_squad_file, s);
    save_sist(st, s);
}

namespace {

/// How many values a snapshot file holds, or 0 when it is missing or a line of it is no
/// number: the game writes only numbers, so such a file is damaged and is no part of a
/// snapshot to resume from.
std::size_t sound_values(const engine::Storage& st, std::string_view file) {
    const std::optional<std::string> text = st.read(std::string(file));
    if (!text) return 0;
    std::size_t values = 0;
    std::string_view rest = *text;
    while (!rest.empty()) {
        const std::size_t nl = rest.find('\n');
        if (!engine::parse_number(rest.substr(0, nl))) return 0;
        ++values;
        rest = nl == std::string_view::npos ? std::string_view{} : rest.substr(nl + 1);
    }
    return values;
}

bool holds(const engine::Storage& st, std::string_view file, std::size_t length) {
    return sound_values(st, file) >= length;
}

}  // namespace

bool snapshot_whole(const engine::Storage& st) {
    const std::size_t extras = sound_values(st, snapshot_extras_file);
    // The 49 values of a snapshot written before the droid was kept are whole, and so are the
    // 54 of one written before the waiting prize cards were; a cut in the droid's five is not.
    const bool extras_whole = extras == ExtrasRecord::length_without_droid ||
                              extras == ExtrasRecord::length_without_prize || extras >= ExtrasRecord::length;
    if (!extras_whole) return false;
    // Likewise a resources file of the length before the ended day was kept.
    const std::size_t resources = sound_values(st, snapshot_resources_file);
    if (resources != ResourcesRecord::length_before_day_end && resources < ResourcesRecord::length) return false;
    if (!holds(st, snapshot_campaign_file, CampaignRecord::length) ||
        !holds(st, snapshot_research_file, ResearchRecord::length) ||
        !holds(st, snapshot_squad_file, SquadRecord::length) || !holds(st, generator_file, GeneratorRecord::length) ||
        !holds(st, registry_file, RegistryRecord::length))
        return false;
    // And a soldier file of the length before his needs cycle was kept.
    for (int n = 1; n <= 8; ++n) {
        const std::size_t soldier = sound_values(st, soldier_battle_file(n));
        if (soldier != SoldierBattleRecord::length_without_needs && soldier < SoldierBattleRecord::length) return false;
    }
    return true;
}

bool read_snapshot_records(engine::Storage& st, ob_sistem& s) {
    if (!snapshot_whole(st)) {
        s.akt_battle = BattleResume::none;
        s_save_sist(st, s);
        return false;
    }
    s.akt_battle = BattleResume::restored;
    s_load_mpsDOP(st, s);
    s_load_rsDOP(st, s);
    s_load_nkaDOP(st, s);
    s_load_otr(st, snapshot_squad_file, s);
    load_sist(st, s);
    if (s.sozd_droid == DroidRecord::recorded) s.sozd_droid = DroidRecord::recreate;
    // Piles cleared before the snapshot are 0 in its slots; the map point must learn that at
    // the next visit, or they would come back while their loot is kept.
    s.izm_skf = 1;
    return true;
}

}  // namespace holdout

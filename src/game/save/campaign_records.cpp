// The writers and readers of the global state's campaign records, and the small records of
// the tutorial, the chapter map and the world map's regions.

#include <cstddef>

#include "game/core/sistem.h"
#include "game/save/record.h"
#include "game/save/save.h"

namespace holdout {

namespace {

constexpr std::string_view settings_file = "sts.vrk";
constexpr std::string_view resources_file = "rsa.vrk";
constexpr std::string_view resources_copy_b = "rsab.vrk";
constexpr std::string_view resources_copy_c = "rsac.vrk";
constexpr std::string_view research_file = "nka.vrk";
constexpr std::string_view campaign_file = "mps.vrk";
constexpr std::string_view stage_file = "trnng.vrk";

}  // namespace

void s_save_sist(engine::Storage& st, const ob_sistem& s) {
    save_record<SettingsRecord>(st, settings_file, s);
}
void s_load_sist(const engine::Storage& st, ob_sistem& s) {
    load_record<SettingsRecord>(st, settings_file, s);
}
void s_load_sist(const engine::Storage& st, SettingsFields& s) {
    load_record<SettingsRecord>(st, settings_file, s);
}

void s_save_rs(engine::Storage& st, std::string_view file, const ob_sistem& s) {
    save_record<ResourcesRecord>(st, file, s);
}
void s_load_rs(const engine::Storage& st, ob_sistem& s) {
    // Every campaign save writes the record twice more beside "rsa.vrk": a file cut short or
    // lost is read from the first whole copy instead of emptying the stock.
    for (std::string_view file : {resources_file, resources_copy_b, resources_copy_c}) {
        if (stored_values(st, file) >= static_cast<std::size_t>(ResourcesRecord::length_before_day_end)) {
            load_record<ResourcesRecord>(st, file, s);
            return;
        }
    }
    load_record<ResourcesRecord>(st, resources_file, s);
}

void s_save_nka(engine::Storage& st, std::string_view file, const ob_sistem& s) {
    save_record<ResearchRecord>(st, file, s);
}
void s_load_nka(const engine::Storage& st, ob_sistem& s) {
    load_record<ResearchRecord>(st, research_file, s);
}

void s_save_mps(engine::Storage& st, std::string_view file, const ob_sistem& s) {
    save_record<CampaignRecord>(st, file, s);
}
void s_load_mps(const engine::Storage& st, ob_sistem& s) {
    load_record<CampaignRecord>(st, campaign_file, s);
}

void s_save_otr(engine::Storage& st, std::string_view file, const ob_sistem& s) {
    save_record<SquadRecord>(st, file, s);
}
void s_load_otr(const engine::Storage& st, std::string_view file, ob_sistem& s) {
    load_record<SquadRecord>(st, file, s);
}

void s_save_trng(engine::Storage& st, const ob_sistem& s) {
    save_record<StageRecord>(st, stage_file, s);
}
void s_load_trng(const engine::Storage& st, double& trng_1) {
    struct Stage {
        double& trng_1;
    } stage{trng_1};
    load_record<StageRecord>(st, stage_file, stage);
}

void write_fresh_regions(engine::Storage& st) {
    RegionSlots fresh;
    for (RegionSlot& slot : fresh.slot) slot.resyr = 100;  // hidden, untouched, full richness
    for (int k = 1; k <= region_files; ++k) s_save_map(st, region_file(k), fresh);
}

}  // namespace holdout

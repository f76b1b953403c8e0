#include "game/core/campaign_files.h"

#include <string>

#include "engine/storage.h"
#include "engine/world.h"
#include "game/core/sistem.h"

namespace holdout::campaign_files {

namespace {

constexpr const char* settings_file = "sts.vrk";
constexpr int region_files = 11;
constexpr int region_slots = 10;
constexpr double fresh_richness = 100;

/// The settings record's fields in their stored order.
template <class S, class F>
void each_setting(S& s, F&& f) {
    f(s.NGame.value);
    f(s.vers1);
    f(s.vers2);
    f(s.Lang.value);
    f(s.sound);
    f(s.music);
    f(s.grafk_a);
    f(s.grafk_b);
    f(s.grafk_c);
    f(s.grafk_d);
    f(s.svdop_b);
    f(s.svdop_c);
    f(s.svdop_d);
    f(s.prm_issl);
    f(s.prm_proz);
    f(s.prm_pois);
    f(s.prm_opit);
    f(s.map_battel);
    f(s.akt_battle.value);
}

/// Every file of the campaign, in the order the restart overwrites them.
std::vector<std::string> campaign_file_set() {
    std::vector<std::string> names = {"ldshkf.vrk", "kar.vrk", "mps.vrk"};
    for (int k = 1; k <= region_files; ++k) names.push_back("mps" + std::to_string(k) + ".vrk");
    names.insert(names.end(), {"msng.vrk", "nka.vrk"});
    for (int k = 1; k <= 5; ++k) names.push_back("otr" + std::to_string(k) + ".vrk");
    names.insert(names.end(), {"rsa.vrk", "rsab.vrk", "rsac.vrk", "sts.vrk", "trnng.vrk"});
    return names;
}

}  // namespace

void read_settings(ob_sistem& s) {
    engine::RecordReader in(s.world().storage().read(settings_file));
    each_setting(s, [&in](double& v) { v = in.next(); });
}

void write_settings(ob_sistem& s) {
    engine::RecordWriter out;
    each_setting(s, [&out](double v) { out.number(v); });
    s.world().storage().write(settings_file, out.str());
}

double stored_resume_code(engine::World& world) {
    engine::RecordReader in(world.storage().read(settings_file));
    return in.next();
}

// The campaign, squad, stage and snapshot records are the save files' to write; until their
// layouts are in, these keep what the global state holds and touch no file.
void read_campaign(ob_sistem&) {}
void read_squad(ob_sistem&, double) {}
void write_campaign(ob_sistem&) {}
void write_stage(ob_sistem&) {}
void write_snapshot(ob_sistem&) {}
void write_soldier_snapshot(ob_sistem&, int) {}
void read_snapshot(ob_sistem&) {}

void write_fresh_regions(engine::World& world) {
    engine::RecordWriter out;
    for (int k = 1; k <= region_slots; ++k) {
        for (double v : {0.0, 0.0, 0.0, 0.0, fresh_richness}) out.number(v);
    }
    for (int f = 1; f <= region_files; ++f) world.storage().write("mps" + std::to_string(f) + ".vrk", out.str());
}

void wipe_campaign(engine::World& world) {
    engine::RecordWriter zero;
    zero.number(0);
    for (const std::string& name : campaign_file_set()) world.storage().write(name, zero.str());
}

}  // namespace holdout::campaign_files

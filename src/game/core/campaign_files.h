#pragma once
// What the global state's service pass and the start-up ask of the campaign's record files.
// The records themselves (their names, lengths and field orders) belong to the save files;
// this is the one place the core loop reaches them through.

namespace engine {
class World;
}

namespace holdout {

class ob_sistem;

namespace campaign_files {

/// The settings record ("sts.vrk"), read into and written from the global state.
void read_settings(ob_sistem& s);
void write_settings(ob_sistem& s);
/// The resume code stored in the settings record, 0 when no campaign is stored.
double stored_resume_code(engine::World& world);

/// The campaign, resources and research records, then the squad record of `N_otr`.
void read_campaign(ob_sistem& s);
/// The squad record of squad k (1-5); any other number reads nothing.
void read_squad(ob_sistem& s, double k);
/// The campaign, resources (and its two copies), research and current squad records.
void write_campaign(ob_sistem& s);
/// The tutorial stage ("trnng.vrk").
void write_stage(ob_sistem& s);
/// The eleven region files of a new game: every point hidden, nothing left behind, rich.
void write_fresh_regions(engine::World& world);

/// The battle snapshot's campaign, resources, research, squad and location extras files.
void write_snapshot(ob_sistem& s);
/// Soldier n's staged record (`SB_` fields) into his snapshot file.
void write_soldier_snapshot(ob_sistem& s, int n);
/// The snapshot's campaign, resources, research, squad and location extras files.
void read_snapshot(ob_sistem& s);

/// The restart: a single 0 into every campaign file, so that each reads as zeros.
void wipe_campaign(engine::World& world);

}  // namespace campaign_files
}  // namespace holdout

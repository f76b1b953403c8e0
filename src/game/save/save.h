#pragma once
// The save files: every record's writer and reader under its established name, the campaign
// file set and its whole loads and saves, and the battle snapshot.
//
// Files are staged in the save folder (`world().storage()`) and committed together at the end
// of the frame, so a save never leaves a file half written. A reader assigns every field of its
// record: a missing file, a short one, a word, NaN or infinity all read as 0.

#include <array>
#include <string>
#include <string_view>

#include "engine/storage.h"
#include "game/save/campaign_records.h"
#include "game/save/chapter_record.h"
#include "game/save/generator_record.h"
#include "game/save/record.h"
#include "game/save/region_record.h"
#include "game/save/registry_record.h"
#include "game/save/snapshot_records.h"
#include "game/save/squad_record.h"

namespace holdout {

class ob_sistem;

inline constexpr std::string_view chapter_file = "msng.vrk";
inline constexpr std::string_view generator_file = "gener.btl";
inline constexpr std::string_view registry_file = "loadstr.btl";

/// Keeps the save folder's commit open until `finish_snapshot`; a second call adds nothing.
void hold_snapshot(engine::Storage& st, ob_sistem& s);
/// Lets the held commit go; also run when the global state is removed, so a game restart in
/// the middle of a snapshot never keeps the folder closed.
void finish_snapshot(engine::Storage& st, ob_sistem& s);
/// What the wave generator's file gives the global state: the prize level and the waves fought.
void hand_over_waves(ob_sistem& s, double priz_gener, double N_volna);

// --- the campaign records of the global state -----------------------------------------------

/// `s_save_sist`: writes the settings record to "sts.vrk".
void s_save_sist(engine::Storage& st, const ob_sistem& s);
/// `s_load_sist`: reads "sts.vrk" into the global state's settings.
void s_load_sist(const engine::Storage& st, ob_sistem& s);
/// The start object's reading of "sts.vrk" into fields of its own.
void s_load_sist(const engine::Storage& st, SettingsFields& s);

/// `s_save_rs`: writes the resources record to `file` ("rsa.vrk", "rsab.vrk", "rsac.vrk", "rsa.btl").
void s_save_rs(engine::Storage& st, std::string_view file, const ob_sistem& s);
/// `s_load_rs`: reads "rsa.vrk", or the first whole one of its two copies when it is cut short
/// or missing.
void s_load_rs(const engine::Storage& st, ob_sistem& s);

/// `s_save_nka`: writes the research record to `file` ("nka.vrk", "nka.btl").
void s_save_nka(engine::Storage& st, std::string_view file, const ob_sistem& s);
/// `s_load_nka`: reads "nka.vrk".
void s_load_nka(const engine::Storage& st, ob_sistem& s);

/// `s_save_mps`: writes the campaign record to `file` ("mps.vrk", "mps.btl").
void s_save_mps(engine::Storage& st, std::string_view file, const ob_sistem& s);
/// `s_load_mps`: reads "mps.vrk".
void s_load_mps(const engine::Storage& st, ob_sistem& s);

/// `s_save_otr`: writes a squad record to `file` ("otr1.vrk" .. "otr5.vrk", "otr.btl"), from
/// the global state or from a new squad's defaults.
void s_save_otr(engine::Storage& st, std::string_view file, const ob_sistem& s);
template <class Squad>  // a new squad's defaults: SquadFields or fields of those names
void s_save_otr(engine::Storage& st, std::string_view file, const Squad& s) {
    save_record<SquadRecord>(st, file, s);
}
/// `s_load_otr`: reads a squad record from `file` into the soldier slot and vehicle records.
void s_load_otr(const engine::Storage& st, std::string_view file, ob_sistem& s);
template <class Squad>
void s_load_otr(const engine::Storage& st, std::string_view file, Squad& s) {
    load_record<SquadRecord>(st, file, s);
}

/// `s_save_trng`: writes the global state's `trng_1` to "trnng.vrk".
void s_save_trng(engine::Storage& st, const ob_sistem& s);
/// `s_load_trng`: reads "trnng.vrk" into a tutorial controller's own stage.
void s_load_trng(const engine::Storage& st, double& trng_1);

// --- records of other objects ---------------------------------------------------------------

/// `s_save_map`: writes ten region slots to region file `file` ("mps1.vrk" .. "mps11.vrk").
/// The carrier holds RegionSlots, or a `slot` array of that shape.
template <class Carrier>
void s_save_map(engine::Storage& st, std::string_view file, const Carrier& s) {
    save_record<RegionRecord>(st, file, s);
}
/// `s_load_map`: reads a region file into ten region slots. The game always writes all fifty
/// values, so a file with fewer was cut by damage: every slot of it reads as 0 (its points not
/// opened, nothing left to find), rather than its first points taking what survived, the last
/// of it perhaps a number cut in two.
template <class Carrier>
void s_load_map(const engine::Storage& st, std::string_view file, Carrier& s) {
    if (load_record<RegionRecord>(st, file, s) >= RegionRecord::length) return;
    engine::RecordReader nothing{std::nullopt};
    read_fields<RegionRecord>(s, nothing);
}
/// The new game's region files: all eleven with ten slots of (0, 0, 0, 0, 100).
void write_fresh_regions(engine::Storage& st);

/// `skr_save_msng`: writes the chapter map's progress to "msng.vrk".
template <class Controller>  // ChapterProgress or fields of those names
void skr_save_msng(engine::Storage& st, const Controller& s) {
    save_record<ChapterRecord>(st, chapter_file, s);
}
/// The chapter-map controller's reading of "msng.vrk".
template <class Controller>
void skr_load_msng(const engine::Storage& st, Controller& s) {
    load_record<ChapterRecord>(st, chapter_file, s);
}

// --- the campaign file set ------------------------------------------------------------------

/// The 26 campaign files, settings first, the debris piles of all map points last.
const std::array<std::string_view, 26>& campaign_files();

/// The load request: settings, then campaign, resources and research, then the squad that the
/// campaign record names. A stored snapshot mark (777) becomes a resume request (1) only when
/// the snapshot is whole; otherwise the mark is dropped, the settings are saved again and the
/// campaign goes on as last saved.
void load_campaign(engine::Storage& st, ob_sistem& s);
/// The campaign save: the current vehicle into its squad's roster pair, then "mps.vrk", the
/// three resources files, "nka.vrk" and the current squad's file.
void save_campaign(engine::Storage& st, ob_sistem& s);
/// "mps.vrk" holds a whole campaign record: a campaign is stored, whatever the settings record
/// says. A first launch has none, and the restart dialogue's wipe leaves none.
bool campaign_stored(const engine::Storage& st);
/// "sts.vrk" holds a whole settings record.
bool settings_whole(const engine::Storage& st);
/// Reads squad k's file into the soldier slot and vehicle records; false (nothing read) when k
/// names no squad.
bool load_squad(const engine::Storage& st, double k, ob_sistem& s);
/// The restart dialogue's wipe: a single 0 in each of the 26 campaign files.
void blank_campaign_files(engine::Storage& st);

// --- the battle snapshot --------------------------------------------------------------------
//
// The wave generator's write opens one commit of the save folder (`save_gener`); the service
// loop closes it after the last soldier file (`finish_snapshot`). Everything staged in between
// (the settings holding 777, the registry, the campaign and soldier files) lands together, so
// a kill in between leaves the old save whole.

inline constexpr std::string_view snapshot_campaign_file = "mps.btl";
inline constexpr std::string_view snapshot_resources_file = "rsa.btl";
inline constexpr std::string_view snapshot_research_file = "nka.btl";
inline constexpr std::string_view snapshot_squad_file = "otr.btl";
inline constexpr std::string_view snapshot_extras_file = "sdop.btl";

/// `save_gener`: opens the snapshot's commit and writes the wave generator to "gener.btl".
/// The generator asks for the snapshot (`save_boi` 2) in the same step; serving that request
/// ends the hold.
template <class Generator>  // GeneratorFields or fields of those names
void save_gener(engine::Storage& st, const Generator& g, ob_sistem& s) {
    hold_snapshot(st, s);
    save_record<GeneratorRecord>(st, generator_file, g);
}
/// `load_gener`: reads "gener.btl" into the generator, sets its full budgets from the saved
/// ones, and hands the prize level and the wave count to the global state.
template <class Generator>
void load_gener(const engine::Storage& st, Generator& g, ob_sistem& s) {
    load_record<GeneratorRecord>(st, generator_file, g);
    for (int k = 1; k <= 4; ++k) g.mx_res[k] = g.res_mn_slot[k];
    hand_over_waves(s, g.priz_gener, g.N_volna);
}

/// `save_str`: writes the structure registry to "loadstr.btl".
template <class Controller>  // the battle controller, or anything with `str[1..30]` slots
void save_str(engine::Storage& st, const Controller& r) {
    save_record<RegistryRecord>(st, registry_file, r);
}
/// `load_str`: reads "loadstr.btl" into the registry.
template <class Controller>
void load_str(const engine::Storage& st, Controller& r) {
    load_record<RegistryRecord>(st, registry_file, r);
}

/// `save_sist`: writes the location extras, the combat droid included, to "sdop.btl".
void save_sist(engine::Storage& st, const ob_sistem& s);
/// `load_sist`: reads "sdop.btl"; a file of 49 values has no droid, one of 54 no waiting cards.
void load_sist(const engine::Storage& st, ob_sistem& s);

/// `s_load_mpsDOP`, `s_load_rsDOP`, `s_load_nkaDOP`: the snapshot's campaign, resources and
/// research files, in the campaign readers' orders.
void s_load_mpsDOP(const engine::Storage& st, ob_sistem& s);
void s_load_rsDOP(const engine::Storage& st, ob_sistem& s);
void s_load_nkaDOP(const engine::Storage& st, ob_sistem& s);

/// `s_sold_boi`: writes the staged `SB_` fields to soldier n's battle file (n = 1-8).
void s_sold_boi(engine::Storage& st, double n, const ob_sistem& s);
/// `l_sold_boi`, its reading part: soldier n's battle file into the start marker's fields.
/// The marker then makes the unit from them. False when n is not 1-8.
template <class Marker>  // SoldierBattleFields or the start marker's `SB_` fields
bool l_sold_boi(const engine::Storage& st, double n, Marker& into) {
    const std::string file = soldier_battle_file(n);
    if (file.empty()) return false;
    load_record<SoldierBattleRecord>(st, file, into);
    return true;
}

/// The service loop's writing of a snapshot after it has gathered the defences and the
/// carry-over timers: "mps.btl", "rsa.btl", "nka.btl", "otr.btl", "sdop.btl". The soldier files
/// follow through `s_sold_boi`, then `finish_snapshot`.
void write_snapshot_records(engine::Storage& st, const ob_sistem& s);

/// Every file of the snapshot is there, holds its whole record ("sdop.btl" 49 or 54 values)
/// and nothing but numbers.
bool snapshot_whole(const engine::Storage& st);

/// The battle restore: with a whole snapshot, `akt_battle` 2, the snapshot's campaign,
/// resources, research, squad and extras files read over the campaign, and a recorded droid
/// marked for re-creation; true. With a missing, short or garbled file nothing is read, `akt_battle`
/// becomes 0 and the settings are written again; false.
bool read_snapshot_records(engine::Storage& st, ob_sistem& s);

// --- failures -------------------------------------------------------------------------------
//
// A commit that fails keeps the old save whole and leaves a sentence for the player in
// `world().storage().last_error()` until a later commit succeeds; the global state draws it
// as a notice (`save_notice.h`).

}  // namespace holdout

// The campaign file set as a whole: the load request, the campaign save, the squad files and
// the restart dialogue's wipe.

#include <array>
#include <cstddef>
#include <string_view>

#include "game/core/sistem.h"
#include "game/save/save.h"

namespace holdout {

const std::array<std::string_view, 26>& campaign_files() {
    static constexpr std::array<std::string_view, 26> files{
        "sts.vrk",  "rsa.vrk",  "rsab.vrk",  "rsac.vrk",  "nka.vrk",   "mps.vrk",  "otr1.vrk", "otr2.vrk",   "otr3.vrk",
        "otr4.vrk", "otr5.vrk", "mps1.vrk",  "mps2.vrk",  "mps3.vrk",  "mps4.vrk", "mps5.vrk", "mps6.vrk",   "mps7.vrk",
        "mps8.vrk", "mps9.vrk", "mps10.vrk", "mps11.vrk", "trnng.vrk", "msng.vrk", "kar.vrk",  "ldshkf.vrk",
    };
    return files;
}

bool campaign_stored(const engine::Storage& st) {
    return stored_values(st, "mps.vrk") >= static_cast<std::size_t>(CampaignRecord::length);
}

bool settings_whole(const engine::Storage& st) {
    return stored_values(st, "sts.vrk") >= static_cast<std::size_t>(SettingsRecord::length);
}

bool load_squad(const engine::Storage& st, double k, ob_sistem& s) {
    const std::string file = squad_file(k);
    if (file.empty()) return false;
    s_load_otr(st, file, s);
    return true;
}

void load_campaign(engine::Storage& st, ob_sistem& s) {
    s_load_sist(st, s);
    if (s.akt_battle == BattleResume::snapshot_taken) {
        if (snapshot_whole(st)) {
            s.akt_battle = BattleResume::resume_requested;
        } else {
            // A snapshot cut short by a crash or a full disk would restore a battle out of
            // pieces; the campaign goes on as last saved instead.
            s.akt_battle = BattleResume::none;
            s_save_sist(st, s);
        }
    }
    s_load_mps(st, s);
    s_load_rs(st, s);
    s_load_nka(st, s);
    load_squad(st, s.N_otr, s);
}

void save_campaign(engine::Storage& st, ob_sistem& s) {
    SquadEntry& current = s.otr[s.N_otr];  // the spare entry when N_otr names no squad
    current.tip_car = s.tip_car;
    current.car = s.n_car;
    // A leg's hours are paid on arrival: a save taken on the way (a reward taken, a squad
    // healed) records the squad where the leg began with its order pending, so that a relaunch
    // sets it on its way again, rather than at the leg's end with the hours never paid.
    const MapLeg& leg = s.map_leg;
    const Code<TravelMode> order = s.go_car;
    const double x = s.x_coor_car, y = s.y_coor_car;
    if (leg.under_way) {
        s.go_car = leg.order;
        s.x_coor_car = leg.from_x;
        s.y_coor_car = leg.from_y;
    }
    s_save_mps(st, "mps.vrk", s);
    s.go_car = order;
    s.x_coor_car = x;
    s.y_coor_car = y;
    s_save_rs(st, "rsa.vrk", s);
    s_save_rs(st, "rsab.vrk", s);
    s_save_rs(st, "rsac.vrk", s);
    s_save_nka(st, "nka.vrk", s);
    const std::string squad = squad_file(s.N_otr);
    if (!squad.empty()) s_save_otr(st, squad, s);
}

void blank_campaign_files(engine::Storage& st) {
    engine::RecordWriter zero;
    zero.number(0);
    for (std::string_view file : campaign_files()) st.write(std::string(file), zero.str());
}

}  // namespace holdout

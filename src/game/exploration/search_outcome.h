#pragma once
// What a building search finds: the site kind drawn from the location type, how dangerous
// it is, the energy it costs, the caption and picture of its result card, five loot lines and
// the threat the searching soldier faces. Pure rules over a random source.

#include <array>
#include <string_view>

namespace engine {
class Random;
}

namespace holdout {

/// One loot line: the loot kind (stock index + 1) and the amount found, 0 nothing.
struct LootLine {
    int tip_res = 0;
    double kol_res = 0;
};

/// What the search knows of the place and the soldier.
struct SearchInputs {
    double location_level = 1;  ///< `ob_sistem.yrovg`
    double location_type = 1;   ///< `ob_sistem.ob_tip_st`
    double richness = 100;      ///< `ob_sistem.res_gor`, percent
    double lvl_bron = 1;        ///< his armour level with its extra; at least 1
    double lvl_orug = 0;        ///< his weapon level (melee + secondary + 2 x main) / 3
};

struct SearchOutcome {
    double yrovg = 0;         ///< the site's danger
    double chtraff = 0;       ///< scarcity percent of the richness band
    double chtr_osn = 1;      ///< richness factor of scaled lines
    int osn_str = 0;          ///< the search-site kind found
    int n_ris = 0;            ///< picture of the result card
    std::string_view text_a;  ///< English caption of the result card
    double res_1 = 0;         ///< the site's energy value (the search costs half of it)
    std::array<LootLine, 5> loot{};
    double ygroza = 0;  ///< threat percent, whole; may pass 100
};

/// `s_poisk_str`: the whole outcome of one search.
SearchOutcome s_poisk_str(engine::Random& random, const SearchInputs& in);

/// The richness band of a richness: `chtraff` and `chtr_osn`.
struct RichnessBand {
    double chtraff, chtr_osn;
};
RichnessBand richness_band(double richness);

/// `skr_klrs`: the amount of one loot line at a site danger (mode 0 scaled, 1 flat).
double skr_klrs(engine::Random& random, double base, double chance, int mode, double danger, const RichnessBand& band);

}  // namespace holdout

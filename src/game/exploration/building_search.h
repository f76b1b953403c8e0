#pragma once
// The building search: a soldier who reaches a search point leaves the scene; the search is
// resolved at once (site, loot, energy, harm, the location's richness), and about 900 counted
// frames later a result card brings him back, adds the loot to the stock and shows it.

#include <array>
#include <string>
#include <string_view>

#include "game/core/fields.h"
#include "game/exploration/search_outcome.h"

namespace holdout {

class ob_osn_Un_pex;

/// `stil_ng`: the harm a search brought.
enum class SearchHarm : int { none = 0, bleeding = 2, radiation = 3, infection = 4 };

/// The search resolution: lives for one frame, resolves the search and makes the result card.
class un_poisk_b : public WithFields<un_poisk_b, engine::Instance> {
public:
    static constexpr std::string_view type_name = "un_poisk_b";

    double nom_un = 0;                  ///< soldier number 1-8
    double SN_cor_x = 0, SN_cor_y = 0;  ///< the search point
    double lvl_bron = 1, lvl_orug = 0;
    double B_poisk = 100, B_pkmed = 100, sp_raz = 0;
    double osob_atak = 0, gotov_rr = 0;
    double stil_ng = 0;
    std::array<double, 5> eff_ng{};  ///< `eff_ng1..4` (index 1-4); health is never harmed
    double rasx_res = 0;             ///< the fall of the location's richness

    void step() override;

private:
    void roll_harm(const SearchOutcome& o);
    void lower_richness();
    void charge_soldier(const SearchOutcome& o);

    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<un_poisk_b>>({{"nom_un", &un_poisk_b::nom_un},
                                                    {"SN_cor_x", &un_poisk_b::SN_cor_x},
                                                    {"SN_cor_y", &un_poisk_b::SN_cor_y},
                                                    {"lvl_bron", &un_poisk_b::lvl_bron},
                                                    {"lvl_orug", &un_poisk_b::lvl_orug},
                                                    {"B_poisk", &un_poisk_b::B_poisk},
                                                    {"B_pkmed", &un_poisk_b::B_pkmed},
                                                    {"sp_raz", &un_poisk_b::sp_raz},
                                                    {"osob_atak", &un_poisk_b::osob_atak},
                                                    {"gotov_rr", &un_poisk_b::gotov_rr},
                                                    {"stil_ng", &un_poisk_b::stil_ng},
                                                    {"rasx_res", &un_poisk_b::rasx_res}});
    }
};

/// The search's result card: counts the soldier's return, then shows what he found.
class ob_un_poisk : public WithFields<ob_un_poisk, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_un_poisk";

    double N_Unit = 0;
    double cor_x = 0, cor_y = 0;
    double osob_atak = 0, gotov_rr = 0;
    double Raund = 0;     ///< return counter: above 900 he comes back
    double Stop_psk = 3;  ///< 3 counting, 4 returned
    double n_ris = 0;
    std::string text_a, text_osn1;
    std::array<double, 5> eff_ng{};  ///< harm amounts shown, index 1-4
    double B_poisk = 100, B_pkmed = 100;
    std::array<LootLine, 5> loot{};
    std::array<double, 24> tres{};  ///< `tres_<kind>`: accumulators by loot kind (index = kind)
    double Aktiv_D = 0;             ///< 0 counting, 1 shown, 2 closing
    double start_mn = 1;
    double x_gran = 0;
    double tm_Ak = 150;

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;

    /// `s_Akt_tres`: a loot line into its accumulator (medications scaled by `B_pkmed`).
    void s_Akt_tres(int loot_kind, double amount);
    /// `s_Plus_tres`: every accumulator into its stock.
    void s_Plus_tres();

private:
    void bring_back();
    void show();

    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_un_poisk>>({{"N_Unit", &ob_un_poisk::N_Unit},
                                                     {"cor_x", &ob_un_poisk::cor_x},
                                                     {"cor_y", &ob_un_poisk::cor_y},
                                                     {"Raund", &ob_un_poisk::Raund},
                                                     {"Stop_psk", &ob_un_poisk::Stop_psk},
                                                     {"n_ris", &ob_un_poisk::n_ris},
                                                     {"Aktiv_D", &ob_un_poisk::Aktiv_D},
                                                     {"start_mn", &ob_un_poisk::start_mn},
                                                     {"x_gran", &ob_un_poisk::x_gran},
                                                     {"tm_Ak", &ob_un_poisk::tm_Ak}});
    }
};

/// A soldier at his search point leaves for the search: the resolution is made with what he
/// brings, he gains his experience and his vitals go to his slot; the caller removes him.
void leave_for_search(ob_osn_Un_pex& u);

}  // namespace holdout

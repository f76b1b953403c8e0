#pragma once
// The command centre's research items: each is a level 0-10 on the global state, found by its
// branch and its number within the branch. Numbers 13 of the shelter and survival branches
// are not used.

#include <array>
#include <string_view>

#include "game/core/codes.h"
#include "game/core/sistem.h"

namespace holdout {

struct ResearchItem {
    ResearchBranch branch;
    int item;                  ///< number within the branch
    std::string_view name;     ///< field name
    double ob_sistem::*level;  ///< the level on the global state
};

// clang-format off
inline constexpr std::array<ResearchItem, 56> research_table{{
    {ResearchBranch::shelter, 1, "kons_str", &ob_sistem::kons_str},   // shelter structure
    {ResearchBranch::shelter, 2, "str_skld", &ob_sistem::str_skld},   // storage: warehouse
    {ResearchBranch::shelter, 3, "str_otop", &ob_sistem::str_otop},   // heating: stoves
    {ResearchBranch::shelter, 4, "str_kyhn", &ob_sistem::str_kyhn},   // kitchen
    {ResearchBranch::shelter, 5, "str_krov", &ob_sistem::str_krov},   // beds
    {ResearchBranch::shelter, 6, "str_akva", &ob_sistem::str_akva},   // water filters
    {ResearchBranch::shelter, 7, "str_garg", &ob_sistem::str_garg},   // vehicle repair shop
    {ResearchBranch::shelter, 8, "str_elek", &ob_sistem::str_elek},   // power supply: generator
    {ResearchBranch::shelter, 9, "str_vert", &ob_sistem::str_vert},   // workbench
    {ResearchBranch::shelter, 10, "str_medp", &ob_sistem::str_medp},  // infirmary
    {ResearchBranch::shelter, 11, "str_oryg", &ob_sistem::str_oryg},  // armoury
    {ResearchBranch::shelter, 12, "str_tepl", &ob_sistem::str_tepl},  // greenhouse
    {ResearchBranch::shelter, 14, "str_komn", &ob_sistem::str_komn},  // new technologies: command centre
    {ResearchBranch::medicine, 1, "med_bint", &ob_sistem::med_bint},  // bandages
    {ResearchBranch::medicine, 2, "med_tabl", &ob_sistem::med_tabl},  // tablets
    {ResearchBranch::medicine, 3, "med_mlap", &ob_sistem::med_mlap},  // small first aid kit
    {ResearchBranch::medicine, 4, "med_radc", &ob_sistem::med_radc},  // radiation medicine
    {ResearchBranch::medicine, 5, "med_spbl", &ob_sistem::med_spbl},  // advanced medicine
    {ResearchBranch::medicine, 6, "med_prrd", &ob_sistem::med_prrd},  // radiation precaution
    {ResearchBranch::medicine, 7, "med_srap", &ob_sistem::med_srap},  // medium first aid kit
    {ResearchBranch::medicine, 8, "med_pnmd", &ob_sistem::med_pnmd},  // medicine comprehension
    {ResearchBranch::medicine, 9, "med_vitm", &ob_sistem::med_vitm},  // vitamins
    {ResearchBranch::medicine, 10, "med_blap", &ob_sistem::med_blap}, // big first aid kit
    {ResearchBranch::survival, 1, "vig_osvg", &ob_sistem::vig_osvg},  // survival basics
    {ResearchBranch::survival, 2, "vig_fizp", &ob_sistem::vig_fizp},  // physical training
    {ResearchBranch::survival, 3, "vig_splp", &ob_sistem::vig_splp},  // sapper shovel
    {ResearchBranch::survival, 4, "vig_pspr", &ob_sistem::vig_pspr},  // search for items
    {ResearchBranch::survival, 5, "vig_stoh", &ob_sistem::vig_stoh},  // water purification
    {ResearchBranch::survival, 6, "vig_kyln", &ob_sistem::vig_kyln},  // cooking
    {ResearchBranch::survival, 7, "vig_paik", &ob_sistem::vig_paik},  // correct diet
    {ResearchBranch::survival, 8, "vig_agrn", &ob_sistem::vig_agrn},  // agronomy
    {ResearchBranch::survival, 9, "vig_chis", &ob_sistem::vig_chis},  // weapon cleaning
    {ResearchBranch::survival, 10, "vig_orug", &ob_sistem::vig_orug}, // gunsmith
    {ResearchBranch::survival, 11, "vig_kach", &ob_sistem::vig_kach}, // production
    {ResearchBranch::survival, 12, "vig_razr", &ob_sistem::vig_razr}, // exploding cartridges
    {ResearchBranch::survival, 14, "vig_gran", &ob_sistem::vig_gran}, // hand grenade
    {ResearchBranch::survival, 15, "vig_drod", &ob_sistem::vig_drod}, // battle droids
    {ResearchBranch::defence, 1, "zsr_prob", &ob_sistem::zsr_prob},   // protective works
    {ResearchBranch::defence, 2, "zsr_drsr", &ob_sistem::zsr_drsr},   // wooden fortifications
    {ResearchBranch::defence, 3, "zsr_drdv", &ob_sistem::zsr_drdv},   // wall reinforcement
    {ResearchBranch::defence, 4, "zsr_dryk", &ob_sistem::zsr_dryk},   // wooden wall
    {ResearchBranch::defence, 5, "zsr_mtsr", &ob_sistem::zsr_mtsr},   // metal fortifications
    {ResearchBranch::defence, 6, "zsr_mtdv", &ob_sistem::zsr_mtdv},   // armoured wall
    {ResearchBranch::defence, 7, "zsr_mtyk", &ob_sistem::zsr_mtyk},   // metal wall
    {ResearchBranch::defence, 8, "zsr_pltr", &ob_sistem::zsr_pltr},   // heavy machine gun
    {ResearchBranch::defence, 9, "zsr_glnp", &ob_sistem::zsr_glnp},   // heads on lances
    {ResearchBranch::traps, 1, "lov_yslv", &ob_sistem::lov_yslv},     // hunting skills
    {ResearchBranch::traps, 2, "lov_prmx", &ob_sistem::lov_prmx},     // simple mechanisms
    {ResearchBranch::traps, 3, "lov_klpr", &ob_sistem::lov_klpr},     // barbed wire
    {ResearchBranch::traps, 4, "lov_drkl", &ob_sistem::lov_drkl},     // pointed sticks
    {ResearchBranch::traps, 5, "lov_oxkp", &ob_sistem::lov_oxkp},     // leghold trap
    {ResearchBranch::traps, 6, "lov_slmx", &ob_sistem::lov_slmx},     // complex mechanisms
    {ResearchBranch::traps, 7, "lov_ksbr", &ob_sistem::lov_ksbr},     // acid trap
    {ResearchBranch::traps, 8, "lov_ppmn", &ob_sistem::lov_ppmn},     // antipersonnel mine
    {ResearchBranch::traps, 9, "lov_elvz", &ob_sistem::lov_elvz},     // electric trap
    {ResearchBranch::traps, 10, "lov_avtr", &ob_sistem::lov_avtr},    // machine-gun turret
}};
// clang-format on

/// The research item of a branch and number, or null where there is none.
inline const ResearchItem* research_item(double branch, double item) {
    for (const ResearchItem& r : research_table)
        if (num(r.branch) == branch && r.item == item) return &r;
    return nullptr;
}

}  // namespace holdout

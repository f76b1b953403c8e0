#pragma once
// Which clips each cue code plays: the constant tables of the cue players.

#include <string_view>

namespace holdout::cue_tables {

/// A code whose clips share a stem: `stem` + 1..count, or `stem` alone when count is 0.
struct NamedClips {
    int code;
    std::string_view stem;
    int count;
};

/// How long a slot stays quiet after a request plays, by speed factor 1 / 2 / 3.
struct Frames {
    double at1, at2, at3;
};

/// Priorities of the slots: a higher one steals a voice from a lower one.
namespace priority {
constexpr int music = 50, vehicle = 49, announcer = 47, roars = 45, voices = 45, interface = 35;
constexpr int explosions = 33, impacts = 31, reloads = 35, shots = 30, hits = 28, work = 28;
}  // namespace priority

// Cooldowns and holds of the effect slots.
constexpr Frames interface_cooldown{2, 2, 2};
constexpr Frames explosion_cooldown{2, 4, 6};
constexpr Frames explosion_holds_impacts{2, 4, 6};
constexpr Frames explosion_holds_shots{4, 8, 12};
constexpr Frames explosion_holds_work{20, 40, 60};
constexpr Frames explosion_holds_voices{15, 15, 15};
constexpr Frames impact_cooldown{2, 4, 6};
constexpr Frames heavy_blow_cooldown{30, 60, 90};  ///< blows 104 and 106
constexpr Frames quick_blow_cooldown{10, 20, 30};  ///< blow 105
constexpr Frames impact_holds_voices{5, 5, 5};
constexpr Frames shot_cooldown{2, 4, 6};
constexpr Frames shot_holds_work{10, 20, 30};
constexpr Frames work_cooldown{10, 20, 30};
constexpr Frames short_voice_cooldown{30, 45, 60};
constexpr Frames long_voice_cooldown{60, 90, 120};

constexpr NamedClips music[] = {
    {1, "sn_mz_Batl_", 5},
    {2, "sn_mz_GMap", 0},
    {3, "sn_mz_Sheld", 0},
};

constexpr NamedClips announcer[] = {
    {77, "sn_nauk_", 0},
    {55, "sn_obor_", 0},
    {11, "sn_idyt_", 0},
};
/// Announcer clip suffixes by language code 0-6; 7 (Chinese) has no announcer.
constexpr std::string_view announcer_suffix[] = {"eng", "rus", "ger", "fra", "spa", "itl", "jap"};

constexpr NamedClips roars[] = {
    {10, "sn_mnstr_LVLAP", 3},
    {11, "sn_mnstr_Agr_A", 8},
};

/// Interface sounds that play `snm_<code>`; 5120 and 5121 share the clip of 5119.
constexpr int interface_sounds[] = {1000, 5050, 5099, 5100, 5110, 5111, 5112, 5114, 5115, 5117, 5118, 5119, 5120,
                                    5121, 5122, 5125, 5127, 5128, 5129, 5140, 5141, 5142, 5144, 5145, 5146, 5147};

constexpr NamedClips machines[] = {
    {5401, "snr_5401", 0}, {5402, "snr_5402", 0}, {5409, "snr_5409", 0}, {5404, "snr_5404", 0}, {5405, "snr_5405", 0},
    {5406, "snr_5406", 0}, {5407, "snr_5407", 0}, {5501, "snd_5501", 0}, {5502, "snd_5502", 0},
};

/// Special ammunition, by the firing weapon's class (18: the grenade launcher).
constexpr NamedClips special_ammo[] = {
    {3, "sn_sup_pp", 0},   {4, "sn_sup_sv", 0},    {5, "sn_sup_av", 0},    {6, "sn_sup_drob", 0},
    {7, "sn_sup_pyl", 0},  {8, "sn_sup_roket", 0}, {9, "sn_sup_elekt", 0}, {10, "sn_sup_ogon", 0},
    {11, "sn_sup_arb", 0}, {18, "sn_sup_gran", 0},
};

constexpr NamedClips explosions[] = {
    {40, "vzriv_KSL_A1", 0}, {45, "vzriv_KS_LOV1", 0}, {55, "vzriv_SV_A", 7},
    {75, "vzriv_TV_A", 3},   {80, "vzriv_ELV_A", 3},   {90, "vzriv_OGVZ_A", 3},
};

constexpr NamedClips impacts[] = {
    {30, "sn_s30_D", 3},       {99, "sn_bboi_101_A5", 0},  {101, "sn_bboi_101_A", 5},  {102, "sn_bboi_102_A", 5},
    {103, "sn_bboi_103_A", 5}, {104, "sn_bboi_104_A1", 0}, {105, "sn_bboi_105_A1", 0}, {106, "sn_bboi_106_A1", 0},
    {107, "sn_bboi_107_A", 3}, {108, "sn_bboi_108_A", 5},  {1500, "snm_1500", 0},      {1700, "snm_1700", 0},
};

constexpr NamedClips shots[] = {
    {151, "stolk_pyl_A", 4},    {152, "sn_arbl_D", 3},      {155, "sn_elkt_D", 5},      {201, "sn201_pest_A", 5},
    {202, "sn202_pest_A", 5},   {203, "sn203_pest_A", 5},   {301, "sn301_pp_A", 5},     {302, "sn302_pp_A", 5},
    {303, "sn303_pp_A", 5},     {401, "sn401_ryg_A", 5},    {402, "sn402_sn_A", 5},     {403, "sn403_snTT_A", 5},
    {501, "sn501_av_A", 5},     {502, "sn502_av_A", 5},     {503, "sn503_av_A", 5},     {601, "sn601_Drob_A1", 0},
    {602, "sn602_Drob_A1", 0},  {701, "sn701_pyl_A", 5},    {702, "sn702_pyl_A1", 0},   {703, "sn703_pyl_A", 5},
    {801, "sn801_gran_A", 2},   {802, "sn802_rok_A", 3},    {805, "sn805_ognm_A", 3},   {901, "sn901_elkt_A", 3},
    {1101, "sn1101_arb_A1", 0}, {1102, "sn1102_arb_A1", 0}, {2101, "sn_mnstr_D", 7},    {2102, "sn_mnstr_Agr_A", 8},
    {2105, "sn_mnstr_At_A", 5}, {2111, "sn_mdev_D", 4},     {2112, "sn_mdev_Agr_A", 3}, {2115, "sn_mdev_At_A", 4},
};

constexpr NamedClips work[] = {
    {10, "rabot_fot_A", 4},
    {20, "rabot_top_A", 5},
    {30, "rabot_zaval_A", 5},
    {40, "rabot_molt_A", 5},
};

/// Finds a code in a table; null when it has no clip.
template <std::size_t N>
constexpr const NamedClips* find(const NamedClips (&table)[N], double code) {
    for (const NamedClips& row : table)
        if (row.code == code) return &row;
    return nullptr;
}

}  // namespace holdout::cue_tables

#include <cmath>
#include <string>

#include "game/core/sound_cues.h"

namespace holdout {

namespace {

/// Clip name prefixes of the voice types: 0 every ordinary soldier, 1-5 the squad leaders.
constexpr std::string_view voice_prefix[] = {"S", "GG", "SN", "CP", "DR", "ML"};

/// A voice line's clips for ordinary soldiers and for the leaders (`%` is the prefix).
struct VoiceRow {
    int line;
    std::string_view ordinary;
    int ordinary_count;
    std::string_view leader;
    int leader_count;
};

constexpr VoiceRow voice_rows[] = {
    {110, "sn_S1_A", 8, "sn_%1_A", 4},           {111, "sn_S2_A", 9, "sn_%2_A", 4},
    {112, "sn_Spoisk_A", 2, "sn_%_33", 0},       {120, "sn_Smed1_A", 4, "sn_%_med1", 0},
    {121, "sn_Smed2_A", 4, "sn_%_med2", 0},      {122, "sn_SNpoisk_A", 2, "sn_%_n33", 0},
    {150, "sn_S_RR", 0, "sn_%_RR", 0},           {151, "sn_S_DopRR", 0, "sn_%_DopRR", 0},
    {152, "sn_S_RR_Exp", 0, "sn_%_RR_Exp", 0},   {153, "sn_S_Gran", 0, "sn_%_Gran", 0},
    {154, "sn_S_RR_Comp", 0, "sn_%_RR_Comp", 0}, {155, "sn_S_Str", 0, "sn_%_Str", 0},
    {156, "sn_S_StrComp", 0, "sn_%_StrComp", 0},
};

std::string with_prefix(std::string_view pattern, std::string_view prefix) {
    std::string out;
    for (char ch : pattern) {
        if (ch == '%')
            out += prefix;
        else
            out += ch;
    }
    return out;
}

}  // namespace

VoiceClip voice_clip(double code) {
    VoiceClip out;
    if (code != std::floor(code) || code < 0) return out;
    const int whole = static_cast<int>(code);
    const int type = whole / 1000;
    int line = whole % 1000;
    if (type > 5) return out;
    // The fifth leader has no line of his own for a finished reload: he says his grenade line.
    if (type == 5 && line == static_cast<int>(VoiceLine::reload_done)) line = static_cast<int>(VoiceLine::grenade);
    for (const VoiceRow& row : voice_rows) {
        if (row.line != line) continue;
        if (type == 0)
            out.clip = {std::string(row.ordinary), row.ordinary_count};
        else
            out.clip = {with_prefix(row.leader, voice_prefix[type]), row.leader_count};
        out.short_line =
            line == static_cast<int>(VoiceLine::selected) || line == static_cast<int>(VoiceLine::selected_weak);
        out.valid = true;
    }
    return out;
}

}  // namespace holdout

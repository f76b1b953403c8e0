#include "game/dialogue/speakers.h"

#include <array>

#include "engine/world.h"
#include "game/core/sistem.h"
#include "game/dialogue/dialogue_runner.h"

namespace holdout {

namespace {

struct SpeakerNames {
    std::string_view english, russian;
};

// Indexed by speaker code. A name under a portrait is the speaker's own and reads the same in
// every language but Russian, the roles (the guard, the girl, the general) as much as the people.
constexpr std::array<SpeakerNames, last_speaker + 1> names{{
    {"", ""},
    {"TONI", "ТОНИ"},
    {"SONIA", "СОНЯ"},
    {"JESS", "ДЖЕС"},
    {"SID", "СИД"},
    {"LEON", "ЛЕОН"},
    {"NAKI", "НАКИ"},
    {"ALICE", "ЭЛИС"},
    {"CLAIRE", "КЛЕР"},
    {"ALEX", "АЛЕКС"},
    {"HANK", "ХЭНК"},
    {"UGO", "УГО"},
    {"GUARD", "ОХРАННИК"},
    {"GIRL", "ДЕВОЧКА"},
    {"", ""},
    {"ModS-1452", "ModS-1452"},
    {"MONSTER GIRL", "ДЕВОЧКА-МОНСТР"},
    {"HANK", "ХЭНК"},
    {"GENERAL", "ГЕНЕРАЛ"},
}};

constexpr double russian = static_cast<double>(static_cast<int>(Language::russian));

}  // namespace

std::string_view speaker_name(double code, double language) {
    if (!(code >= 0 && code <= last_speaker)) return "";
    const SpeakerNames& n = names[static_cast<std::size_t>(code)];
    return language == russian ? n.russian : n.english;
}

void mn_Person(ob_osn_chat& chat, double code, int side, int lit) {
    const ob_sistem* s = find_sistem(chat.world());
    const double language = s ? s->Lang.value : 0;
    const std::string name(speaker_name(code, language));
    if (side == 1) {
        chat.rs_pers_1 = code;
        chat.nam_pers_1 = name;
        chat.ten_pers_1 = lit;
    } else if (side == 2) {
        chat.rs_pers_2 = code;
        chat.nam_pers_2 = name;
        chat.ten_pers_2 = lit;
    }
}

}  // namespace holdout

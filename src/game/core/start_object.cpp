#include "game/core/start_object.h"

#include <fmt/format.h>

#include "assets/font_ids.h"
#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/core/particle_manager.h"
#include "game/core/sistem.h"
#include "game/save/save.h"
#include "game/tutorial/tutorial.h"

namespace holdout {

namespace {

constexpr double loading_depth = -9000;  // over everything else
constexpr double fade_step = 3;
constexpr double fade_end = 80;

struct ResumeRoom {
    double code;
    std::string_view room;
};
constexpr ResumeRoom resume_rooms[] = {
    {101, "rm_syget_101"},      {102, "rm_syget_102"},      {103, "rm_syget_103"},      {104, "rm_syget_104"},
    {105, "rm_train_A105"},     {106, "rm_train_A106"},     {107, "rm_train_A107"},     {1, "rm_map_Osn"},
    {10, "rm_Sheld_Osn"},       {1001, "rm_osn_syget_01A"}, {1002, "rm_osn_syget_02A"}, {1003, "rm_osn_syget_03A"},
    {1004, "rm_osn_syget_04A"}, {1005, "rm_osn_syget_05A"}, {1006, "rm_osn_syget_06A"}, {1007, "rm_osn_syget_07A"},
    {1008, "rm_osn_syget_08A"}, {1009, "rm_osn_syget_09A"}, {1010, "rm_osn_syget_10A"},
};

bool campaign_past_training(const engine::Storage& st) {
    double stage = 0;
    s_load_trng(st, stage);
    return campaign_stored(st) && stage == num(TutorialStage::finished);
}

bool stage_is(double cikl, StartStage s) {
    return cikl == static_cast<double>(s);
}

/// Where a campaign goes on when its resume code names no room: the shelter once the story has
/// reached it, else the world map; the world map too while a battle waits to be resumed, since
/// only the map sends the squad back to its location.
double fallback_resume_code(const ob_sistem& s) {
    if (s.Osn_Miss > 0 && s.akt_battle == BattleResume::none) return num(ResumeCode::shelter);
    return num(ResumeCode::world_map);
}

}  // namespace

std::string_view ob_ngame::room_of(double resume_code) {
    for (const ResumeRoom& r : resume_rooms)
        if (resume_code == r.code) return r.room;
    return {};
}

void ob_ngame::create() {
    // The start-up lives on through the room change it asks for, so its fade shows there.
    persistent = true;
    depth = loading_depth;
    device_language_ = world().texts().language();
    cikl_ngame = static_cast<double>(StartStage::loading);
    ling = 0;
    tm_alf = 20;
    vers1a = vers1b = vers2b = 1;
    if (!world().exists<ob_ef_krov>()) world().create<ob_ef_krov>(10, 10);
}

void ob_ngame::step() {
    // Tested in this order, so settings and passing share a frame and the choice follows.
    if (stage_is(cikl_ngame, StartStage::waiting))
        wait_for_saves();
    else if (stage_is(cikl_ngame, StartStage::choose))
        continue_or_start();
    if (stage_is(cikl_ngame, StartStage::settings)) read_language_and_settings();
    if (stage_is(cikl_ngame, StartStage::passing)) cikl_ngame = static_cast<double>(StartStage::choose);
    if (stage_is(cikl_ngame, StartStage::fading)) fade_out();
}

void ob_ngame::wait_for_saves() {
    ob_sistem* s = find_sistem(world());
    if (!s || s->g_load != 0 || s->g_save != 0) return;
    if (settings_lost == 1) mend_settings(*s);
    if (s->NGame <= 0) return;
    std::string_view room = room_of(s->NGame);
    // A code without a room would strand every launch here.
    if (room.empty()) room = room_of(fallback_resume_code(*s));
    world().goto_scene(room);
    cikl_ngame = static_cast<double>(StartStage::fading);
    fade_from = static_cast<double>(world().frame_number());
}

void ob_ngame::continue_or_start() {
    ob_sistem* s = find_sistem(world());
    if (!s) return;  // the first room always holds it; wait rather than lose the campaign
    if (NGame > 0) {
        s->g_load = 1;
    } else if (campaign_past_training(world().storage())) {
        // A settings record without a resume code beside a whole campaign was damaged (a new
        // game stores its code with the campaign, the restart wipe blanks both): a campaign
        // past the training goes on, rather than a new game writing over it. One still in the
        // training begins again, as it always did: little is lost, and its rooms are the
        // training's own.
        s->g_load = 1;
        settings_lost = 1;
    } else {
        start_new_game();
    }
    cikl_ngame = static_cast<double>(StartStage::waiting);
}

void ob_ngame::start_new_game() {
    ob_sistem& s = sistem(world());
    s.NGame = ResumeCode::story_first;
    s.Lang = ling;
    s.sound = 1;
    s.music = 1;
    s.grafk_a = s.grafk_b = s.grafk_c = s.grafk_d = 1;
    s.sis_save = 1;
    s.g_save = 1;
    write_fresh_regions(world().storage());
}

void ob_ngame::mend_settings(ob_sistem& s) {
    settings_lost = 0;
    // What the damaged file could not give is a new game's: the device's language, sound and
    // music on. A whole file lost only its resume code and keeps the rest as read.
    if (!settings_whole(world().storage())) {
        s.Lang = ling;
        s.sound = 1;
        s.music = 1;
        s.grafk_a = s.grafk_b = s.grafk_c = s.grafk_d = 1;
    }
    s.NGame = fallback_resume_code(s);
    s.sis_save = 1;
}

void ob_ngame::read_language_and_settings() {
    // The launch gives the device's language as a code already (Japanese 6 and Chinese 7 too).
    constexpr int last_language = 7;
    ling = device_language_ >= 0 && device_language_ <= last_language ? device_language_ : 0;
    SettingsFields stored;
    s_load_sist(world().storage(), stored);
    NGame = stored.NGame;
    cikl_ngame = static_cast<double>(StartStage::passing);
}

void ob_ngame::fade_out() {
    // The fade counts the room's frames, not the start object's own steps: a pause that opens
    // in the first frames of the room (a briefing) holds the start object too, and the loading
    // picture must not come back over the room once the pause ends.
    const double frames = static_cast<double>(world().frame_number()) - fade_from + 1;
    tm_alf = 20 + fade_step * frames;
    if (tm_alf > fade_end) destroy();
}

void ob_ngame::draw(engine::Draw& d) {
    const engine::Space before = d.space();
    d.set_space(engine::Space::view);
    const double w = world().camera().aspect * engine::Camera::rest_height;
    const double h = engine::Camera::rest_height;
    constexpr engine::Color night = engine::Color::hex(0x0e141b);
    constexpr engine::Color lamp = engine::Color::hex(0xffc46b);
    d.rect({-2, 0, w + 2, h}, night, 1 - tm_alf / 200);

    // The loading picture: the game's name on a lit plate in the middle of the view.
    const double picture_alpha = 1 - tm_alf / 100;
    d.rect({w / 2 - 260, h / 2 - 70, w / 2 + 260, h / 2 + 70}, engine::Color::hex(0x1c232b), picture_alpha);
    d.rect({w / 2 - 260, h / 2 + 62, w / 2 + 260, h / 2 + 70}, lamp, picture_alpha);
    engine::TextStyle title;
    title.font = fonts::huge_bold;
    title.halign = engine::HAlign::center;
    title.valign = engine::VAlign::middle;
    title.scale_x = title.scale_y = 2;
    title.color = lamp;
    title.alpha = picture_alpha;
    d.text(w / 2, h / 2, "HOLDOUT", title);

    engine::TextStyle version;
    version.font = fonts::small;
    version.color = engine::Color::white();
    version.alpha = 1;
    const std::string digits = fmt::format("{}.{}{}", vers1a, vers1b, vers2b);
    // The view's layout is 900 high at any zoom, so the version keeps to its bottom left.
    d.text(50, h - 40, "v " + digits, version);
    d.set_space(before);
}

}  // namespace holdout

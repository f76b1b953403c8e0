#include "game/core/sistem.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/world.h"
#include "game/core/camera_target.h"
#include "game/core/service_loop.h"
#include "game/core/sistem_fields.h"
#include "game/core/sound_cues.h"
#include "game/core/tap_dispatch.h"
#include "game/core/top_bar.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/save/save.h"

namespace holdout {

std::string FieldName::str() const {
    std::string out;
    const int numbers[] = {a, b, c};
    int next = 0;
    for (char ch : pattern) {
        if (ch == '#' && next < 3)
            out += std::to_string(numbers[next++]);
        else
            out += ch;
    }
    return out;
}

namespace {
// The bar is drawn over the room and under every card and dialogue.
constexpr double top_bar_depth = -6000;
// The debug key that restarts the game at once.
constexpr int restart_key = 'R';
}  // namespace

void ob_sistem::create() {
    skr_sn_akt_a(*this);
    persistent = true;
    depth = top_bar_depth;
    // The sound slots, variants and cooldowns, the zoom lock and the camera request start at 0
    // by their declarations; then the screen, then the defaults that differ per slot.
    skr_sis_displei();
    set_slot_defaults();
}

void ob_sistem::set_slot_defaults() {
    static constexpr double strength[] = {70, 200, 210, 250, 340};
    static constexpr double car_type[] = {1, 1, 1, 2, 1};
    static constexpr double car_model[] = {1, 2, 9, 1, 9};
    for (int k = 1; k <= 5; ++k) {
        otr[k].AkOtr = k == 1 ? SquadAvailability::ready : SquadAvailability::not_owned;
        otr[k].sil_otr = strength[k - 1];
        otr[k].tip_car = car_type[k - 1];
        otr[k].car = car_model[k - 1];
    }
    static constexpr double piles[] = {1, 2, 3, 4, 5, 6, 1};
    for (int n = 1; n <= 7; ++n) intr[n] = piles[n - 1];
    for (int n = 1; n <= 8; ++n) {
        SoldierSlot& t = S[n];
        t.ser[1] = 1010;
        t.ser[2] = 2011;
        t.ser[3] = 5011;
        t.tip_nv[1] = 100;
        for (double& flag : t.NO_OR) flag = 1;
    }
    // Squad 1 starts with seven soldiers: the eighth slot is empty, the seventh is thirsty and
    // infected, the first infected.
    S[8].aktiv = 0;
    S[7].ED = 90;
    S[8].ED = 100;
    S[7].VD = 30;
    S[1].ZD = 50;
    S[7].ZD = 50;
}

void ob_sistem::skr_sis_displei() {
    soot_rs = world().camera().aspect;
    rs_H = 900;
    rs_W = std::ceil(900 * soot_rs);
    rs_W_in = rs_W;
    rs_H_in = rs_H;
    rs_DopW = std::ceil(rs_W / 2);
    rs_DopH = std::ceil(rs_H / 2);
}

void ob_sistem::step() {
    // The camera rebuild is the first thing every frame; the services of the request flags
    // and the sound players follow it.
    skr_load_kamera(*this);
    refusal_mark.age(1.0 / world().frame_rate());
    play_sound_cues(*this);
    serve_requests(*this);
    follow_language();
}

void ob_sistem::follow_language() {
    // Texts speak the device's language until a campaign is loaded or started.
    if (!holds_campaign()) return;
    const int code = static_cast<int>(Lang.value);
    if (world().texts().language() != code) world().texts().set_language(code);
}

void ob_sistem::draw(engine::Draw& d) {
    draw_top_bar(*this, d);
}

void ob_sistem::on_input(const engine::InputEvent& e) {
    using Kind = engine::InputEvent::Kind;
    switch (e.kind) {
        case Kind::key:
            if (e.key == restart_key) world().restart_game();
            break;
        case Kind::release:
            // Some screens answer the release of a long press rather than a tap.
            refusal_mark.note_tap(e.view_x, e.view_y);
            break;
        case Kind::tap:
            refusal_mark.note_tap(e.view_x, e.view_y);
            // While a dialogue holds the world paused, a tap on the scene, or on its answers
            // once one was chosen, reaches nothing: the mark shows that it was seen.
            if (!dispatch_tap(world(), e.room_x, e.room_y) && dialogue_ignores_tap(world(), e.view_x, e.view_y) &&
                !tap_on_menu_button(world(), e.room_x, e.room_y))
                refusal_mark.show();
            break;
        case Kind::wheel:
            if (e.wheel != 0) zoom_view(*this, e.wheel > 0 ? Zoom::in : Zoom::out);
            break;
        case Kind::pinch:
            if (e.pinch != 0) zoom_view(*this, e.pinch > 0 ? Zoom::in : Zoom::out);
            break;
        default:
            break;
    }
}

void ob_sistem::cleanup() {
    // A game restart in the middle of a battle snapshot must not leave the save folder held.
    finish_snapshot(world().storage(), *this);
}

bool ob_sistem::set_field(std::string_view name, double value) {
    bool found = false;
    each_field(*this, [&](const FieldName& field, double& v) {
        if (!found && field.str() == name) {
            v = value;
            found = true;
        }
    });
    return found;
}

bool ob_sistem::get_field(std::string_view name, double& value) const {
    bool found = false;
    each_field(*this, [&](const FieldName& field, const double& v) {
        if (!found && field.str() == name) {
            value = v;
            found = true;
        }
    });
    return found;
}

void ob_sistem::hash_state(std::uint64_t& hash) const {
    each_field(*this, [&hash](const FieldName&, const double& v) { engine::hash_mix(hash, v); });
    for (const SoldierSlot& t : S) engine::hash_mix(hash, static_cast<std::uint64_t>(t.id_sold.serial()));
}

ob_sistem* find_sistem(const engine::World& world) {
    return world.first<ob_sistem>();
}

ob_sistem& sistem(engine::World& world) {
    ob_sistem* s = find_sistem(world);
    if (!s) {
        // Every room of the game descends from the first one, which places the global state;
        // running without it is a programming error, not a game situation.
        std::fputs("holdout: the global state is missing\n", stderr);
        std::abort();
    }
    return *s;
}

}  // namespace holdout

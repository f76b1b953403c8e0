#include "game/dialogue/dialogue_runner.h"
#include "game/core/codes.h"

#include <iostream>
#include <vector>

#include <assets/font_ids.h>
#include <assets/sheet_ids.h>

#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/core/particle_manager.h"
#include "game/core/settings_menu.h"
#include "game/core/sistem.h"
#include "game/core/sound_cues.h"
#include "game/core/tap_dispatch.h"
#include "game/dialogue/dialogue_bubbles.h"
#include "game/dialogue/dialogue_content.h"
#include "game/dialogue/speakers.h"

namespace holdout {

namespace {

constexpr int dialogue_frame_rate = 30;
constexpr double fade_steps = 10;
constexpr double veil_opacity = 0.35;
constexpr double veil_parting = 15;  ///< px each half of the veil moves outward per fade step
// The panel hides the lower part of the view. Where the dialogue holds the view on the bottom
// of a scene, the lowest floor stands there, and the player would see only rock and ceilings
// above the panel. There, while the world is paused, the scene's own picture is drawn this much
// higher (layout px), so that the room the speakers talk about reads above the panel: it rises
// as the panel fades in, and is back in place when the world resumes and its people draw again.
// Only the backdrop moves: the view stays, and whatever still draws and takes taps under the
// dialogue (the settings buttons) keeps its place. The strip it uncovers lies under the panel.
// Our scenes lay their lowest floor 100 to 325 px above their bottom: lifted this far, the
// floor of the lowest room, its furniture feet and all, stands clear above the panel's gold
// line in every one of them, rather than on it or under it.
constexpr double room_lift = 290;
constexpr double portrait_inset = 225;  ///< portrait anchors, in from the view's sides
constexpr double name_inset = 200;
constexpr double portrait_lift = 40;  ///< the busts' lower edge, above the bottom of the view
constexpr double name_height = 330;   ///< names, above the bottom of the view
constexpr double runner_depth = -100000;
constexpr double speaker_bar = 4;  ///< the lamp bar along the top of a lit speaker's frame

constexpr engine::Color night = engine::Color::hex(0x0e141b);
constexpr engine::Color slab = engine::Color::hex(0x1c232b);
constexpr engine::Color concrete = engine::Color::hex(0x4b5660);
constexpr engine::Color lamp = engine::Color::hex(0xffc46b);
constexpr engine::Color text_colour = engine::Color::hex(0xf2efe6);
constexpr engine::Color rim{226, 226, 226};

/// The ending pictures by `msng_fon`: the frame of the picture sheet, drawn at four times its
/// size over a shade that hides the room; any other value shows no picture.
struct EndingBackdrop {
    double msng_fon;
    int frame;
};
constexpr EndingBackdrop ending_backdrops[] = {{11, 0}, {12, 1}, {21, 2}, {22, 3}};
constexpr double ending_scale = 4;

const EndingBackdrop* ending_backdrop(double msng_fon) {
    for (const EndingBackdrop& b : ending_backdrops)
        if (b.msng_fon == msng_fon) return &b;
    return nullptr;
}

double clamp_opacity(double v) {
    return v <= 0 ? 0 : (v > 1 ? 1 : v);
}

/// The first instance of a named type (or a descendant), active or not; null when none.
engine::Instance* first_named(engine::World& w, std::string_view type) {
    const engine::TypeInfo* info = w.types().find(type);
    if (!info) return nullptr;
    for (engine::Instance* i : w.all())
        if (i->alive() && i->is_a(*info)) return i;
    return nullptr;
}

}  // namespace

void close_dialogue(engine::World& world) {
    for (ob_ves_syget& part : world.each<ob_ves_syget>()) part.Aktiv_D = 2;
}

void ob_osn_chat::create() {
    depth = runner_depth;
    if (ob_sistem* s = find_sistem(world())) {
        rs_W = s->rs_W_in;
        rs_H = s->rs_H_in;
        skr_stop_sncar(*s);
        s->kont_vrem = 1;
    }
    if (world().frame_rate() > dialogue_frame_rate) world().set_frame_rate(dialogue_frame_rate);
}

void ob_osn_chat::step() {
    opening_step();
    closing_step();
    if (!alive()) return;
    shade_step();
    load_request_step();
    load_step();
    squad_action_step();
}

void ob_osn_chat::opening_step() {
    if (Aktiv_D != 0) return;
    if (start_mn == num(Opening::created)) {
        if (start_A == num(PauseState::not_started)) {
            // A dialogue opened while another is shown waits for that one to close and
            // resume the world, which wakes this one too.
            if (another_shown()) {
                world().set_active(*this, false);
                return;
            }
            start_pause();
        }
        start_mn = num(Opening::fading_in);
    }
    if (start_mn == num(Opening::fading_in)) {
        if (x_gran > 0)
            x_gran -= 1;
        else
            start_mn = num(Opening::shown);
    }
}

bool ob_osn_chat::another_shown() const {
    for (const ob_osn_chat& other : world().each<ob_osn_chat>())
        if (&other != this && other.start_A == num(PauseState::paused) && other.Aktiv_D == 0) return true;
    return false;
}

void ob_osn_chat::start_pause() {
    engine::World& w = world();
    // The view rests where the room's camera target held it; the map's target wins over a
    // battle scene's.
    const engine::Instance* target = first_named(w, "ob_sis_map");
    if (!target) target = first_named(w, "ob_sis_boi");
    if (target) {
        skt_x = target->x;
        skt_y = target->y;
    }
    std::vector<engine::Instance*> keep;
    if (ob_sistem* s = find_sistem(w)) keep.push_back(s);
    if (ob_ef_krov* p = w.first<ob_ef_krov>()) keep.push_back(p);
    if (ladng_stmn == 1) {
        for (ob_mn_str_mn& b : w.each<ob_mn_str_mn>()) keep.push_back(&b);
        ladng_stmn = 0;
    }
    w.deactivate_all_except({this});
    for (engine::Instance* i : keep) w.set_active(*i, true);
    if (target) w.create<ob_sis_dop_chat>(skt_x, skt_y);
    x_gran = fade_steps;
    start_A = num(PauseState::paused);
}

void ob_osn_chat::closing_step() {
    if (Aktiv_D != 2) return;
    if (start_A == num(PauseState::paused)) {
        close_dialogue(world());
        for (ob_sis_dop_chat& holder : world().each<ob_sis_dop_chat>()) holder.destroy();
        start_A = num(PauseState::resumed);
        world().activate_all();
    }
    x_gran += 1;
    if (x_gran > fade_steps) destroy();
}

void ob_osn_chat::shade_step() {
    auto follow = [](double lit, double& shade) {
        if (lit == 1)
            shade = shade > 0 ? shade - 1 : 0;
        else
            shade = shade < 100 ? shade + 1 : 100;
    };
    follow(ten_pers_1, ton_1);
    follow(ten_pers_2, ton_2);
}

void ob_osn_chat::load_request_step() {
    if (Aktiv_load == num(LoadState::requested) && !bubbles_scrolling(world())) Aktiv_load = num(LoadState::ready);
}

void ob_osn_chat::load_step() {
    if (Aktiv_load != num(LoadState::ready) || !opened()) return;
    if (!load_page(*this, dialogue_table())) {
        // A step or page nobody answers would leave the world paused with no way on.
        std::clog << "dialogue " << N_Syget << ": no content for page state " << text_NT << "; closing\n";
        close_dialogue(world());
        Aktiv_load = num(LoadState::idle);
        return;
    }
    if (text_NT < num(PageState::final_action)) skr_red_syget(*this);
    Aktiv_load = num(LoadState::idle);
}

void ob_osn_chat::squad_action_step() {
    if (okmisng <= 0) return;
    ob_sistem* s = find_sistem(world());
    if (s && okmisng >= 1 && okmisng <= num(SquadAction::last_ready_all)) {
        for (int k = 1; k <= 5; ++k)
            if (s->otr[k].AkOtr > num(SquadAvailability::ready)) s->otr[k].AkOtr = SquadAvailability::ready;
        s->g_save = 1;
    }
    const char* new_squad = okmisng == num(SquadAction::form_squad_2)   ? "ob_plys_otr2"
                            : okmisng == num(SquadAction::form_squad_3) ? "ob_plys_otr3"
                            : okmisng == num(SquadAction::form_squad_4) ? "ob_plys_otr4"
                            : okmisng == num(SquadAction::form_squad_5) ? "ob_plys_otr5"
                                                                        : nullptr;
    if (new_squad && world().types().find(new_squad)) world().create_named(new_squad, 0, 0);
    okmisng = 0;
}

void ob_osn_chat::on_input(const engine::InputEvent& e) {
    if (e.kind == engine::InputEvent::Kind::press) pressed_frame_ = world().frame_number();
    if (e.kind != engine::InputEvent::Kind::tap) return;
    // A player busy with the bar when the last soldier fell tapped on, and the answer that came
    // up under his finger took it: the evacuation, which cannot be undone. An answer takes only
    // a tap that began once it was shown, and none of a run of quick taps on its spot that
    // began before it was.
    const engine::World& w = world();
    if (!quick_repeat_tap(w))
        taps_since_ = w.last_tap().frame;
    else if (taps_since_ == 0)
        taps_since_ = w.tap_before().frame;
    if (const ob_chat_otvet* b = answer_at(e.view_x, e.view_y);
        b && (pressed_frame_ == 0 || pressed_frame_ < b->shown_frame || taps_since_ < b->shown_frame)) {
        x_hl = e.view_x;
        y_hl = e.view_y;
        return;
    }
    take_tap(e.view_x, e.view_y);
}

void ob_osn_chat::take_tap(double view_x, double view_y) {
    x_hl = view_x;
    y_hl = view_y;
    if (ob_chat_otvet* b = answer_at(view_x, view_y)) b->Aktiv_Klik = 1;
}

ob_chat_otvet* ob_osn_chat::answer_at(double view_x, double view_y) const {
    bool touched = false;
    ob_chat_otvet* nearest = nullptr;
    double nearest_d2 = 0;
    for (ob_chat_otvet& b : world().each<ob_chat_otvet>()) {
        // A button still fading in has no caption yet: a tap there was meant for what stood
        // under the finger before the dialogue came up (the bar, when the last soldier falls
        // while the player is busy with it), and must not choose an answer nobody could read.
        if (!b.fade.shown()) continue;
        const engine::Rect r = b.plate();
        const double cx = view_x < r.left ? r.left : (view_x > r.right ? r.right : view_x);
        const double cy = view_y < r.top ? r.top : (view_y > r.bottom ? r.bottom : view_y);
        const double dx = view_x - cx, dy = view_y - cy;
        if (dx * dx + dy * dy <= tap_radius * tap_radius) touched = true;
        const double ax = view_x - b.anchor_x, ay = view_y - b.anchor_y;
        const double d2 = ax * ax + ay * ay;
        if (!nearest || d2 < nearest_d2) {
            nearest = &b;
            nearest_d2 = d2;
        }
    }
    return touched ? nearest : nullptr;
}

bool ob_osn_chat::ignores_tap(double view_x, double view_y) const {
    if (start_A != static_cast<double>(PauseState::paused)) return false;
    // An answer that is fading out, once the other was chosen, accepts nothing.
    const ob_chat_otvet* b = answer_at(view_x, view_y);
    return !b || b->Aktiv_D == 2;
}

bool dialogue_ignores_tap(const engine::World& w, double view_x, double view_y) {
    for (const ob_osn_chat& chat : w.each<ob_osn_chat>())
        if (chat.ignores_tap(view_x, view_y)) return true;
    return false;
}

void ob_osn_chat::draw(engine::Draw& d) {
    if (ob_sistem* s = find_sistem(world())) {
        rs_W = s->rs_W_in;
        rs_H = s->rs_H_in;
    }
    const engine::Rect view = world().camera().view();
    x_ekran = view.left;
    y_ekran = view.top;
    const engine::Space before = d.space();
    d.set_space(engine::Space::view);
    const double w = world().camera().aspect * engine::Camera::rest_height;
    const double f = x_gran;
    std::size_t panel_mark = d.recorded();
    if (start_mn > num(Opening::created)) {
        lift_room(d, f);
        panel_mark = draw_panel(d, w, f);
    }
    draw_portraits(d, w, f);
    if (opened()) draw_names(d, w);
    // The panel and its people stand behind the speech bubbles that rise over its top edge.
    d.lift_since(panel_mark, bubble_layout::panel_depth);
    d.set_space(before);
}

void ob_osn_chat::lift_room(engine::Draw& d, double f) const {
    const engine::Camera& camera = world().camera();
    if (!world().exists<ob_sis_dop_chat>() || camera.view().bottom < world().scene().height) return;
    d.move_sprites_between(0, world().backdrop_drawn(), -room_lift * clamp_opacity(1 - f / 10) * camera.zoom());
}

std::size_t ob_osn_chat::draw_panel(engine::Draw& d, double w, double f) const {
    const double h = 900;
    if (const EndingBackdrop* b = ending_backdrop(msng_fon)) {
        // An ending hides the room and shows its picture, dimmed by the veil like any room.
        d.rect({0, 0, w, h}, night, 1);
        d.sprite(sheets::ris_final, b->frame, w / 2, h / 2, ending_scale, ending_scale, 0, engine::Color::white(),
                 clamp_opacity(1 - f / 10));
    }
    // The veil dims the paused room; during the fades it shows only near their ends, parting
    // from the view's centre line as two halves drawn outward.
    const double veil = clamp_opacity(veil_opacity - f / 10);
    const double part = veil_parting * f;
    d.rect({-part, 0, w / 2 - part, h}, night, veil);
    d.rect({w / 2 + part, 0, w + part, h}, night, veil);
    const double a = clamp_opacity(1 - f / 10);
    // The panel settles down onto its place as it fades in, and rises off it as it fades out.
    const std::size_t panel_mark = d.recorded();
    const double top = h - bubble_layout::panel_height - 5 * f;
    d.rect({0, top, w, h}, slab, a);
    d.rect({0, top, w, top + 4}, lamp, a);
    d.rect({0, top + 4, w, top + 6}, concrete, a);
    return panel_mark;
}

void ob_osn_chat::draw_portraits(engine::Draw& d, double w, double f) const {
    auto portrait = [&](double code, double shade, double lit, double cx) {
        if (!(code >= 1 && code <= last_speaker)) return;
        const double bottom = 900 - portrait_lift + 10 * f;
        const engine::Rect frame{cx - 118, bottom - 238, cx + 118, bottom + 4};
        d.rect(frame, night, clamp_opacity(0.9 - f / 10));
        const double frame_no = code - 1;
        // In colour while lit; fading to a black silhouette with a thin light rim while not.
        if (shade < 95)
            d.sprite(sheets::ris_person, frame_no, cx, bottom, 1, 1, 0, engine::Color::white(),
                     clamp_opacity(0.9 - f / 10));
        if (shade > 10) {
            const double a = clamp_opacity(shade / 100 - f / 10);
            // The rim is the bust's white outline (the sheet holds one after the busts): a tint
            // only darkens, so the bust itself tinted grey would leave its dark edge dark and
            // the silhouette would melt into the frame.
            // The rim belongs to the silhouette alone: half lit, the face already shows, and a
            // rim over it reads as a cap or a hood, as though another man had the word.
            const double rim_a = clamp_opacity((shade - 50) / 50 - f / 10);
            if (rim_a > 0) d.sprite(sheets::ris_person, frame_no + last_speaker, cx, bottom, 1.01, 1.01, 0, rim, rim_a);
            d.sprite(sheets::ris_person, frame_no, cx, bottom, 1, 1, 0, engine::Color::black(), a);
        }
        // The frame tells who has the word from the page's first frame on, while a portrait
        // that has just been lit still comes out of its silhouette: a lit speaker's frame is
        // lamp-lit with a bar along its top, a dark one's is grey concrete.
        const double frame_alpha = clamp_opacity(1 - f / 10);
        if (lit == 1) {
            d.rect(frame, lamp, frame_alpha, true);
            d.rect({frame.left, frame.top, frame.right, frame.top + speaker_bar}, lamp, frame_alpha);
        } else {
            d.rect(frame, concrete, frame_alpha, true);
        }
    };
    portrait(rs_pers_1, ton_1, ten_pers_1, portrait_inset);
    portrait(rs_pers_2, ton_2, ten_pers_2, w - portrait_inset);
}

void ob_osn_chat::draw_names(engine::Draw& d, double w) const {
    engine::TextStyle st;
    st.font = fonts::body_bold;
    st.halign = engine::HAlign::center;
    st.valign = engine::VAlign::middle;
    st.color = text_colour;
    st.box_width = 260;
    st.box_height = 36;
    if (rs_pers_1 > 0 && !nam_pers_1.empty()) d.text(name_inset, 900 - name_height, nam_pers_1, st);
    if (rs_pers_2 > 0 && !nam_pers_2.empty()) d.text(w - name_inset, 900 - name_height, nam_pers_2, st);
}

void ob_osn_chat::hash_state(std::uint64_t& hash) const {
    WithFields::hash_state(hash);
    engine::hash_mix(hash, nam_pers_1);
    engine::hash_mix(hash, nam_pers_2);
    engine::hash_mix(hash, text_osn);
    engine::hash_mix(hash, otvet_1A);
    engine::hash_mix(hash, otvet_2B);
}

}  // namespace holdout

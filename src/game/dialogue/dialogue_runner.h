#pragma once
// The dialogue runner: one open conversation. An opener creates it (anywhere; (900, 450) by
// custom) and sets the step number and the two speakers in the same frame. The runner pauses
// the world, fades its panel in along the bottom of the view, asks the content table to fill
// each page, shows the page as a bubble with up to two answers, and on a final answer's
// close resumes the world and fades out.

#include <cstddef>
#include <string>
#include <string_view>

#include "game/core/camera_target.h"
#include "game/core/fields.h"
#include "game/dialogue/dialogue_family.h"

namespace holdout {

class ob_chat_otvet;

/// `text_NT`: the page to load, or the answer just chosen.
enum class PageState : int { first_load = 0, first_page = 1, handled = 750, final_action = 777, final_other = 888 };

/// `Aktiv_load`: whether a page load is waiting.
enum class LoadState : int { idle = 0, requested = 1, ready = 2 };

/// `start_mn`: the runner's opening.
enum class Opening : int { created = 1, fading_in = 2, shown = 3 };

/// `start_A`: the pause of the world.
enum class PauseState : int { resumed = 0, not_started = 1, paused = 2 };

/// `okmisng`: squad actions taken as the dialogue opens.
enum class SquadAction : int {
    none = 0,
    form_squad_2 = 1,
    form_squad_3 = 2,
    last_ready_all = 9,
    form_squad_4 = 10,
    form_squad_5 = 11
};

/// The dialogue runner.
class ob_osn_chat : public WithFields<ob_osn_chat, ob_ves_syget> {
public:
    static constexpr std::string_view type_name = "ob_osn_chat";

    // Set by the opener.
    double N_Syget = 0;     ///< dialogue step number; never changed once set
    double otrdoas = 0;     ///< left speaker code given by the opener
    double otrdoas2 = 0;    ///< right speaker code given by the opener (usually the squad's)
    double okmisng = 0;     ///< squad action code (SquadAction)
    double ladng_stmn = 0;  ///< 1: the settings buttons stay usable during the pause

    // The runner's own state.
    double msng_fon = 0;          ///< ending picture code: 0 none, 11, 12, 21, 22
    double text_NT = 0;           ///< page state (PageState, or a page number)
    double Aktiv_load = 1;        ///< LoadState
    double start_mn = 1;          ///< Opening
    double start_A = 1;           ///< PauseState
    double x_gran = 0;            ///< fade step: 10 down to 0 fading in, 0 up past 10 fading out
    double skt_x = 0, skt_y = 0;  ///< where the room's camera target stood as the pause began

    // Speakers, written through `mn_Person`.
    double rs_pers_1 = 0, rs_pers_2 = 0;    ///< speaker code on the left and on the right
    std::string nam_pers_1, nam_pers_2;     ///< names shown under the portraits
    double ten_pers_1 = 0, ten_pers_2 = 0;  ///< 1 lit (in colour), 0 a silhouette
    double ton_1 = 100, ton_2 = 100;        ///< shade 0 (colour) to 100 (silhouette)

    // The page, written by the content.
    std::string text_osn;   ///< page text
    double text_tabl = 0;   ///< page line count
    double otvet_A = 0;     ///< answer A's code: 0 none, a page number, 777 or 888
    std::string otvet_1A;   ///< answer A's caption
    double text1_tabl = 0;  ///< answer A's line count
    double akt_syg_A = 0;   ///< answer A's spare flag, cleared with the answers
    double otvet_B = 0;     ///< answer B's code
    std::string otvet_2B;   ///< answer B's caption
    double text2_tabl = 0;  ///< answer B's line count
    double akt_syg_B = 0;   ///< answer B's spare flag, cleared with the answers

    double rs_W = 1600, rs_H = 900;   ///< view size, from the global state
    double x_ekran = 0, y_ekran = 0;  ///< view origin in the room
    double x_hl = 0, y_hl = 0;        ///< last tap, in the view's layout

    void create() override;
    void step() override;
    void on_input(const engine::InputEvent& e) override;
    void draw(engine::Draw& d) override;

    bool opened() const { return start_mn == static_cast<double>(Opening::shown) && Aktiv_D == 0; }

    /// The runner's answer-button hit test: the button whose anchor is nearest the tap gets
    /// its click, if a circle of `tap_radius` around the tap touches any button's plate.
    void take_tap(double view_x, double view_y);
    static constexpr double tap_radius = 25;
    /// The answer button that hit test picks for a tap at this view point; none off them all.
    ob_chat_otvet* answer_at(double view_x, double view_y) const;
    /// While the runner holds the world paused, nothing but an answer that is still open can
    /// take a tap: true when a tap at this view point falls on no such answer.
    bool ignores_tap(double view_x, double view_y) const;

private:
    /// The frame the finger last went down in while the runner stood, 0 before: a tap whose
    /// press it never saw began before the dialogue came up.
    std::uint64_t pressed_frame_ = 0;
    /// The frame of the first tap of the run of quick taps on one spot that the last tap
    /// belongs to, 0 before any.
    std::uint64_t taps_since_ = 0;

    void opening_step();
    bool another_shown() const;
    void start_pause();
    void closing_step();
    void shade_step();
    void load_request_step();
    void load_step();
    void squad_action_step();
    /// Under a dialogue that holds the view on a scene's bottom, draws the scene's picture higher.
    void lift_room(engine::Draw& d, double f) const;
    /// The veil and the panel; returns the mark where the panel begins, to be lifted in front of
    /// the speech bubbles.
    std::size_t draw_panel(engine::Draw& d, double w, double f) const;
    void draw_portraits(engine::Draw& d, double w, double f) const;
    void draw_names(engine::Draw& d, double w) const;

    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_osn_chat>>({
            {"N_Syget", &ob_osn_chat::N_Syget},       {"otrdoas", &ob_osn_chat::otrdoas},
            {"otrdoas2", &ob_osn_chat::otrdoas2},     {"okmisng", &ob_osn_chat::okmisng},
            {"ladng_stmn", &ob_osn_chat::ladng_stmn}, {"msng_fon", &ob_osn_chat::msng_fon},
            {"text_NT", &ob_osn_chat::text_NT},       {"Aktiv_load", &ob_osn_chat::Aktiv_load},
            {"start_mn", &ob_osn_chat::start_mn},     {"start_A", &ob_osn_chat::start_A},
            {"x_gran", &ob_osn_chat::x_gran},         {"skt_x", &ob_osn_chat::skt_x},
            {"skt_y", &ob_osn_chat::skt_y},           {"rs_pers_1", &ob_osn_chat::rs_pers_1},
            {"rs_pers_2", &ob_osn_chat::rs_pers_2},   {"ten_pers_1", &ob_osn_chat::ten_pers_1},
            {"ten_pers_2", &ob_osn_chat::ten_pers_2}, {"ton_1", &ob_osn_chat::ton_1},
            {"ton_2", &ob_osn_chat::ton_2},           {"text_tabl", &ob_osn_chat::text_tabl},
            {"otvet_A", &ob_osn_chat::otvet_A},       {"text1_tabl", &ob_osn_chat::text1_tabl},
            {"akt_syg_A", &ob_osn_chat::akt_syg_A},   {"otvet_B", &ob_osn_chat::otvet_B},
            {"text2_tabl", &ob_osn_chat::text2_tabl}, {"akt_syg_B", &ob_osn_chat::akt_syg_B},
        });
    }

public:
    void hash_state(std::uint64_t& hash) const override;
};

/// The camera holder: keeps the view where it was while the room's own camera target is
/// paused under a dialogue. It does not follow drags.
class ob_sis_dop_chat : public engine::Object<ob_sis_dop_chat, osn_sis_mb> {
public:
    static constexpr std::string_view type_name = "ob_sis_dop_chat";
    void step() override { clamp_position(); }
    void on_input(const engine::InputEvent&) override {}
};

/// Sets the close flag on every part of the open dialogue.
void close_dialogue(engine::World& world);

/// Whether an open dialogue that holds the world paused lets a tap at this view point fall on
/// nothing (it is on none of its answers that are still open).
bool dialogue_ignores_tap(const engine::World& world, double view_x, double view_y);

}  // namespace holdout

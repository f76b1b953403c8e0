#pragma once
// The dialogue's speech bubbles and answer buttons. Each loaded page adds a bubble left of the
// view's centre; each chosen answer adds one right of it; older bubbles scroll up and leave at
// the top. The current page's answers are buttons on the panel, A above B.

#include <string>
#include <string_view>

#include "engine/handle.h"
#include "game/core/fields.h"
#include "game/dialogue/dialogue_family.h"

namespace holdout {

class ob_osn_chat;

/// Sizes of the bubbles and buttons, in the view's 900-high layout.
namespace bubble_layout {
constexpr double row = 20;          ///< one text row of a bubble
constexpr double cap = 14;          ///< height of a bubble's top and bottom cap
constexpr double page_side = -50;   ///< a page bubble's offset from the centre
constexpr double answer_side = 25;  ///< a chosen answer's offset from the centre
constexpr double button_half_width = 330;
/// A page's plate reaches from its place to the answer buttons' right edge. A chosen answer's
/// plate, centred on its own place right of the page's, ends at that same edge: it stands
/// within the page's span, indented on the left as a reply, and never juts out past the page
/// and the buttons on the right.
constexpr double bubble_half_width = button_half_width - page_side;
constexpr double answer_half_width = button_half_width - answer_side;
/// What a text keeps clear of its plate's sides, in all: a bubble's lines stand well in from
/// its edges, a button's caption may come closer to its frame.
constexpr double bubble_text_room = 40, button_text_room = 24;
constexpr double start_y = 475;  ///< where a new bubble starts on the layout
/// The dialogue panel's height at the bottom of the 900-high layout: a new bubble starts over its
/// top edge, the gold line, and rises clear of it.
constexpr double panel_height = 375;
constexpr double panel_top = 900 - panel_height;
constexpr double button_top = -45;  ///< the button's plate, about its anchor at its centre
constexpr double button_bottom = 45;
constexpr double answer_a_height = 225;  ///< anchor height above the bottom of the view
constexpr double answer_b_height = 75;
/// Drawing depths, front to back: the answer buttons on the panel; the speech bubbles, which
/// rise over the panel's top edge, text and all; the panel with its portraits and names; the
/// runner's veil over the paused room.
constexpr double button_depth = -100003, bubble_depth = -100002, panel_depth = -100001;
}  // namespace bubble_layout

/// Fading shared by the bubbles and the buttons: in over ten steps, out over eleven.
struct DialogueFade {
    double x_gran = 0;    ///< fade step
    double start_mn = 1;  ///< 1 created, 2 fading in, 3 shown
    double start_A = 1;   ///< 1 until the first step
    /// One step; true when the part has faded out and is to be destroyed.
    bool step(double close_flag);
    double opacity() const { return 1 - x_gran / 10; }
    bool shown() const { return start_mn == 3; }
};

/// A speech bubble: a page text or a chosen answer.
class ob_chat_txt : public engine::Object<ob_chat_txt, ob_ves_syget> {
public:
    static constexpr std::string_view type_name = "ob_chat_txt";

    std::string text_osn;                   ///< the text shown
    double text_tabl = 0;                   ///< line count value t: the body is 20 t tall
    double podiom = 0;                      ///< pixels still to scroll up
    double y_txt = bubble_layout::start_y;  ///< place on the 900-high layout, top of its body
    double storona = 0;                     ///< offset from the view's centre
    DialogueFade fade;

    void step() override;
    void draw(engine::Draw& d) override;
    void hash_state(std::uint64_t& hash) const override;

    /// The plate on the layout of a view `view_w` wide.
    engine::Rect plate(double view_w) const;
};

/// An answer button on the panel.
class ob_chat_otvet : public engine::Object<ob_chat_otvet, ob_ves_syget> {
public:
    static constexpr std::string_view type_name = "ob_chat_otvet";

    std::string text_osn;                ///< caption
    double text_tabl = 0;                ///< line count value t
    double tip_knop = 0;                 ///< anchor height above the bottom: 225 answer A, 75 answer B
    double otvet = 0;                    ///< answer code
    double Aktiv_Klik = 0;               ///< 0 none, 1 tapped, 2 accepted
    double anchor_x = 0, anchor_y = 0;   ///< anchor on the layout, kept up to date as drawn
    engine::Handle<ob_osn_chat> runner;  ///< the dialogue it answers
    DialogueFade fade;
    /// The frame it was first shown in whole, 0 before: input bookkeeping, not a field, which
    /// tells a tap aimed at it from one that began before it was there.
    std::uint64_t shown_frame = 0;

    void step() override;
    void draw(engine::Draw& d) override;
    void hash_state(std::uint64_t& hash) const override;

    /// Places the anchor for a view `view_w` wide.
    void place(double view_w);
    engine::Rect plate() const;

private:
    void accept();
};

/// Whether any bubble still has to scroll.
bool bubbles_scrolling(const engine::World& world);

/// `skr_red_syget`: builds the loaded page of the runner as a bubble and its answer buttons.
void skr_red_syget(ob_osn_chat& chat);

/// A text as a bubble lays it out: without the blank lines around it or the tabs that indent
/// its lines.
std::string bubble_text(std::string_view text);

}  // namespace holdout

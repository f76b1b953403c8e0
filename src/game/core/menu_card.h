#pragma once
// The menu card: every on-screen button and card slides in over ten frames from the right
// while fading in, acts on a tap only once fully in, and slides out and goes when closed.
// A card type gives its parameters (CardStyle) and its action; the rest is written here once.

#include <string_view>

#include "engine/draw_list.h"
#include "engine/instance.h"
#include "engine/world.h"
#include "game/core/fields.h"
#include "game/core/tap_layers.h"

namespace holdout {

class ob_sistem;

/// Where a card's layout position is measured from on the 1600 x 900 reference.
enum class CardAnchor : int { top_left, bottom_right, centre, bottom_left, bottom_centre };

/// What one card type varies.
struct CardStyle {
    double step = 1;          ///< slide units a frame (1, 2, 5 or 0.5)
    double offset = 5;        ///< px of slide per unit (5, 10, 15 or 25)
    double alpha_base = 0.9;  ///< opacity when fully in (0.5 to 1)
    CardAnchor anchor = CardAnchor::top_left;
    bool tap_cue = true;             ///< a tap plays the tap or refusal cue
    bool early_tap_refused = false;  ///< a tap while sliding in plays the refusal cue (else it is lost)
    /// Pinned to the screen: laid out on the base view in the view's own units and drawn in
    /// them, so that a zoom leaves the card's size and place on screen as they are (the
    /// bottom bars). Its room place, where taps find it, follows the zoom.
    bool pinned = false;
};

/// `start_mn`: how far a card has come in.
enum class CardEntry : int { created = 1, sliding_in = 2, in = 3 };

/// The card convention over a layer type (`ob_knop_1` .. `ob_knop_5`, or `osn_knop` for cards
/// that read their own touches).
template <class Self, class Layer>
class MenuCard : public engine::Object<Self, Layer> {
private:
    static constexpr auto card_fields() {
        return std::to_array<FieldRef<MenuCard>>({{"knop_kntr", &MenuCard::knop_kntr},
                                                  {"xto", &MenuCard::xto},
                                                  {"yto", &MenuCard::yto},
                                                  {"start_mn", &MenuCard::start_mn},
                                                  {"x_gran", &MenuCard::x_gran}});
    }

public:
    double knop_kntr = 0;                       ///< function code: which action the card performs
    double xto = 0, yto = 0;                    ///< position on the 1600 x 900 layout
    double start_mn = 1;                        ///< CardEntry
    double x_gran = 10;                         ///< slide offset: 10 at the start of the slide-in, 0 fully in
    engine::Handle<engine::Instance> aktiv_id;  ///< the instance the card acts on, where it needs one

    /// Slides, takes a tap and keeps the card in place; a card type with a step of its own calls
    /// this one first (and stops if the card is gone).
    void step() override;
    /// Draws the picture through `draw_card`, from the second slide state on.
    void draw(engine::Draw& d) override;
    bool set_field(std::string_view name, double value) override {
        return set_listed(*this, card_fields(), name, value) || Layer::set_field(name, value);
    }
    bool get_field(std::string_view name, double& value) const override {
        return get_listed(*this, card_fields(), name, value) || Layer::get_field(name, value);
    }
    void hash_state(std::uint64_t& hash) const override {
        Layer::hash_state(hash);
        hash_listed(*this, card_fields(), hash);
    }

    /// The card's top-left in the room this frame: the view's corner plus its layout place.
    engine::Point screen_place() const;
    /// The same place in the view's own units (900 high at any zoom), for a pinned card.
    engine::Point view_place() const;
    bool fully_in() const { return start_mn == static_cast<double>(CardEntry::in); }

protected:
    /// The card type's parameters.
    virtual CardStyle style() const { return {}; }
    /// Performs the action of `knop_kntr`. False means refused: the refusal cue plays.
    virtual bool act() { return true; }
    /// Draws the picture at a top-left point; by default the card's sheet with its code as frame.
    virtual void draw_card(engine::Draw& d, double x, double y, double alpha);

private:
    void slide();
    void take_tap();
};

/// Opens a card the way every screen does: off screen, then its layout place and function code,
/// which replace the card's own creation defaults.
template <class Card>
Card& open_card(engine::World& world, double xto, double yto, double knop_kntr = 0) {
    Card& card = world.create<Card>(-500, -500);
    card.xto = xto;
    card.yto = yto;
    card.knop_kntr = knop_kntr;
    return card;
}

/// The look of a card's plate: its frame block in the card plate sheet.
enum class CardLook : int { normal = 0, ready = 1, refused = 2, locked = 3 };

/// The padlock a locked card shows over its picture: the frame after the plates' looks, 24 px
/// square from its top-left corner.
inline constexpr int card_padlock_frame = 36;

/// The locked grey on a locked plate's dark middle: a name, the caption under it, and the tint
/// that dims a locked card's picture while it stays as solid as the plate.
inline constexpr engine::Color locked_card_name = engine::Color::hex(0xc9d3dc);
inline constexpr engine::Color locked_card_text = engine::Color::hex(0x9fb0bf);
inline constexpr engine::Color locked_card_tint = engine::Color::hex(0x5d6b78);

/// How far in from a plate's sides its inner line runs; a caption keeps inside it.
inline constexpr double card_plate_inset = 10;

/// Which of a plate's edges carry its rim: all four, or all but the lower one, for a panel that
/// stands on the view's bottom edge and reads as docked there rather than cut off.
enum class PlateRim : int { whole = 0, open_bottom = 1 };

/// Draws a card's plate over a room rectangle: the corners as drawn, the edges stretched along
/// their length and the middle both ways, so any card size keeps its rim. `alpha` is the card's
/// fade; the plate is drawn at `card_plate_alpha` of it. With an open bottom the side edges and
/// the middle run down to the rectangle's lower side, with no rim line along it.
void draw_card_plate(engine::Draw& d, const engine::Rect& r, CardLook look, double alpha,
                     PlateRim rim = PlateRim::whole);
/// Where a worded plate stands by the point it is given: its top edge, its middle or its
/// bottom edge there.
enum class PlateAnchor : int { top, middle, bottom };
/// Draws a plate of the given look `width` wide round words wrapped and centred in it, `pad`
/// from its edges, centred on `cx` and standing by `y` as anchored; the words take the style's
/// font, colour and opacity, the plate its opacity. Returns the plate.
engine::Rect draw_worded_plate(engine::Draw& d, std::string_view words, engine::TextStyle st, double cx, double y,
                               double width, double pad, CardLook look, PlateAnchor anchor);
/// How opaque a plate is at a card's fade: solid whenever the card shows at all, from the first
/// frame of its slide-in to the last of its slide-out, so nothing behind a panel shows through it.
double card_plate_alpha(double fade);

/// The anchoring shift of a card on a view of the given size.
engine::Point card_anchor_shift(CardAnchor anchor, double view_w, double view_h);
/// The view size cards place themselves by (`rs_W_in` x `rs_H_in`), from the global state.
engine::Point card_view_size(const engine::World& world);
/// The view size pinned cards place themselves by: the base view (`rs_W` x `rs_H`), which is
/// the view's size in its own units at any zoom.
engine::Point pinned_view_size(const engine::World& world);
/// Where a point laid out on the view's own units, moved by an anchoring shift in the same
/// units, stands in the room this frame. At the base zoom it is the view's corner plus both.
engine::Point pinned_room_place(const engine::World& world, engine::Point layout, engine::Point shift);
/// Requests an interface cue on the global state.
void request_interface_cue(engine::World& world, bool refused);

}  // namespace holdout

#include "game/core/menu_card_impl.h"

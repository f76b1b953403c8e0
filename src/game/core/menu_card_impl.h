/*
 * Gives cards their frame: a step slides the card, answers a pending tap and moves it to its
 * layout place, and a draw paints it shifted by the slide. start_mn and x_gran carry the slide's
 * progress from one to the other. The slide shifts only the picture, so x and y hold the resting
 * place from the first step.
 */
#pragma once
// Bodies of the menu card template (included by menu_card.h).

#include "engine/world.h"
#include "game/core/menu_card.h"

namespace holdout {

template <class Self, class Layer>
void MenuCard<Self, Layer>::step() {
    // Sliding first lets a tap act in the very step the card arrives. It may also destroy a
    // closing card, and then nothing below may run.
    slide();
    if (!this->alive()) return;
    take_tap();
    const engine::Point p = screen_place();
    this->x = p.x;
    this->y = p.y;
}

template <class Self, class Layer>
void MenuCard<Self, Layer>::slide() {
    const CardStyle s = style();
    if (this->Aktiv_D == 2) {
        // With step 1 a fully open card goes 1, 2 and on to 10, and is destroyed at 11, on the
        // eleventh step.
        x_gran += s.step;
        if (x_gran > 10) this->destroy();
        return;
    }
    if (start_mn == static_cast<double>(CardEntry::created)) {
        x_gran = 10;
        start_mn = static_cast<double>(CardEntry::sliding_in);
    } else if (start_mn == static_cast<double>(CardEntry::sliding_in)) {
        if (x_gran > 0) x_gran -= s.step;
        // A step that does not divide 10 would run past zero: 3 gives 10, 7, 4, 1, -2, and the
        // last becomes 0.
        if (x_gran <= 0) {
            x_gran = 0;
            start_mn = static_cast<double>(CardEntry::in);
        }
    }
}

template <class Self, class Layer>
void MenuCard<Self, Layer>::take_tap() {
    if (this->Aktiv_Klik != 1) return;
    // A tap during the slide, or on a closing card, is lost: a double tap must not act twice.
    // Cards that price a purchase answer one that comes too early with the refusal cue.
    const CardStyle s = style();
    if (fully_in() && this->Aktiv_D == 0) {
        // Aktiv_Klik is still 1 while act() runs. It is cleared below whatever the outcome, so a
        // lost tap is not kept for later.
        const bool done = act();
        if (s.tap_cue) request_interface_cue(this->world(), !done);
    } else if (s.early_tap_refused && this->Aktiv_D == 0) {
        request_interface_cue(this->world(), true);
    }
    this->Aktiv_Klik = 0;
}

template <class Self, class Layer>
engine::Point MenuCard<Self, Layer>::screen_place() const {
    auto& w = this->world();
    const CardStyle s = style();
    const engine::Point view = s.pinned ? pinned_view_size(w) : card_view_size(w);
    // On a view 1800 wide a bottom_right card with xto 1500 is shifted by 200 and, unpinned,
    // stands 1700 from the view's left.
    const engine::Point shift = card_anchor_shift(s.anchor, view.x, view.y);
    if (s.pinned) return pinned_room_place(w, {xto, yto}, shift);
    return {w.camera().x + xto + shift.x, w.camera().y + yto + shift.y};
}

template <class Self, class Layer>
engine::Point MenuCard<Self, Layer>::view_place() const {
    const engine::Point view = pinned_view_size(this->world());
    const engine::Point shift = card_anchor_shift(style().anchor, view.x, view.y);
    return {xto + shift.x, yto + shift.y};
}

template <class Self, class Layer>
void MenuCard<Self, Layer>::draw(engine::Draw& d) {
    if (start_mn <= static_cast<double>(CardEntry::created)) return;
    const CardStyle s = style();
    if (s.pinned) {
        const engine::Space before = d.space();
        d.set_space(engine::Space::view);
        const engine::Point p = view_place();
        draw_card(d, p.x + x_gran * s.offset, p.y, s.alpha_base - x_gran / 9);
        d.set_space(before);
        return;
    }
    const engine::Point p = screen_place();
    draw_card(d, p.x + x_gran * s.offset, p.y, s.alpha_base - x_gran / 9);
}

template <class Self, class Layer>
void MenuCard<Self, Layer>::draw_card(engine::Draw& d, double px, double py, double alpha) {
    if (this->sheet == engine::SheetId::none) return;
    d.sprite(this->sheet, knop_kntr, px, py, this->scale_x, this->scale_y, this->angle, this->tint, alpha);
}

}  // namespace holdout

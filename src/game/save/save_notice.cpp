#include "game/save/save_notice.h"

#include <string>

#include "assets/font_ids.h"
#include "engine/camera.h"
#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/core/sistem.h"

namespace holdout {

namespace {

constexpr engine::Color plate = engine::Color::hex(0x1c232b);
constexpr engine::Color danger = engine::Color::hex(0xd8433a);
constexpr engine::Color text_colour = engine::Color::hex(0xf2efe6);
constexpr double notice_width = 900;   // view px, centred
constexpr double notice_height = 110;  // enough for the headline and two lines of detail
// Below the top bar and the wave countdown, clear of the bars and panels along the bottom.
constexpr double notice_top = 112;
constexpr double padding = 14;

}  // namespace

void draw_save_failure(ob_sistem& s, engine::Draw& d) {
    engine::World& w = s.world();
    const std::string& reason = w.storage().last_error();
    if (reason.empty()) return;
    const engine::Space before = d.space();
    d.set_space(engine::Space::view);
    const double view_w = w.camera().aspect * engine::Camera::rest_height;
    const double left = (view_w - notice_width) / 2;
    const double top = notice_top;
    d.rect({left, top, left + notice_width, top + notice_height}, plate, 0.95);
    d.rect({left, top, left + notice_width, top + 4}, danger);

    engine::TextStyle headline;
    headline.font = fonts::body_bold;
    headline.color = text_colour;
    headline.halign = engine::HAlign::center;
    headline.box_width = notice_width - 2 * padding;
    d.text(left + notice_width / 2, top + padding, s.tr("Saving failed. Your last save is safe."), headline);

    // The storage's own words say what went wrong and that it tries again.
    engine::TextStyle detail = headline;
    detail.font = fonts::small;
    detail.box_height = notice_height - 3 * padding - 24;
    d.text(left + notice_width / 2, top + 2 * padding + 24, reason, detail);
    d.set_space(before);
}

void draw_save_failure_in_front(engine::World& w, engine::Draw& d) {
    if (ob_sistem* s = find_sistem(w)) draw_save_failure(*s, d);
}

}  // namespace holdout

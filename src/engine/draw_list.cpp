#include "engine/draw_list.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

double clamp_alpha(double a) {
    if (!(a > 0)) return 0;  // NaN too
    return a < 1 ? a : 1;
}

// Floors a frame and wraps it into the sheet's frames; negative frames count back from the end.
int wrap_frame(double frame, int frames) {
    if (frames <= 1 || !std::isfinite(frame)) return 0;
    const double f = std::floor(frame);
    const double n = frames;
    double m = std::fmod(f, n);
    if (m < 0) m += n;
    return static_cast<int>(m);
}

}  // namespace

void Draw::sprite(SheetId sheet, double frame, double x, double y, double scale_x, double scale_y, double angle,
                  Color tint, double alpha) {
    const SheetInfo* info = sheets_.get(sheet);
    if (info == nullptr) return;
    DrawRequest r;
    r.kind = DrawRequest::Kind::sprite;
    r.space = space_;
    r.sprite = {sheet, wrap_frame(frame, info->frames), x, y, scale_x, scale_y, angle, tint, clamp_alpha(alpha)};
    list_.push(std::move(r));
}

void Draw::rect(const Rect& rc, Color color, double alpha, bool outline) {
    DrawRequest r;
    r.kind = DrawRequest::Kind::rect;
    r.space = space_;
    r.rect = {rc, color, clamp_alpha(alpha), outline};
    list_.push(std::move(r));
}

void Draw::line(double x1, double y1, double x2, double y2, double width, Color from, Color to, double alpha) {
    DrawRequest r;
    r.kind = DrawRequest::Kind::line;
    r.space = space_;
    r.line = {x1, y1, x2, y2, width, from, to, clamp_alpha(alpha)};
    list_.push(std::move(r));
}

const TextBlock& Draw::text(double x, double y, std::string_view utf8, const TextStyle& style) {
    // A missing font still lays the text out (with no width), so its place stays known.
    const FontInfo none;
    const FontInfo* font = fonts_.get(style.font);
    DrawRequest r;
    r.kind = DrawRequest::Kind::text;
    r.space = space_;
    r.text.text = std::string(utf8);
    r.text.layout = layout_text(font ? *font : none, style.font, x, y, utf8, style);
    r.text.color = style.color;
    r.text.alpha = clamp_alpha(style.alpha);
    list_.push(std::move(r));
    return list_.requests().back().text.layout;
}

}  // namespace engine

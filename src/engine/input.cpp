// The gesture recogniser. Raw events of one frame are taken in the order they came, so a
// press and a release that arrive together both count (and make a tap). Touches still down
// at the end of the frame report `held` and age by the frame's time; a drag that goes on
// moving in the frame it lifts reports that last stretch as `held` just before its release,
// so a quick flick is not lost between two frames.

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/input.h"

namespace engine {
namespace {

InputEvent at(InputEvent::Kind kind, int pointer, int x, int y) {
    InputEvent e;
    e.kind = kind;
    e.pointer = pointer;
    e.window_x = x;
    e.window_y = y;
    return e;
}

}  // namespace

std::vector<InputEvent> GestureRecognizer::frame(const std::vector<RawInput>& raw, double frame_seconds) {
    std::vector<InputEvent> out;
    for (const RawInput& r : raw) {
        switch (r.kind) {
            case RawInput::Kind::down:
                pointer_down(r, out);
                break;
            case RawInput::Kind::move:
                pointer_move(r);
                break;
            case RawInput::Kind::up:
                pointer_up(r, out);
                break;
            case RawInput::Kind::wheel: {
                InputEvent e = at(InputEvent::Kind::wheel, r.pointer, last_x_, last_y_);
                e.wheel = r.wheel;
                out.push_back(e);
                break;
            }
            case RawInput::Kind::key: {
                InputEvent e = at(InputEvent::Kind::key, r.pointer, last_x_, last_y_);
                e.key = r.key;
                out.push_back(e);
                break;
            }
        }
    }
    pinch(out);
    for (Touch& t : touches_) {
        out.push_back(at(InputEvent::Kind::held, t.pointer, t.x, t.y));
        t.held_x = t.x;
        t.held_y = t.y;
        t.held_seconds += frame_seconds;
    }
    return out;
}

GestureRecognizer::Touch* GestureRecognizer::find(int pointer) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.pointer == pointer; });
    return it == touches_.end() ? nullptr : &*it;
}

void GestureRecognizer::pointer_down(const RawInput& r, std::vector<InputEvent>& out) {
    Touch* t = find(r.pointer);
    if (!t) {
        touches_.push_back(Touch{});
        t = &touches_.back();
    }
    mouse_seen_ = r.pointer == 0;
    mouse_x_ = r.x;
    mouse_y_ = r.y;
    // A second down for a pointer already down (a lost release) starts it afresh.
    *t = Touch{r.pointer, r.x, r.y, r.x, r.y, 0, false, r.x, r.y};
    if (touches_.size() == 1) {
        last_x_ = r.x;
        last_y_ = r.y;
    }
    out.push_back(at(InputEvent::Kind::press, r.pointer, r.x, r.y));
}

bool GestureRecognizer::hover(int& x, int& y) const {
    if (!mouse_seen_ || !touches_.empty()) return false;
    x = mouse_x_;
    y = mouse_y_;
    return true;
}

bool GestureRecognizer::tap_point(int& x, int& y) const {
    if (hover(x, y)) return true;
    if (touches_.size() != 1) return false;  // none, or a pinch
    const Touch& t = touches_.front();
    if (t.dragged || t.held_seconds + 1e-9 >= tap_hold_limit) return false;
    x = t.x;
    y = t.y;
    return true;
}

void GestureRecognizer::pointer_move(const RawInput& r) {
    // A finger leaves no pointer resting on the screen; the mouse does, wherever it went last.
    mouse_seen_ = r.pointer == 0;
    mouse_x_ = r.x;
    mouse_y_ = r.y;
    Touch* t = find(r.pointer);
    if (!t) {
        // A hovering mouse still moves the pointer position.
        if (touches_.empty()) {
            last_x_ = r.x;
            last_y_ = r.y;
        }
        return;
    }
    t->x = r.x;
    t->y = r.y;
    int dx = r.x - t->start_x, dy = r.y - t->start_y;
    if (dx * dx + dy * dy > tap_slop * tap_slop) t->dragged = true;
    if (t == &touches_.front()) {
        last_x_ = r.x;
        last_y_ = r.y;
    }
}

void GestureRecognizer::pointer_up(const RawInput& r, std::vector<InputEvent>& out) {
    Touch* t = find(r.pointer);
    if (!t) {
        // The down was never seen (it went to another window); report the release only.
        out.push_back(at(InputEvent::Kind::release, r.pointer, r.x, r.y));
        return;
    }
    pointer_move(r);
    if (t->dragged && (t->x != t->held_x || t->y != t->held_y))
        out.push_back(at(InputEvent::Kind::held, t->pointer, t->x, t->y));
    out.push_back(at(InputEvent::Kind::release, r.pointer, r.x, r.y));
    // A tiny tolerance, so that 18 frames of 1/30 s count as the full 0.6 s.
    if (!t->dragged && t->held_seconds + 1e-9 < tap_hold_limit) {
        out.push_back(at(InputEvent::Kind::tap, r.pointer, r.x, r.y));
    }
    touches_.erase(touches_.begin() + (t - touches_.data()));
    if (!touches_.empty()) {
        last_x_ = touches_.front().x;
        last_y_ = touches_.front().y;
    }
}

void GestureRecognizer::pinch(std::vector<InputEvent>& out) {
    if (touches_.size() < 2) {
        last_pinch_distance_ = -1;
        return;
    }
    Touch& a = touches_[0];
    Touch& b = touches_[1];
    double dx = b.x - a.x, dy = b.y - a.y;
    double distance = std::sqrt(dx * dx + dy * dy);
    if (last_pinch_distance_ >= 0 && distance != last_pinch_distance_) {
        InputEvent e = at(InputEvent::Kind::pinch, a.pointer, (a.x + b.x) / 2, (a.y + b.y) / 2);
        e.pinch = distance - last_pinch_distance_;
        out.push_back(e);
        // Fingers that pinched tap nothing when they lift.
        a.dragged = true;
        b.dragged = true;
    }
    last_pinch_distance_ = distance;
}

}  // namespace engine

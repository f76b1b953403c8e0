// One frame, always whole and always in the same order of phases.

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/world.h"

namespace engine {

namespace {

bool takes_part(const Instance* p) {
    return p->alive() && p->active();
}

// A depth that is no number sorts as 0, so one bad value cannot upset the whole order.
double sort_depth(double d) {
    return std::isnan(d) ? 0 : d;
}

}  // namespace

double World::frame_seconds() const {
    return 1.0 / std::max(1, frame_rate_);
}

void World::frame(const std::vector<RawInput>& input) {
    // Serials grow with creation, so "existed when the frame began" is a serial bound.
    const Serial existing = next_serial_;
    phase_alarms();
    remove_dead();
    phase_input(input, static_cast<std::size_t>(existing));
    remove_dead();
    phase_steps();
    remove_dead();
    phase_motion();
    remove_dead();
    phase_collisions();
    remove_dead();
    phase_end_steps();
    remove_dead();
    phase_draw();
    remove_dead();
    run_scene_change();
    storage_->commit();
    remove_dead();
    ++frame_number_;
}

void World::phase_alarms() {
    // Only those present at the start: a newcomer's alarms count from the next frame.
    const std::size_t n = order_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Instance* p = order_[i];
        for (int a = 0; a < Instance::alarm_count; ++a) {
            if (!takes_part(p)) break;
            if (p->alarm[a] <= 0) continue;
            if (--p->alarm[a] == 0) {
                p->alarm[a] = -1;  // the handler may set it again
                p->on_alarm(a);
            }
        }
    }
}

void World::phase_input(const std::vector<RawInput>& input, std::size_t existing) {
    const std::vector<InputEvent> events = gestures_.frame(input, frame_seconds());
    for (InputEvent e : events) {
        const Point room = window_to_room(e.window_x, e.window_y);
        const Point view = window_to_view(e.window_x, e.window_y);
        e.room_x = room.x;
        e.room_y = room.y;
        e.view_x = view.x;
        e.view_y = view.y;
        if (e.kind == InputEvent::Kind::tap) {
            tap_before_ = last_tap_;
            last_tap_ = {frame_number_, e.view_x, e.view_y, true};
        }
        // Nothing consumes an event: every receiver sees it, with `over` its own. The list grows
        // as it is walked, so it is walked by index.
        // NOLINTNEXTLINE(modernize-loop-convert)
        for (std::size_t i = 0; i < order_.size(); ++i) {
            Instance* p = order_[i];
            if (p->serial() >= existing) break;
            if (!takes_part(p)) continue;
            const Rect b = p->bbox();
            e.over = !b.empty() && b.contains(e.room_x, e.room_y);
            p->on_input(e);
        }
    }
}

void World::phase_steps() {
    // The size is read every time round, so instances made here step later in this phase.
    for (std::size_t i = 0; i < order_.size(); ++i)  // NOLINT(modernize-loop-convert): the list grows as it is walked
        if (takes_part(order_[i])) order_[i]->step();
}

void World::phase_motion() {
    for (Instance* p : order_) {
        if (!takes_part(p)) continue;
        p->xprevious = p->x;
        p->yprevious = p->y;
        if (p->speed == 0) continue;
        p->x += length_dir_x(p->speed, p->direction);
        p->y += length_dir_y(p->speed, p->direction);
    }
}

void World::phase_collisions() {
    const std::size_t n = order_.size();
    std::vector<Instance*> partners;
    for (std::size_t i = 0; i < n; ++i) {
        Instance* p = order_[i];
        if (!takes_part(p) || p->collision_families().empty()) continue;
        const Rect box = p->bbox();
        if (box.empty()) continue;
        // A partner in two of the families named (a parent and its child) still counts once.
        partners.clear();
        for (TypeId id : p->collision_families())
            for (Instance* o : all_matching(id, Shape::rect(box), p)) partners.push_back(o);
        std::sort(partners.begin(), partners.end(), [](auto* a, auto* b) { return a->serial() < b->serial(); });
        partners.erase(std::unique(partners.begin(), partners.end()), partners.end());
        for (Instance* o : partners) {
            if (!takes_part(p)) break;
            if (takes_part(o)) p->on_collision(*o);
        }
    }
}

void World::phase_end_steps() {
    for (std::size_t i = 0; i < order_.size(); ++i)  // NOLINT(modernize-loop-convert): the list grows as it is walked
        if (takes_part(order_[i])) order_[i]->end_step();
    particles_->advance();
    sound_->advance(frame_seconds());
    camera_.follow(scene_->width, scene_->height);
}

void World::note_picture(const Instance& who, std::size_t first) {
    const auto& requests = draw_list_.requests();
    if (first == requests.size()) return;
    DrawnPicture p{who.serial()};
    for (std::size_t i = first; i < requests.size(); ++i) {
        const Rect c = request_cover(requests[i], sheets());
        Rect& into = requests[i].space == Space::view ? p.view : p.room;
        into = into.empty() ? c
                            : Rect{std::min(into.left, c.left), std::min(into.top, c.top),
                                   std::max(into.right, c.right), std::max(into.bottom, c.bottom)};
    }
    pictures_.push_back(p);
}

void World::phase_draw() {
    draw_list_.clear();
    pictures_.clear();
    Draw d(draw_list_, sheets(), fonts());

    // The scene's backdrop first, deepest layer first; a layer with parallax below 1 lags
    // behind the camera (0 stays with the view).
    std::vector<const BackdropLayer*> layers;
    for (const BackdropLayer& l : scene_->backdrop) layers.push_back(&l);
    std::stable_sort(layers.begin(), layers.end(),
                     [](auto* a, auto* b) { return sort_depth(a->depth) > sort_depth(b->depth); });
    for (const BackdropLayer* l : layers) {
        const double bx = l->x + camera_.x * (1 - l->parallax);
        const double by = l->y + camera_.y * (1 - l->parallax);
        d.set_space(Space::room);
        d.sprite(l->sheet, l->frame, bx, by, l->scale_x, l->scale_y, 0, l->tint, l->alpha);
    }
    backdrop_drawn_ = draw_list_.requests().size();

    // Instances and particle systems share one order by depth; instances keep creation order
    // among equals and a particle system draws in front of instances at its own depth.
    struct Item {
        double depth;
        std::size_t rank;
        Instance* who;  // null for a particle system
        ParticleSystemId system;
    };
    std::vector<Item> items;
    const std::size_t n = order_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Instance* p = order_[i];
        if (takes_part(p) && p->visible) items.push_back({sort_depth(p->depth), i, p, 0});
    }
    for (std::size_t s = 0; s < particles_->system_count(); ++s) {
        const auto id = static_cast<ParticleSystemId>(s);
        items.push_back({sort_depth(particles_->depth(id)), n + s, nullptr, id});
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.rank < b.rank;
    });
    for (const Item& it : items) {
        d.land_lifted(it.depth);
        if (it.who == nullptr) {
            particles_->draw_system(it.system, draw_list_);
        } else if (takes_part(it.who) && it.who->visible) {
            d.set_space(Space::room);
            const std::size_t first = draw_list_.requests().size();
            it.who->draw(d);
            if (record_pictures_) note_picture(*it.who, first);
        }
    }
    d.land_lifted(-std::numeric_limits<double>::infinity());
    if (setup_.front_draw) {
        d.set_space(Space::room);
        setup_.front_draw(*this, d);
    }
    draw_list_.drop_hidden(sheets(), camera_);
}

}  // namespace engine

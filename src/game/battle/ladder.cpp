#include "game/battle/ladder.h"

#include "engine/world.h"

namespace holdout {

namespace {

// The exit test looks at this stretch below the climber's feet; a pair's second end is
// looked for a little deeper.
constexpr double exit_top = 25, exit_bottom = 45, pair_bottom = 50;

template <class Family>
Family* first_on_floor(engine::World& w, double y) {
    return w.on_segment<Family>(0, y, w.scene().width, y);
}

template <class Family>
Family* end_below(engine::World& w, double x, double y, double from, double to, const engine::Instance* skip) {
    for (Family* end : w.all_in_rect<Family>({x, y + from, x, y + to}))
        if (end != skip) return end;
    return nullptr;
}

template <class Found>
LadderChoice take(Found& end, ClimbWay way) {
    LadderChoice c;
    c.x = end.x;
    c.y = end.y;
    c.storon = end.storon;
    c.way = way;
    return c;
}

/// Going `way`, the ends a climber gets off at, its landing points and the ends of the other kind.
template <class Ends, class Landings, class Others>
LadderStep exit_test(engine::World& w, double x, double y, bool target_beyond_of(double, double), double target_y,
                     engine::Handle<engine::Instance> start_end) {
    LadderStep out;
    out.start_end = start_end;
    const auto get_off_at = [&out](const engine::Instance& at) {
        out.get_off = true;
        out.x = at.x;
        out.y = at.y;
        return out;
    };
    // An arriving end that ends the climb wins over a landing point in the same stretch.
    if (Ends* end = end_below<Ends>(w, x, y, exit_top, exit_bottom, start_end.get())) {
        const bool goes_on = end_below<Others>(w, x, y, exit_top, pair_bottom, nullptr) != nullptr;
        if (!target_beyond_of(target_y, end->y) || !goes_on) return get_off_at(*end);
        out.start_end = engine::Handle<engine::Instance>(end);
    }
    if (Landings* landing = end_below<Landings>(w, x, y, exit_top, exit_bottom, nullptr)) return get_off_at(*landing);
    return out;
}

bool below(double target_y, double floor_y) {
    return target_y > floor_y;
}
bool above(double target_y, double floor_y) {
    return target_y < floor_y;
}

}  // namespace

std::optional<LadderChoice> choose_ladder(engine::World& w, double feet_x, double feet_y, double target_y) {
    (void)feet_x;  // the whole floor line is searched, first end found first
    if (!w.exists<ob_osn_lesn>() || target_y == feet_y) return std::nullopt;
    ob_osn_vniz* down = first_on_floor<ob_osn_vniz>(w, feet_y);
    ob_osn_verx* up = first_on_floor<ob_osn_verx>(w, feet_y);
    const bool wants_down = target_y > feet_y;
    if (wants_down && down) {
        LadderChoice c = take(*down, ClimbWay::down);
        if (up) c.start_end = engine::Handle<engine::Instance>(up);
        return c;
    }
    if (!wants_down && up) {
        LadderChoice c = take(*up, ClimbWay::up);
        if (down) c.start_end = engine::Handle<engine::Instance>(down);
        return c;
    }
    // No way the target's way: climb the other way to look for another ladder, never getting
    // off where it mounted.
    if (wants_down && up) {
        LadderChoice c = take(*up, ClimbWay::up);
        c.start_end = engine::Handle<engine::Instance>(up);
        return c;
    }
    if (!wants_down && down) {
        LadderChoice c = take(*down, ClimbWay::down);
        c.start_end = engine::Handle<engine::Instance>(down);
        return c;
    }
    return std::nullopt;
}

LadderStep ladder_step(engine::World& w, double feet_x, double feet_y, ClimbWay way, double target_y,
                       engine::Handle<engine::Instance> start_end) {
    if (way == ClimbWay::down)
        return exit_test<ob_osn_verx, ob_obm_verx, ob_osn_vniz>(w, feet_x, feet_y, below, target_y, start_end);
    return exit_test<ob_osn_vniz, ob_obm_vniz, ob_osn_verx>(w, feet_x, feet_y, above, target_y, start_end);
}

}  // namespace holdout

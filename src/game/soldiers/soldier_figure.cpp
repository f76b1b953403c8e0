// The plain figure a soldier is drawn as until his skeleton draws him: a head, a torso,
// arms and legs as thick lines, set by his pose and facing, his feet on his floor line.

#include <cmath>

#include "engine/draw_list.h"
#include "game/soldiers/soldier.h"

namespace holdout {

namespace {

struct Limb {
    double hip_dx, foot_dx;  // leg: hip offset, foot offset (times facing)
};

struct FigureShape {
    Limb near_leg, far_leg;
    double hand_dx, hand_dy;  // near hand from the shoulder (times facing for dx)
    double lean;              // torso lean forward, px at the shoulders
};

FigureShape shape_of(PoseKind k) {
    switch (k) {
        case PoseKind::run_a:
            return {{0, 16}, {0, -14}, 10, 20, 6};
        case PoseKind::run_c:
            return {{0, -14}, {0, 16}, 10, 20, 6};
        case PoseKind::climb_a:
            return {{0, 6}, {0, -4}, 8, -22, 0};
        case PoseKind::climb_b:
            return {{0, -4}, {0, 6}, 8, -30, 0};
        case PoseKind::slide:
            return {{0, 8}, {0, -8}, 10, -34, 0};
        case PoseKind::slumped:
            return {{0, 10}, {0, 4}, 14, 26, 16};
        case PoseKind::stand:
            break;
    }
    return {{2, 5}, {-2, -5}, 6, 28, 0};
}

}  // namespace

void draw_soldier_figure(engine::Draw& d, const ob_osn_Un_pex& u) {
    const FigureShape f = shape_of(u.pose.kind);
    const double face = u.razv;
    const double feet = u.y + u.spat_y;
    const double hip_y = feet - 50, shoulder_y = feet - 82;
    const double hip_x = u.x, shoulder_x = u.x + f.lean * face;
    const engine::Color body = u.cvet_go;
    const engine::Color cloth{std::uint8_t(body.r * 74 / 255), std::uint8_t(body.g * 88 / 255),
                              std::uint8_t(body.b * 64 / 255)};
    const engine::Color skin{std::uint8_t(body.r * 214 / 255), std::uint8_t(body.g * 170 / 255),
                             std::uint8_t(body.b * 134 / 255)};
    auto limb = [&](double x1, double y1, double x2, double y2, double w, engine::Color c) {
        d.line(x1, y1, x2, y2, w, c, c);
    };
    limb(hip_x + f.far_leg.hip_dx * face, hip_y, u.x + f.far_leg.foot_dx * face, feet, 8, cloth);
    limb(shoulder_x, shoulder_y + 4, shoulder_x - 4 * face, shoulder_y + 30, 7, cloth);
    limb(hip_x, hip_y, shoulder_x, shoulder_y, 14, cloth);
    d.rect({shoulder_x - 8, shoulder_y - 22, shoulder_x + 8, shoulder_y - 4}, skin);
    d.rect({shoulder_x - 9, shoulder_y - 26, shoulder_x + 9, shoulder_y - 18}, cloth);
    limb(hip_x + f.near_leg.hip_dx * face, hip_y, u.x + f.near_leg.foot_dx * face, feet, 8, cloth);
    limb(shoulder_x, shoulder_y + 4, shoulder_x + f.hand_dx * face, shoulder_y + f.hand_dy, 7, cloth);
    if (u.ak_org > 0) {
        // the held weapon, level in the near hand
        const double hx = shoulder_x + f.hand_dx * face, hy = shoulder_y + f.hand_dy;
        limb(hx - 8 * face, hy, hx + 30 * face, hy, 4, engine::Color{40, 40, 44});
    }
}

}  // namespace holdout

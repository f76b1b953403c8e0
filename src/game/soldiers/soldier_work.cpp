// The soldier's work at his post: the dispatcher that looks at what stands where he arrived,
// the cards it opens, and the loops of building, goal elements, the research menu, production
// and order panels. Sleep, debris and the garage are in soldier_rest_work.cpp.

#include "game/soldiers/soldier_work.h"

#include <cmath>

#include <assets/sheet_ids.h>

#include "engine/world.h"
#include "game/core/codes.h"
#include "game/core/sistem.h"
#include "game/core/sound_cues.h"
#include "game/exploration/debris.h"
#include "game/machines/garage.h"
#include "game/machines/wall_site.h"
#include "game/research/production.h"
#include "game/research/research_screen.h"
#include "game/shelter/building.h"
#include "game/shelter/construction_card.h"
#include "game/shelter/light.h"
#include "game/shelter/trap_site.h"
#include "game/shelter/workshops.h"
#include "game/skeleton/stance_poses.h"
#include "game/skeleton/work_poses.h"
#include "game/soldiers/cancel_buttons.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_work_steps.h"
#include "game/soldiers/warehouse_screen.h"

namespace holdout {

namespace {

constexpr double voice_built = 156;
// A work place's footing: how far from its point a soldier still stands at it.
constexpr double work_place_reach = 50, work_place_floor = 20;
constexpr double sound_hammer = 40;

/// The picture of the tool in hand: the hammer on a site, and for a debris pile its tool kind
/// (1 shovel, 2 axe, 3 crowbar, which the garage work uses too).
double tool_picture(int kind) {
    static constexpr engine::SheetId tools[4] = {sheets::tool_hammer, sheets::tool_shovel, sheets::tool_axe,
                                                 sheets::tool_crowbar};
    return static_cast<double>(static_cast<int>(tools[kind >= 0 && kind <= 3 ? kind : 0]));
}

ob_osn_str* of_kind(engine::World& w, double kind) {
    for (ob_osn_str& b : w.each<ob_osn_str>())
        if (b.nom_str == kind && b.Miss_str == 0) return &b;
    return nullptr;
}

/// The building's orders panel with its cancel button (a running filter or greenhouse
/// cycle is refunded first, by the panel).
void open_orders_panel(engine::World& w, ob_osn_str& b) {
    open_production_panel(w, b);
}

bool panel_open(const engine::World& w) {
    return production_panel_open(w);
}

}  // namespace

// --- shared by the work blocks -------------------------------------------------------------

bool work_pose_reached(const ob_osn_Un_pex& u) {
    return u.body.Akt_Anim == 0;
}

void work_pose(ob_osn_Un_pex& u, WorkPose p) {
    skr_an_start(u.body);
    set_work_pose(u.body, p, u.world().random());
}

void stand_pose(ob_osn_Un_pex& u) {
    skr_an_start(u.body);
    skst_stoi(u.body, u.slabost == 1);
}

void idle_shuffle(ob_osn_Un_pex& u) {
    skr_an_start(u.body);
    skst_stoi2(u.body);
}

void turn_to(ob_osn_Un_pex& u, double facing) {
    skst_razv(u.body, facing);
    u.razv = facing;
}

void turn_around(ob_osn_Un_pex& u) {
    turn_to(u, -u.razv);
}

void stop_work(ob_osn_Un_pex& u) {
    u.rabota = 0;
    u.Cik_Ak = 20;
    u.ak_org = 0;
}

void work_sound(ob_osn_Un_pex& u, double cue) {
    if (!in_hearing_area(u.world(), u.x, u.y)) return;
    if (ob_sistem* s = find_sistem(u.world())) s->Klass_7 = cue;
}

namespace {

/// Whether a work place stands at a point: its box covers it, or, for a place without one,
/// the point lies on its floor within its footing.
bool stands_at(const ob_osn_rabot& place, double x, double y) {
    const engine::Rect r = place.bbox();
    if (r.right >= r.left && x >= r.left && x <= r.right && y >= r.top && y <= r.bottom) return true;
    return std::abs(place.x - x) <= work_place_reach && std::abs(place.y - y) <= work_place_floor;
}

template <class T>
T* first_at(engine::World& w, double x, double y) {
    for (T& place : w.each<T>())
        if (stands_at(place, x, y)) return &place;
    return nullptr;
}

}  // namespace

ob_osn_str* building_at(engine::World& w, double x, double y) {
    return first_at<ob_osn_str>(w, x, y);
}

ob_osn_intr* debris_at(engine::World& w, double x, double y) {
    return first_at<ob_osn_intr>(w, x, y);
}

ob_osn_rabot* work_place_here(engine::World& w, double x, double y) {
    for (ob_osn_rabot& place : w.each<ob_osn_rabot>())
        if (place.takes_work() && stands_at(place, x, y)) return &place;
    return nullptr;
}

double build_gain(double st_str, double kons_str, double lvl_apg, double speed) {
    return (st_str / 100 + kons_str / 10 + lvl_apg / 10) * speed;
}

// --- the dispatcher --------------------------------------------------------------------------

namespace {

void at_debris(ob_osn_Un_pex& u, const ob_osn_intr& pile) {
    if (pile.Aktiv_A != 0) {
        stop_work(u);
        return;
    }
    struct Tool {
        WorkPose base;
        double state;
    };
    static constexpr Tool tools[4] = {
        {}, {WorkPose::skr_lopat_osn, 250}, {WorkPose::skr_topor_osn, 260}, {WorkPose::skr_fort_osn, 270}};
    const int kind = static_cast<int>(pile.tip_in);
    if (kind < 1 || kind > 3) return;
    turn_to(u, 1);
    u.ak_org = 4;
    u.ris_or = tool_picture(kind);
    work_pose(u, tools[kind].base);
    u.Cik_Ak = tools[kind].state;
}

void at_active_building(ob_osn_Un_pex& u, ob_osn_str& b) {
    engine::World& w = u.world();
    const auto kind = static_cast<StructureType>(static_cast<int>(b.nom_str));
    const auto stand_here = [&] {
        stand_pose(u);
        u.id_str = engine::Handle<ob_osn_str>(&b);
    };
    switch (kind) {
        case StructureType::command_centre:
            stand_pose(u);
            if (b.nnauki == 0) {
                open_research_screen(w);
                u.Cik_Ak = 210;
            } else {
                stop_work(u);
            }
            return;
        case StructureType::workbench:
            stand_here();
            if (b.nnauki == 0) {
                open_orders_panel(w, b);
                u.Cik_Ak = 220;
            } else {
                u.Cik_Ak = 290;
            }
            return;
        case StructureType::kitchen:
        case StructureType::medical_room:
            stand_here();
            if (b.nnauki == 0) open_orders_panel(w, b);
            u.Cik_Ak = 220;
            return;
        case StructureType::armoury:
            stand_here();
            if (b.nnauki == 0) open_orders_panel(w, b);
            u.Cik_Ak = 290;
            return;
        case StructureType::water_filters:  // the panel refunds a running cycle before it opens
        case StructureType::greenhouse:
        case StructureType::stove:
        case StructureType::generator:
            stand_here();
            open_orders_panel(w, b);
            u.Cik_Ak = 230;
            return;
        case StructureType::warehouse:
            stop_work(u);
            if (!w.exists<obosn_sklad>()) obosn_sklad::open(w);
            return;
        case StructureType::bed: {
            stand_here();
            b.nnauki = 1;
            b.items[1].rz_rs = 100;
            b.items[1].max_rzrs = 100;
            b.max_lstr = b.ultra_tm = str_krovat::sleep_frames(sistem(w).str_krov);
            b.vrem_b = 0;
            u.Cik_Ak = 240;
            return;
        }
        default:
            return;
    }
}

void at_building(ob_osn_Un_pex& u, ob_osn_str& b) {
    engine::World& w = u.world();
    if (!b.active()) {
        if (b.Miss_str == 0) {
            u.ak_org = 4;
            u.ris_or = tool_picture(0);
            work_pose(u, WorkPose::skr_str_osn);
            u.Cik_Ak = 110;
        } else {
            u.ak_org = 0;
            u.id_str = engine::Handle<ob_osn_str>(&b);
            u.Cik_Ak = 225;
        }
        return;
    }
    if (b.nom_str >= 91 && b.nom_str <= 96) {
        // A built trap offers its next level; its last stage offers nothing.
        open_trap_upgrade_offer(w, b.nom_str, trap_stage(b));
        stop_work(u);
        return;
    }
    if (b.is<ob_osn_obr>()) {
        // A finished wall offers its upgrades; a wall under repair is built like any site.
        const auto& site = static_cast<const ob_osn_obr&>(b);
        if (site.remont == 0)
            open_wall_upgrade_offer(w, site.apgr_sbron, site.apgr_stena, site.apgr_golov, site.apgr_pylem);
        stop_work(u);
        return;
    }
    if (b.nom_str == num(StructureType::garage_left) || b.nom_str == num(StructureType::garage_right)) {
        ob_osn_str* left = of_kind(w, num(StructureType::garage_left));
        ob_osn_str* right = of_kind(w, num(StructureType::garage_right));
        if (!left || !right || !left->active() || !right->active()) return;  // waits for both garages
        if (left->nnauki == 0 && right->nnauki == 0) {
            open_garage_menu(w, u);
            stop_work(u);
            return;
        }
        turn_to(u, b.nom_str == num(StructureType::garage_left) ? 1 : -1);
        u.ak_org = 4;
        u.ris_or = tool_picture(3);
        work_pose(u, WorkPose::skr_fort_osn);
        u.rabota = 1;
        u.Cik_Ak = 280;
        return;
    }
    at_active_building(u, b);
}

void dispatcher(ob_osn_Un_pex& u) {
    engine::World& w = u.world();
    // New work: a shuffle at the last panel no longer holds his turns.
    u.sbros70 = 0;
    // The pile is looked at first and a building after it: the later find wins.
    if (ob_osn_intr* pile = debris_at(w, u.x, u.y)) at_debris(u, *pile);
    if (ob_osn_str* b = building_at(w, u.x, u.y)) {
        u.Cik_Ak = 71;
        at_building(u, *b);
    }
}

// --- the loops ---------------------------------------------------------------------------------

void construction(ob_osn_Un_pex& u) {
    engine::World& w = u.world();
    if (u.Cik_Ak == 110 && work_pose_reached(u)) u.Cik_Ak = 111;
    if (u.Cik_Ak == 111) {
        work_pose(u, WorkPose::skr_str_osnA);
        u.Cik_Ak = 112;
    }
    if (u.Cik_Ak == 112 && work_pose_reached(u)) {
        u.Cik_Ak = 114;
        ob_osn_str* b = building_at(w, u.x, u.y);
        if (!b) {
            stop_work(u);
        } else if (b->active()) {
            if (in_hearing_area(w, u.x, u.y)) sistem(w).Klass_3 = u.dop_golos * 1000 + voice_built;
            stop_work(u);
        } else {
            if (w.random().random(100) < 50) work_sound(u, sound_hammer);
            b->prc_str += build_gain(u.stats.st_str, sistem(w).kons_str, b->lvl_apg, u.x_speed);
        }
    }
    if (u.Cik_Ak == 114) {
        work_pose(u, WorkPose::skr_str_osnB);
        u.Cik_Ak = 115;
    }
    if (u.Cik_Ak == 115 && work_pose_reached(u)) u.Cik_Ak = 111;
}

void goal_work(ob_osn_Un_pex& u) {
    if (u.Cik_Ak < 225 || u.Cik_Ak > 227) return;
    ob_osn_str* goal = u.id_str.get();
    if (!goal) {
        stop_work(u);
        return;
    }
    goal->prc_str += u.x_speed;
    if (!work_pose_reached(u)) return;
    if (u.Cik_Ak == 225) {
        work_pose(u, WorkPose::skst_verst_b);
        u.Cik_Ak = 226;
    } else if (u.Cik_Ak == 226) {
        if (u.world().random().random(100) < 5) {
            idle_shuffle(u);
            u.Cik_Ak = 227;
        } else {
            work_pose(u, WorkPose::skst_verst_c);
            u.Cik_Ak = 225;
        }
    } else {
        turn_around(u);
        u.Cik_Ak = 225;
    }
}

// The two halves of standing by a screen: turn to face it, then stand or, one time in ten,
// shuffle about. After a shuffle he stays as he stands: no more turns until he is sent to
// new work.
void face_and_stand(ob_osn_Un_pex& u) {
    skst_razv_anim(u.body);
    u.razv = u.body.razv;
    work_pose(u, WorkPose::skst_stoi_b);
}

void stand_or_shuffle(ob_osn_Un_pex& u) {
    if (u.world().random().random(100) < 10) {
        idle_shuffle(u);
        u.sbros70 = 1;
    } else {
        work_pose(u, WorkPose::skst_stoi_c);
    }
}

void research_attendance(ob_osn_Un_pex& u) {
    engine::World& w = u.world();
    if (u.Cik_Ak == 210 && work_pose_reached(u)) {
        face_and_stand(u);
        u.Cik_Ak = 211;
    }
    if (u.Cik_Ak == 211 && work_pose_reached(u)) {
        const ob_osn_str* centre = of_kind(w, num(StructureType::command_centre));
        if (!centre) return;
        if (centre->nnauki > 0 && !research_screen_open(w)) {
            stop_work(u);
            return;
        }
        stand_or_shuffle(u);
        u.Cik_Ak = 210;
    }
}

/// One production loop; `first` is 220 for loop A and 290 for loop B.
void production(ob_osn_Un_pex& u, double first) {
    if (u.Cik_Ak < first || u.Cik_Ak > first + 2) return;
    engine::World& w = u.world();
    ob_osn_str* b = u.id_str.get();
    if (!b) {
        stop_work(u);
        return;
    }
    if (u.Cik_Ak == first) {
        // Production needs the light; it is looked at once a cycle.
        const ob_sis_Svet* light = w.first<ob_sis_Svet>();
        if (light && !light->lit()) {
            stop_work(u);
            return;
        }
    }
    b->max_lstr -= b->dop_spd * u.x_speed;
    b->stop_proizv = 1;
    if (!work_pose_reached(u)) return;
    if (u.Cik_Ak == first) {
        work_pose(u, WorkPose::skst_verst_b);
        u.Cik_Ak = first + 1;
    } else if (u.Cik_Ak == first + 1) {
        if (b->nnauki == 0 && !panel_open(w)) {
            stop_work(u);
        } else if (w.random().random(100) < 5) {
            idle_shuffle(u);
            u.Cik_Ak = first + 2;
        } else {
            work_pose(u, WorkPose::skst_verst_c);
            u.Cik_Ak = first;
        }
    } else {
        turn_around(u);
        u.Cik_Ak = first;
    }
}

void panel_attendance(ob_osn_Un_pex& u) {
    engine::World& w = u.world();
    if (u.Cik_Ak == 230 && work_pose_reached(u)) {
        if (!panel_open(w)) {
            stop_work(u);
            return;
        }
        face_and_stand(u);
        u.Cik_Ak = 231;
    }
    if (u.Cik_Ak == 231 && work_pose_reached(u)) {
        if (!panel_open(w)) {
            stop_work(u);
            return;
        }
        stand_or_shuffle(u);
        u.Cik_Ak = 230;
    }
}

}  // namespace

void work_states(ob_osn_Un_pex& u) {
    if (u.Cik_Ak == 71) dispatcher(u);
    if (u.Cik_Ak >= 110 && u.Cik_Ak <= 115) construction(u);
    if (u.Cik_Ak >= 210 && u.Cik_Ak <= 211) research_attendance(u);
    production(u, 220);
    production(u, 290);
    goal_work(u);
    if (u.Cik_Ak >= 230 && u.Cik_Ak <= 231) panel_attendance(u);
}

}  // namespace holdout

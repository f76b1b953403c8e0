#include "game/worldmap/squad_hall.h"

#include <assets/font_ids.h>
#include <assets/sheet_ids.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/world.h"
#include "game/battle/marker_icons.h"
#include "game/battle/view_clearance.h"
#include "game/core/menu_card.h"
#include "game/core/sistem.h"
#include "game/worldmap/hall_figure.h"

namespace holdout {

namespace {

// Leaders and their vehicles stand to the right of their slot (squad 5's to the left).
constexpr double leader_offset = 400, car_offset = 800, floor_drop = 100;
constexpr std::array<double, 5> leader_skins{46, 39, 38, 41, 44};

// The guard carries a shotgun, the weapon his poses are made for; `ris_or` names the
// held picture, as a soldier's does.
constexpr engine::SheetId guard_weapon = sheets::wpn_7022_hand;
constexpr double armed = 3;
constexpr double chapter_open_icon = 1, narration_icon = 9;
constexpr double claire_late_chapter = 7, hank_last_chapter = 10;
constexpr double label_width = 150, label_line = 32;
// The board round a squad's two lines, and the leader's face standing on its top rim.
constexpr double board_margin = 6, board_face_scale = 0.16;
// The board hangs under its leader's floor: over the heads the hall's people hang their icons
// (the picked leader his mark), and in the training's view of the hall the top bar leaves no
// room above those. Near enough under the feet that a tap on the board reaches the leader
// (figures are hit from under the tap); the face on its rim just clear of his boots.
constexpr double board_below_feet = 30;
constexpr double board_lines_bottom = floor_drop + board_below_feet + board_margin + 2 * label_line;

struct Giver {
    int slot;
    double speaker;
    double skin;
    double icon;  // ALICE's depends on the chapter state
};
constexpr std::array<Giver, 7> givers{{{101, 7, 40, 0},
                                       {102, 9, 43, 7},
                                       {103, 6, 37, 5},
                                       {104, 11, 47, 8},
                                       {105, 10, 45, 9},
                                       {106, 8, 42, 9},
                                       {107, 12, 27, 4}}};

/// Which way from its slot a squad's leader and vehicle stand.
double side_of(int squad) {
    return squad == 5 ? -1 : 1;
}

}  // namespace

double shown_strength(double rating) {
    return std::ceil(rating / 10);
}

void ob_Kntr_Bar::create() {
    nbar_kontr = 0;
    start_load = 1;
    opis_otr = 0;
    sila_rsch = 0;
    stx_bar_shel();
    txt_statysB = tr("status");
}

void ob_Kntr_Bar::stx_bar_shel() {
    // TRANSLATORS: the squad hall's second line under a squad: "strength - 7%"
    text_s = trc("squad hall", "strength");
    text_1 = trc("squad hall", "awaiting");
    text_2 = trc("squad hall", "mission");
    text_3 = trc("squad hall", "treatment");
}

void ob_Kntr_Bar::opred_stats_otr(double status) {
    if (status == static_cast<double>(SquadStatus::awaiting))
        txt_statysB = text_1;
    else if (status == static_cast<double>(SquadStatus::on_quest))
        txt_statysB = text_2;
    else
        txt_statysB = text_3;
}

void ob_Kntr_Bar::step() {
    if (start_load != 1) return;
    if (nbar_kontr >= 1 && nbar_kontr <= 5)
        serve_squad(static_cast<int>(nbar_kontr));
    else if (nbar_kontr >= 101 && nbar_kontr <= 107)
        serve_giver();
}

void ob_Kntr_Bar::serve_squad(int k) {
    const ob_sistem& s = sistem(world());
    const SquadEntry& e = s.otr[k];
    if (e.AkOtr != SquadAvailability::ready) return;
    opis_otr = start_load = 100 + k;
    opred_stats_otr(static_cast<double>(e.StatO));
    if (e.StatO != SquadStatus::awaiting) return;
    sila_rsch = e.sil_otr;
    const double side = side_of(k);
    auto& leader = world().create<ob_Miss_Un_Otr>(x + side * leader_offset, y + floor_drop);
    leader.strt_x = leader.x;
    leader.strt_y = leader.y;
    leader.ftgo_x = leader.x;
    leader.ftgo_y = leader.y;
    leader.ris_unbr = leader_skins[static_cast<std::size_t>(k - 1)];
    leader.otrdoas = k;
    auto& car = world().create<ob_Ilyz_Car>(x + side * car_offset, y + floor_drop);
    car.n_car = e.car;
    car.ris_car = e.tip_car;
}

void ob_Kntr_Bar::serve_giver() {
    const ob_sistem& s = sistem(world());
    const int slot = static_cast<int>(nbar_kontr);
    const int leaders = world().count<ob_Miss_Un_Otr>();
    bool put_up = false;
    switch (slot) {
        case 101:
        case 107:
            put_up = true;
            break;
        case 102:
        case 103:
        case 104:
            put_up = leaders >= 2 && s.pers[slot] == CompanionState::in_shelter;
            break;
        case 105:
            put_up = s.pers[slot] == CompanionState::in_shelter && s.Osn_Miss < hank_last_chapter;
            break;
        case 106:
            if (s.pers[slot] != CompanionState::in_shelter) return;
            // CLAIR comes only with an open chapter or late in the story; either way the slot
            // is done once her flag is up, so she does not walk in later in the same visit.
            put_up = s.Aktv_Osn_Miss == ChapterState::chapter_map || s.Osn_Miss > claire_late_chapter;
            if (!put_up) {
                destroy();
                return;
            }
            break;
        default:
            return;
    }
    if (!put_up) return;
    for (const Giver& g : givers) {
        if (g.slot != slot) continue;
        const double gx = slot == 107 ? x - 50 : x;
        auto& f = world().create<ob_Miss_Un_Zdn>(gx, y + floor_drop);
        f.strt_x = f.ftgo_x = f.x;
        f.strt_y = f.ftgo_y = f.y;
        f.ris_unbr = g.skin;
        f.otrdoas = g.speaker;
        f.nmiss = g.icon;
        if (slot == 101) f.nmiss = s.Aktv_Osn_Miss == ChapterState::approach ? narration_icon : chapter_open_icon;
        if (slot == 107) {
            f.ris_or = static_cast<double>(static_cast<int>(guard_weapon));
            f.ak_org = armed;
        }
    }
    destroy();
}

void ob_Kntr_Bar::draw(engine::Draw& d) {
    if (opis_otr <= 100) return;
    engine::TextStyle st;
    st.font = fonts::body_bold;
    st.halign = engine::HAlign::center;
    st.valign = engine::VAlign::bottom;
    st.color = engine::Color::white();
    // Squad slots stand 160 apart: a longer language shrinks its lines rather than run into
    // the next squad's.
    st.box_width = label_width;
    st.box_height = 2 * label_line;
    const std::string lines =
        fmt::format("{}#{} - {}%", txt_statysB, text_s, static_cast<long long>(shown_strength(sila_rsch)));
    // The two lines are the squad's board: on a plate, under its leader's face, hung over the
    // leader's place (as the slots, 160 apart), so that they read as that squad's state rather
    // than as words about whoever stands beneath them.
    const double squad = opis_otr - 100;
    engine::Rect board;
    if (!board_plate(board)) return;
    const double bx = (board.left + board.right) / 2;
    draw_card_plate(d, board, CardLook::normal, 1);
    d.sprite(sheets::ris_person, squad - 1, bx, board.top + board_margin, board_face_scale, board_face_scale);
    d.text(bx, board.bottom - board_margin, lines, st);
}

bool ob_Kntr_Bar::board_plate(engine::Rect& plate) const {
    if (opis_otr <= 100) return false;
    const double home = board_home_x();
    const engine::Rect view = world().camera().view();
    // A board whose leader's place lies beyond the view's side edge is not drawn: a sliver of
    // plate at the edge read as a broken picture, and it belongs to nobody in sight.
    if (home < view.left || home > view.right) return false;
    const double bx = board_x(home);
    const double bottom = y + board_lines_bottom;
    plate = {bx - label_width / 2 - board_margin, bottom - 2 * label_line - board_margin,
             bx + label_width / 2 + board_margin, bottom + board_margin};
    return true;
}

bool ob_Kntr_Bar::board_shown_at(double px, double py) const {
    engine::Rect plate;
    return board_plate(plate) && plate.contains(px, py);
}

double ob_Kntr_Bar::board_home_x() const {
    return x + side_of(static_cast<int>(opis_otr - 100)) * leader_offset;
}

double ob_Kntr_Bar::board_x(double home) const {
    // A board the view's side edge would cut stands whole just inside it, as a marker there
    // does, still over its leader's place; but never over a neighbour's board, so that a row
    // of boards at the edge keeps its order and stays apart.
    const double half = label_width / 2 + board_margin;
    double bx = inside_view_x(world(), home, half + marker_edge_room);
    for (const ob_Kntr_Bar& other : world().each<ob_Kntr_Bar>()) {
        if (&other == this || other.opis_otr <= 100) continue;
        const double ox = other.board_home_x();
        if (bx > home && ox > home) bx = std::max(home, std::min(bx, ox - 2 * half));
        if (bx < home && ox < home) bx = std::min(home, std::max(bx, ox + 2 * half));
    }
    return bx;
}

void ob_Kntr_Bar::hash_state(std::uint64_t& hash) const {
    WithFields::hash_state(hash);
    for (char c : txt_statysB) engine::hash_mix(hash, static_cast<double>(c));
}

engine::SheetId ob_Ilyz_Car::picture() const {
    return ris_car == 2 ? sheets::r_car_armoured : sheets::r_car_light;
}

void ob_Ilyz_Car::draw(engine::Draw& d) {
    if (n_car < 1) return;
    // The squad's car stands in the hall as furniture and takes no tap: shaded into the room,
    // as the hall's other things are, rather than as bright as the figures one taps.
    constexpr engine::Color parked_shade = engine::Color::hex(0x9aa4ae);
    d.sprite(picture(), n_car - 1, x, y, 1, 1, 0, parked_shade);
}

bool ob_Ilyz_Car::shown_at(double px, double py) const {
    if (n_car < 1) return false;
    const engine::SheetInfo* info = world().sheets().get(picture());
    if (!info) return false;
    return px >= x + info->box.left && px <= x + info->box.right && py >= y + info->box.top &&
           py <= y + info->box.bottom;
}

namespace {

template <class World, class Leader>
Leader* board_leader(World& w, double x, double y) {
    for (const ob_Kntr_Bar& slot : w.template each<ob_Kntr_Bar>()) {
        if (!slot.board_shown_at(x, y)) continue;
        for (Leader& l : w.template each<ob_Miss_Un_Otr>())
            if (l.otrdoas == slot.opis_otr - 100) return &l;
    }
    return nullptr;
}

bool on_board_without_leader(const engine::World& w, double x, double y) {
    for (const ob_Kntr_Bar& slot : w.each<ob_Kntr_Bar>())
        if (slot.board_shown_at(x, y))
            return board_leader<const engine::World, const ob_Miss_Un_Otr>(w, x, y) == nullptr;
    return false;
}

}  // namespace

ob_Miss_Un_Otr* leader_of_board_at(engine::World& w, double x, double y) {
    // The board is its squad's plate, with the leader's face: the whole of it picks him, not
    // only the part within the figures' reach of his feet.
    return board_leader<engine::World, ob_Miss_Un_Otr>(w, x, y);
}

bool on_hall_furniture(const engine::World& w, double x, double y) {
    // The board of a squad away or in treatment only tells its state: no leader to pick.
    if (on_board_without_leader(w, x, y)) return true;
    for (const HallMapBoard& b : w.each<HallMapBoard>())
        if (b.bbox().contains(x, y)) return true;
    for (const ob_Ilyz_Car& car : w.each<ob_Ilyz_Car>())
        if (car.shown_at(x, y)) return true;
    return false;
}

}  // namespace holdout

#include "game/battle/next_wave_card.h"

#include "assets/font_ids.h"
#include "engine/world.h"
#include "game/battle/wave_generator.h"
#include "game/research/knowledge_base.h"
#include "game/research/research_screen.h"

namespace holdout {

namespace {

constexpr double card_depth = -9000;
constexpr double next_wave_window = 360;  ///< the card calls a wave while more countdown is left
constexpr engine::Color plate = engine::Color::hex(0x1c232b);
constexpr engine::Color edge = engine::Color::hex(0xffc46b);
constexpr engine::Color text_colour = engine::Color::hex(0xf2efe6);

bool is_code(double knop_kntr, GeneralCard c) {
    return knop_kntr == static_cast<int>(c);
}

/// Whether the next wave may be called now: a countdown with time to spare.
bool wave_callable(const engine::World& w) {
    const ob_osn_Gener* g = w.first<ob_osn_Gener>();
    return g && g->tm_vn > next_wave_window;
}

}  // namespace

void ob_menu_osn::create() {
    osn_knop::create();
    depth = card_depth;
    box = engine::Rect{-half_w, -half_h, half_w, half_h};
}

CardStyle ob_menu_osn::style() const {
    CardStyle s;
    s.step = 2;
    s.anchor = CardAnchor::bottom_right;
    return s;
}

/// Cards of the bar that are built; the leave, warehouse and speed cards come with their own
/// screens and meanwhile leave their places empty.
static bool built(double knop_kntr) {
    return is_code(knop_kntr, GeneralCard::next_wave) || is_code(knop_kntr, GeneralCard::pause) ||
           is_code(knop_kntr, GeneralCard::research);
}

/// The research card is out only while a finished command centre is idle.
static bool research_hidden(const engine::World& w, double knop_kntr) {
    return is_code(knop_kntr, GeneralCard::research) && !research_screen_available(w);
}

void ob_menu_osn::step() {
    if (!built(knop_kntr) && start_mn == static_cast<double>(CardEntry::created)) {
        destroy();
        return;
    }
    if (research_hidden(world(), knop_kntr)) Aktiv_Klik = 0;
    MenuCard::step();
    if (!alive()) return;
    if (research_hidden(world(), knop_kntr)) {
        x = -500;
        y = -500;
    }
}

void ob_menu_osn::draw(engine::Draw& d) {
    if (Pauza == 1) d.rect(world().camera().view(), engine::Color::hex(0x0e141b), 0.6);
    const bool panel_out = world().exists<ob_knop_2>();
    if (is_code(knop_kntr, GeneralCard::pause) && panel_out) return;
    if (is_code(knop_kntr, GeneralCard::research) && (panel_out || research_hidden(world(), knop_kntr))) return;
    MenuCard::draw(d);
}

void ob_menu_osn::hash_state(std::uint64_t& hash) const {
    MenuCard::hash_state(hash);
    engine::hash_mix(hash, Pauza);
}

bool ob_menu_osn::act() {
    if (is_code(knop_kntr, GeneralCard::pause)) {
        if (Pauza == 0) {
            open_knowledge_base(world(), *this);
            Pauza = 1;
        } else {
            Pauza = 0;
            world().activate_all();
        }
        return true;
    }
    if (is_code(knop_kntr, GeneralCard::research)) {
        open_research_screen(world());
        return true;
    }
    // During a wave this card opens the battle menu, which comes with the battle's dialogues.
    if (!wave_callable(world())) return false;
    call_next_wave(world());
    return true;
}

void ob_menu_osn::draw_card(engine::Draw& d, double x, double y, double alpha) {
    const bool pause = is_code(knop_kntr, GeneralCard::pause);
    if (pause || is_code(knop_kntr, GeneralCard::research)) {
        const engine::Rect r{x - half_w, y - half_h, x + half_w, y + half_h};
        draw_card_plate(d, r, CardLook::normal, alpha);
        engine::TextStyle st;
        st.font = fonts::body_bold;
        st.halign = engine::HAlign::center;
        st.valign = engine::VAlign::middle;
        st.color = text_colour;
        st.alpha = alpha;
        d.text(x, y, pause ? world().texts().tr("Pause") : world().texts().tr("Research"), st);
        return;
    }
    const bool callable = wave_callable(world());
    const engine::Rect r{x - half_w, y - half_h, x + half_w, y + half_h};
    d.rect(r, plate, alpha);
    d.rect({r.left, r.top, r.right, r.top + 3}, callable ? edge : engine::Color{120, 120, 120}, alpha);
    engine::TextStyle st;
    st.font = fonts::body_bold;
    st.halign = engine::HAlign::center;
    st.valign = engine::VAlign::middle;
    st.color = text_colour;
    st.alpha = callable ? alpha : alpha * 0.5;
    d.text(x, y, world().texts().tr("Next wave"), st);
}

}  // namespace holdout

#pragma once
// The skill screen's cards: one card per skill slot of the selected soldier, showing the
// slot's skill, its level against the cap and the price of the next level (or the refund of
// the last), and a toggle between raising and lowering. A tap buys or sells one level for
// skill points. The cards sit in tap layer 1, over the soldier menu.

#include <string>
#include <string_view>

#include "engine/handle.h"
#include "game/core/code.h"
#include "game/core/menu_card.h"
#include "game/core/tap_layers.h"
#include "game/development/skill_table.h"

namespace holdout {

class ob_osn_Un_pex;

/// What the skill screen shows for one skill slot (`tx_apg_<k>a/b/c`, `rs_rang<k>`,
/// `n_rang<k>`, `kl_ap<k>`); the attribute screen holds eight of them.
struct SkillSlotText {
    std::string tx_apg_a;  ///< name
    std::string tx_apg_b;  ///< effect line: the gain of one level
    std::string tx_apg_c;  ///< scope line
    RankStrip rs_rang = RankStrip::empty;
    double n_rang = 0;  ///< frame of the rank icon in its strip
    double kl_ap = 0;   ///< 1: the slot holds a skill of its own slot and its card takes taps
};

/// The eight slots' texts, preset as the screen is created: slot 1 the line A strip, the
/// others "improvement not available" once `s_opis_apg_not` has run.
struct SkillScreenTexts {
    Numbered<SkillSlotText, 1, 8> slot;
    SkillScreenTexts();
};

/// `s_opis_apg_not`: slots 2-8 read "improvement not available".
void s_opis_apg_not(SkillScreenTexts& screen, const engine::Instance& texts);
/// `s_opis_apg_a`, `_b`, `_c`: the slots whose skill belongs to skill line 1, 2 or 3 take its
/// texts and rank icon. Nothing without a soldier.
void s_opis_apg_line(SkillScreenTexts& screen, int line, const ob_osn_Un_pex* soldier, const engine::Instance& texts);
/// The whole fill of the screen's first frame: the three line procedures after
/// `s_opis_apg_not`.
void fill_skill_screen(SkillScreenTexts& screen, const ob_osn_Un_pex* soldier, const engine::Instance& texts);

/// `navik_ap_dw`: the skill screen's mode, kept by the battle controller.
enum class SkillMode : int { raise = 0, lower = 7 };

/// A skill card (`ob_apg_nav`); `knop_kntr` is its skill slot 1-8.
class ob_apg_nav : public MenuCard<ob_apg_nav, ob_knop_1> {
public:
    static constexpr std::string_view type_name = "ob_apg_nav";
    static constexpr double half_w = 240, half_h = 75;  ///< the card's plate around its place

    SkillSlotText text;                     ///< copied from the screen on creation
    bool text_given = false;                ///< false: the card reads its slot's texts itself
    engine::Handle<ob_osn_Un_pex> soldier;  ///< taken at each recomputation
    double lvl_ap = 0;                      ///< the slot's level
    double max_lvl = 0;                     ///< level cap: class tier + 2, at most 10
    double res_1 = 0;                       ///< skill points the next level costs
    double res_1_wzv = 0;                   ///< skill points lowering the last level refunds
    double aktiv_cena = 1;                  ///< 1: recompute level, cap and prices this step
    double eff_k = 100;                     ///< picture size in percent; 120 after a change

    void step() override;
    bool set_field(std::string_view name, double value) override;
    void hash_state(std::uint64_t& hash) const override;

protected:
    CardStyle style() const override;
    bool act() override;
    void draw_card(engine::Draw& d, double x, double y, double alpha) override;

private:
    void recompute();
    bool raise(ob_osn_Un_pex& u);
    bool lower(ob_osn_Un_pex& u);
    void changed(ob_osn_Un_pex& u, double level_change);
};

/// The raise/lower toggle (`ob_apgr_apdw`).
class ob_apgr_apdw : public MenuCard<ob_apgr_apdw, ob_knop_1> {
public:
    static constexpr std::string_view type_name = "ob_apgr_apdw";

    void step() override;

protected:
    CardStyle style() const override;
    bool act() override;
    void draw_card(engine::Draw& d, double x, double y, double alpha) override;
};

/// Opens the eight skill cards and the toggle for a filled screen.
void open_skill_cards(engine::World& world, const SkillScreenTexts& screen);
/// Closes them, as the skill screen does when it closes.
void close_skill_cards(engine::World& world);

}  // namespace holdout

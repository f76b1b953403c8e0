#pragma once
// What the research screens and the knowledge base say about the tree: the tab captions and,
// for every item, its name and effect lines, its icon and the bracketed value in front of it
// at a given level. Built afresh at each call in the player's language.

#include <string>
#include <vector>

#include "engine/sheet_info.h"

namespace engine {
class Texts;
}

namespace holdout {

/// The branch of the knowledge base's building and droid entries (no research of its own).
inline constexpr int construction_branch = 7;

/// `knop_kntr` of the branch tabs: 1-5 the research branches, 6 closes the screen, 7 the
/// knowledge base's construction page.
enum class ResearchTab : int {
    shelter = 1,
    medicine = 2,
    survival = 3,
    defence = 4,
    traps = 5,
    cancel = 6,
    construction = 7
};

/// An item's icon: its sheet and frame.
struct ResearchIcon {
    engine::SheetId sheet = engine::SheetId::none;
    int frame = 0;
};

/// Everything a card shows of one item at one level.
struct NodeText {
    std::string text;            ///< `text_a`: the name, then the effect lines (CR LF between them)
    ResearchIcon icon;           ///< `ris_r`, `nom_r`
    std::string tag_open = "(";  ///< `ed_izmerA`
    double value = 0;            ///< `osn_pkz`, a whole number
    std::string tag_close;       ///< `ed_izmer`

    /// The value tag, e.g. "(+20%)".
    std::string tag() const;
    /// The tag, a blank and the text: what a detail card shows.
    std::string detail() const;
};

/// `s_opis_nk`: a tab's caption.
std::string tab_caption(const engine::Texts& t, int code);
/// `s_opis_nk1` .. `s_opis_nk5`, `s_opis_nk7`: one item of a branch at a level.
NodeText node_text(const engine::Texts& t, int branch, int code, double level);
/// The icon a branch tab shows beside its caption.
ResearchIcon tab_icon(int code);
/// `s_vremia`: the caption above a research's time.
std::string operating_time_caption(const engine::Texts& t);

}  // namespace holdout

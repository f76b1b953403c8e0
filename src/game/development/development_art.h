#pragma once
// The pictures the development screens share: rank icons, the seven catalogue-line emblems,
// their marks and icons, weapon pictures and price rows.

#include "engine/draw_list.h"
#include "game/development/skill_table.h"

namespace holdout {

class ob_sistem;

/// Frames of the development icon sheet.
enum class DevIcon : int {
    skill_point = 0,  ///< a skill point, beside a raise price
    refund = 1,       ///< a skill point handed back, beside a refund
    toggle = 2,       ///< the raise/lower toggle's button
    equipped = 3,     ///< the equipped mark of a catalogue button
    ready = 4,        ///< the ready mark of a researched, unequipped weapon; it turns
};

/// A rank icon: frame 0-6 of a skill line's strip, or the empty slot's icon.
void draw_rank_icon(engine::Draw& d, RankStrip strip, double frame, double x, double y, double scale, double alpha);
/// The emblem of a catalogue line 1-7 (0, the recruit's, draws the recruit's emblem).
void draw_line_emblem(engine::Draw& d, double line, double x, double y, double scale, double alpha);
/// An icon of the development sheet, centred on a point.
void draw_dev_icon(engine::Draw& d, DevIcon icon, double x, double y, double scale, double angle, double alpha);
/// A weapon's picture from its record's sheet and frame; a weapon without a picture yet
/// draws nothing.
void draw_weapon_picture(engine::Draw& d, double sheet, double frame, double x, double y, double scale, double angle,
                         engine::Color tint, double alpha);
/// One price figure: the stock's icon (stock index 1-3) and the amount to its right, in the
/// light text of the plates, or in red while the stock holds less than the amount.
void draw_stock_amount(engine::Draw& d, int stock_index, double amount, double x, double y, double alpha,
                       bool short_of = false);
/// Whether the stock with index 1-3 (details, intricate details, microprocessors) holds less
/// than the amount.
bool stock_short(const ob_sistem& s, int stock_index, double amount);

}  // namespace holdout

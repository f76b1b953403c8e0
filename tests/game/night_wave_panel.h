#pragma once

#include <string>

#include "engine/geometry.h"
#include "game/battle/wave_generator.h"
#include "game/real_game.h"

namespace holdout::testing {

/// The first location's night one frame after it begins, with the wave panel standing at the
/// top of the view: where tests put the labels and markers that the panel would cover.
struct NightUnderTheWavePanel {
    RealGame game;
    /// The screen area the wave panel covers, in room coordinates.
    engine::Rect panel;

    explicit NightUnderTheWavePanel(const std::string& tag) : game(tag) {
        game.enter("rm_maps_102", 150);
        game.run("wait 1");
        if (const ob_osn_Gener* waves = game.w().first<ob_osn_Gener>()) {
            panel = waves->panel_cover();
            stands_ = !panel.empty();
        }
    }

    /// The night has its wave controller and the panel covers a part of the view.
    bool panel_stands() const { return stands_; }

private:
    bool stands_ = false;
};

}  // namespace holdout::testing

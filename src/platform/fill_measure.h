#pragma once
// How many times a frame covers its picture: the summed on-screen area of everything the
// renderer fills (each sprite's stored part, clear pixels in it and all, filled rectangles
// and wide lines), clipped to the picture, over the picture's area. Fill is what a phone's GPU pays
// for, so a frame that paints its view many times over is slow however few its sprites.

#include <vector>

#include "engine/camera.h"
#include "engine/draw_list.h"
#include "engine/sheet_info.h"

namespace platform {

struct FillMeasure {
    double layers = 0;       ///< total area filled over the picture's area
    double rect_layers = 0;  ///< of which rectangles and lines
    struct Sheet {
        engine::SheetId sheet = engine::SheetId::none;
        double layers = 0;
        int sprites = 0;
    };
    std::vector<Sheet> by_sheet;  ///< the sprites' share, largest first
};

/// Measures a frame as the renderer would draw it with this camera. Text is left out: its
/// glyphs are small beside the rest.
FillMeasure measure_fill(const engine::DrawList& list, const engine::Camera& camera, const engine::SheetTable& sheets);

}  // namespace platform

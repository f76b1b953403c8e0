/*
 * Resolves a person's body-part sheets by name and draws the skeleton as one sprite per bone. The
 * sheets are looked up once into a table indexed by bone, and draw_person then walks
 * person_draw_order, taking each position from the joints and each angle from the current angles.
 * It changes nothing in the skeleton, so the joints must already have been computed for the frame.
 */
#include "game/skeleton/person_drawing.h"

#include <string>
#include <string_view>

#include "game/skeleton/shaft_shade.h"

namespace holdout {

namespace {

/// The parts' short names, by `Bone`; the held item has no body-part sheet.
constexpr std::array<std::string_view, bone_count> part_names{"telo", "gol", "prv", "prn", "",   "lrv",
                                                              "lrn",  "pnv", "pnn", "lnv", "lnn"};

}  // namespace

PerBone<engine::SheetId> body_part_sheets(const engine::SheetTable& sheets, std::string_view prefix,
                                          std::string_view suffix) {
    PerBone<engine::SheetId> out;
    for (std::size_t i = 0; i < bone_count; ++i) {
        if (part_names[i].empty()) {
            out.v[i] = engine::SheetId::none;
            continue;
        }
        std::string name(prefix);
        name += part_names[i];
        name += suffix;
        out.v[i] = sheets.id_of(name);
    }
    return out;
}

PersonSheets person_sheets(const engine::SheetTable& sheets) {
    return {body_part_sheets(sheets, "r_bron_")};
}

engine::Point person_bone_point(const Skeleton& s, Bone b) {
    return bone_joint(s.joints, b);
}

void draw_person(engine::Draw& d, const Skeleton& s, const PersonSheets& sheets, const PersonLook& look) {
    // The facing gives the kick its sign: a recoil of 100 turns the forearms and the item by 2
    // facing right and by -2 facing left.
    const double recoil = look.otd * 0.02 * s.razv;
    for (Bone b : person_draw_order) {
        const bool item = b == Bone::item;
        if (item && !look.holds_item) continue;
        if (item && look.under_item) look.under_item();
        const engine::Point at = person_bone_point(s, b);
        double angle = s.dir[b];
        if (item || b == Bone::l_forearm || b == Bone::r_forearm) angle += recoil;
        // The joints do not include the ground offset, so dl_y is added here; without it the feet
        // would leave the floor whenever a pose bends the legs.
        d.sprite(item ? look.item : sheets.part[b], item ? look.item_frame : look.frame, at.x,
                 at.y + s.dl_y + look.lift, s.razv, 1, angle, drawn_tint(look.tint), look.alpha);
    }
}

}  // namespace holdout

#pragma once
// Drawing a person's skeleton: ten body-part sprites and the held item, back to front.

#include <array>
#include <functional>
#include <string_view>

#include "engine/draw_list.h"
#include "game/skeleton/skeleton.h"

namespace holdout {

/// The people's body-part sheets, one per bone but the held item, by `Bone`; each strip
/// has one frame per body look. Missing sheets are `SheetId::none` and are not drawn.
struct PersonSheets {
    PerBone<engine::SheetId> part;
};

/// Looks a set of body-part sheets up by name: `<prefix><part><suffix>` for the parts telo,
/// gol, prv, prn, lrv, lrn, pnv, pnn, lnv and lnn (torso, head, right upper arm and forearm,
/// left upper arm and forearm, right thigh and shin, left thigh and shin). Parts the table
/// lacks are `SheetId::none`. Every body-part set is found here, so the drawing works
/// before and after the pictures are baked.
PerBone<engine::SheetId> body_part_sheets(const engine::SheetTable& sheets, std::string_view prefix,
                                          std::string_view suffix = "");

/// The people's body-part sheets (`r_bron_telo` and the rest).
PersonSheets person_sheets(const engine::SheetTable& sheets);

/// What the owner adds to the drawing of its skeleton.
struct PersonLook {
    double frame = 0;                              ///< body look: the frame of every body-part sheet
    engine::SheetId item = engine::SheetId::none;  ///< the held item's sheet
    double item_frame = 0;
    bool holds_item = false;  ///< the item is drawn only while something is held
    double otd = 0;           ///< recoil; turns the forearms and the item by otd x 0.02 x facing
    double lift = 0;          ///< added to every y (-50 while lying in a bed)
    engine::Color tint = engine::Color::white();
    double alpha = 1;
    /// Drawn just before the held item, so that the item and the near arm cover it (a soldier's
    /// muzzle flash); only while the item is drawn.
    std::function<void()> under_item;
};

/// The order bones are drawn in, back to front: the far arm and leg, the body, the near leg,
/// the item, the near arm.
inline constexpr std::array<Bone, bone_count> person_draw_order{
    Bone::l_upper_arm, Bone::l_forearm, Bone::l_shin, Bone::l_thigh,     Bone::torso,    Bone::head,
    Bone::r_shin,      Bone::r_thigh,   Bone::item,   Bone::r_upper_arm, Bone::r_forearm};

/// The joint a bone's sprite is placed at, in the people's chain.
engine::Point person_bone_point(const Skeleton& s, Bone b);

void draw_person(engine::Draw& d, const Skeleton& s, const PersonSheets& sheets, const PersonLook& look);

}  // namespace holdout

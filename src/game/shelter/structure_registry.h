#pragma once
// A structure's dealings with the room's structure registry (held by the battle controller):
// taking a slot, adding an upgrade to its code, giving the slot back. In a room without a
// battle controller each of them does nothing.

namespace engine {
class World;
}

namespace holdout {

class ob_osn_str;

/// `soxran_stroen`: looks for a free slot from the cursor to slot 30 and gives it to the
/// structure with `code` and its position; none free leaves it unregistered this step.
void soxran_stroen(engine::World& world, ob_osn_str& building, double code);
/// `skr_apgr_lov_sis`: adds `increment` to the code of the structure's own slot.
void skr_apgr_lov_sis(engine::World& world, const ob_osn_str& building, double increment);
/// `skr_sozd_sttrr`: re-creates the structure a registry code names at (x, y), finished, with
/// its facing and upgrades; nothing for a code that names none.
void skr_sozd_sttrr(engine::World& world, double code, double x, double y);
/// `skr_destr_svld`: frees the structure's slot.
void skr_destr_svld(engine::World& world, ob_osn_str& building);

}  // namespace holdout

#pragma once
// The storage screens (the backpack and the warehouse list) slow the whole game to 20 frames
// a second while they are open, and give the chosen speed its frame rate back when the last
// of them goes.

namespace engine {
class World;
}

namespace holdout {

/// The frame rate while a storage screen is open.
inline constexpr int storage_frame_rate = 20;

/// `skr_Zamed_A`: a screen that finds the game at 30, 60 or 90 frames a second remembers that
/// (as 1, 2 or 3 in its own `kont_vrem`); either way the rate becomes 20.
void skr_Zamed_A(engine::World& world, double& kont_vrem);
/// `skr_Zamed_B`: a screen that remembered a rate forgets it and sets the rate of the speed
/// chosen now (which may have changed while it was open). Harmless when called again.
void skr_Zamed_B(engine::World& world, double& kont_vrem);

/// The frame rate of a chosen speed 1-3 (30, 60, 90); 30 for anything else.
int speed_frame_rate(double kont_vrem);

}  // namespace holdout

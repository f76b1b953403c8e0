#pragma once
// The desktop and phone program: window, renderer, mixer and input around one Game.

namespace platform {

/// Parses the options, opens the window and runs until the player quits. Returns the
/// process exit code (non-zero when there is no display or the data is broken).
int run_app(int argc, char** argv);

}  // namespace platform

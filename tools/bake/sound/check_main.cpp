// Measures every baked clip against the others and prints the table; fails on a fault.
//
//   holdout-sound-check CLIPS.TOML SOUND_DIR WORK

#include <iostream>
#include <string>

#include "check.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: holdout-sound-check CLIPS.TOML SOUND_DIR WORK\n";
        return 2;
    }
    std::string error;
    if (!sound_bake::check_clips(argv[1], argv[2], argv[3], error)) {
        std::cerr << "sound check: " << error << "\n";
        return 1;
    }
    return 0;
}

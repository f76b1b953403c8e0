// The sound bake: one clip per run, from a recipe, a score or a lines file, and the clip
// table put together from the clips' entries.
//
//   holdout-sound-bake effect RECIPE NAME OGG INFO WORK
//   holdout-sound-bake music SCORE NAME OGG INFO WORK SOUNDFONT
//   holdout-sound-bake speech LINES NAME OGG INFO WORK
//   holdout-sound-bake index LIST OUT

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "music.h"
#include "recipe.h"
#include "speech.h"
#include "synth.h"

namespace {

using sound_bake::ClipTarget;

bool bake_effect(const std::string& path, const ClipTarget& target, std::string& error) {
    sound_bake::Recipe recipe;
    if (!sound_bake::read_recipe(path, recipe, error)) return false;
    const auto found = std::find(recipe.clips.begin(), recipe.clips.end(), target.name);
    if (found == recipe.clips.end()) {
        error = path + ": names no clip " + target.name;
        return false;
    }
    const auto index = static_cast<std::size_t>(found - recipe.clips.begin());
    const auto ending = recipe.loop ? sound_bake::Ending::whole : sound_bake::Ending::trim;
    return sound_bake::finish_clip(sound_bake::render(recipe, index, target.name), recipe.kind, ending, target, error);
}

/// Joins the entries listed in LIST, one path a line, into OUT; leaves OUT alone when nothing changed.
bool write_index(const std::string& list, const std::string& out, std::string& error) {
    std::ifstream names(list);
    std::string line;
    std::ostringstream table;
    table << "# The clips of the game, made by the sound bake.\n\n";
    while (std::getline(names, line)) {
        if (line.empty()) continue;
        std::ifstream entry(line);
        if (!entry) {
            error = line + ": missing clip entry";
            return false;
        }
        table << entry.rdbuf();
    }
    std::ifstream old(out);
    const std::string before((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
    if (before == table.str()) return true;
    const std::string staged = out + ".new";
    std::ofstream(staged) << table.str();
    std::filesystem::rename(staged, out);
    return true;
}

int usage() {
    std::cerr << "usage: holdout-sound-bake effect|music|speech SOURCE NAME OGG INFO WORK [SOUNDFONT]\n"
                 "       holdout-sound-bake index LIST OUT\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return usage();
    std::string error;
    bool ok = false;
    if (args[0] == "index" && args.size() == 3) {
        ok = write_index(args[1], args[2], error);
    } else if (args.size() >= 6) {
        const ClipTarget target{args[2], args[3], args[4], args[5]};
        std::filesystem::create_directories(target.work);
        if (args[0] == "effect" && args.size() == 6) {
            ok = bake_effect(args[1], target, error);
        } else if (args[0] == "speech" && args.size() == 6) {
            ok = sound_bake::bake_speech(args[1], target, error);
        } else if (args[0] == "music" && args.size() == 7) {
            ok = sound_bake::bake_music(args[1], args[6], target, error);
        } else {
            return usage();
        }
    } else {
        return usage();
    }
    if (!ok) {
        std::cerr << "sound bake: " << error << "\n";
        return 1;
    }
    return 0;
}

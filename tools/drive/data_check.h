#pragma once
// Checks everything the game loads: the data folder's tables and catalogues, the files they
// name, and every scene, entered once in a throwaway game.

#include <iosfwd>
#include <string>
#include <vector>

namespace holdout {
struct GameData;
}

namespace holdout::drive {

/// Every problem of an already loaded data folder, each naming its file.
std::vector<std::string> check_loaded_data(const GameData& data, const std::string& data_folder);

/// Loads the data folder, checks it, prints each problem on its own line and returns how many.
int check_data_folder(const std::string& data_folder, std::ostream& out);

}  // namespace holdout::drive

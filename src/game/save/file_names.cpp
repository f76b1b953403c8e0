// The names of the numbered record files. A number that names no squad, region or soldier
// gives no name, so a stray code never reaches a file of another kind.

#include <string>

#include "game/core/code.h"
#include "game/save/region_record.h"
#include "game/save/snapshot_records.h"
#include "game/save/squad_record.h"

namespace holdout {

namespace {

std::string numbered_file(const char* stem, int n, const char* rest) {
    return std::string(stem) + std::to_string(n) + rest;
}

}  // namespace

std::string squad_file(double k) {
    if (!Numbered<double, 1, 5>::valid(k)) return {};
    return numbered_file("otr", static_cast<int>(k), ".vrk");
}

std::string region_file(double k) {
    if (!Numbered<double, 1, region_files>::valid(k)) return {};
    return numbered_file("mps", static_cast<int>(k), ".vrk");
}

std::string soldier_battle_file(double n) {
    if (!Numbered<double, 1, 8>::valid(n)) return {};
    return numbered_file("sl", static_cast<int>(n), "d.btl");
}

}  // namespace holdout

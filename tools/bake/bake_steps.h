#pragma once
// The steps the build runs, one command each (see main.cpp for their options).

#include <filesystem>
#include <string>

namespace bake {

struct SheetStep {
    std::filesystem::path toml, art_root, cells_dir, stage_dir, depfile;
};
/// Renders one sheet into `<cells_dir>/<name>.png` and `.meta`.
void run_sheet_step(const SheetStep& step);

struct PackStep {
    std::filesystem::path list, cells_dir, data_dir;
    int page_size = 4096;
};
/// Packs every listed sheet into `<data_dir>/atlas/page<N>.png` and `<data_dir>/sheets.toml`.
void run_pack_step(const PackStep& step);

struct IdsStep {
    std::filesystem::path list, header;
    std::string space, type, comment;
};
/// Writes the ids header, touching it only when its text changes.
void run_ids_step(const IdsStep& step);

}  // namespace bake

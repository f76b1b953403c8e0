// holdout-bake: turns the sources under assets/ into what the game loads. The build runs
// one command a sheet and one to pack them all; artists run `contact` to look at a sheet.

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>

#include "bake/bake_error.h"
#include "bake/bake_steps.h"
#include "bake/contact_sheet.h"
#include "bake/font_bake.h"

namespace {

// Binds each subcommand's options to the fields of its own step struct, parses, then runs the
// chosen step. CLI11 keeps references to those fields, so the structs must live until parsing is
// done. Returns 0 when the step finishes and 1 when it throws.
int run(int argc, char** argv) {
    CLI::App app{"Bakes Holdout's art, fonts and texts for the game"};
    // Exactly one subcommand must be given, so just one of the tests after parsing holds.
    app.require_subcommand(1);

    bake::SheetStep sheet;
    auto* sheet_cmd = app.add_subcommand("sheet", "render one sheet's cells");
    sheet_cmd->add_option("toml", sheet.toml, "the sheet's TOML")->required();
    sheet_cmd->add_option("--art", sheet.art_root, "the art folder (assets/art)")->required();
    sheet_cmd->add_option("--cells", sheet.cells_dir, "where <name>.png and <name>.meta go")->required();
    sheet_cmd->add_option("--stage", sheet.stage_dir, "scratch folder for the staged drawings")->required();
    // Not required: a run without it leaves the field as the struct set it.
    sheet_cmd->add_option("--depfile", sheet.depfile, "dependency file for the build");

    bake::PackStep pack;
    auto* pack_cmd = app.add_subcommand("pack", "pack every sheet into atlas pages and sheets.toml");
    pack_cmd->add_option("--list", pack.list, "sheet names, one a line")->required();
    pack_cmd->add_option("--cells", pack.cells_dir, "where the sheet step wrote the cells")->required();
    pack_cmd->add_option("--data", pack.data_dir, "the baked data folder")->required();
    // The range is checked while parsing, so a bad size ends the run before a step starts.
    pack_cmd->add_option("--page-size", pack.page_size, "atlas page side in pixels")->check(CLI::Range(256, 16384));

    bake::IdsStep ids;
    auto* ids_cmd = app.add_subcommand("ids", "write a generated identifier header");
    ids_cmd->add_option("--list", ids.list, "names, one a line")->required();
    ids_cmd->add_option("--out", ids.header, "the header")->required();
    ids_cmd->add_option("--space", ids.space, "namespace under holdout::")->required();
    ids_cmd->add_option("--type", ids.type, "engine id type")->required();
    ids_cmd->add_option("--comment", ids.comment, "one line saying what the ids name");

    bake::FontStep fonts;
    auto* fonts_cmd = app.add_subcommand("fonts", "copy and measure the game's fonts");
    fonts_cmd->add_option("--list", fonts.list, "assets/fonts.toml")->required();
    fonts_cmd->add_option("--font-dir", fonts.font_dir, "the folder holding the face files")->required();
    // Optional here because only a font list that names an extra face needs it; run_font_step
    // reports it missing in that case.
    fonts_cmd->add_option("--extra-font-dir", fonts.extra_font_dir, "the folder holding the extra face");
    fonts_cmd->add_option("--data", fonts.data_dir, "the baked data folder")->required();
    fonts_cmd->add_option("--header", fonts.header, "the generated font ids header")->required();

    bake::ContactStep contact;
    auto* contact_cmd = app.add_subcommand("contact", "draw every frame of one sheet on a numbered grid");
    // A missing sheet is refused by the parser, before the contact step runs.
    contact_cmd->add_option("sheet", contact.toml, "the sheet's TOML")->required()->check(CLI::ExistingFile);
    contact_cmd->add_option("out", contact.out, "the PNG to write")->required();
    contact_cmd->add_option("--art", contact.art_root, "the art folder (default: the nearest 'art' above the sheet)");
    // Without this option the zoom stays 1, from ContactStep; 0.25 and 8 are themselves allowed.
    contact_cmd->add_option("--zoom", contact.zoom, "display pixels per atlas pixel")->check(CLI::Range(0.25, 8.0));

    // On a bad command line or --help this macro prints the message and returns CLI11's exit code
    // from run, so no step below starts.
    CLI11_PARSE(app, argc, argv);
    try {
        if (*sheet_cmd) bake::run_sheet_step(sheet);
        if (*pack_cmd) bake::run_pack_step(pack);
        if (*ids_cmd) bake::run_ids_step(ids);
        if (*fonts_cmd) bake::run_font_step(fonts);
        if (*contact_cmd) bake::run_contact_step(contact);
    } catch (const bake::BakeError& e) {
        // Printed without the program name in front, unlike other exceptions, so the bake error's
        // own text starts the line.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "holdout-bake: %s\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace

/// Whatever the run lets through ends the program with its reason, not an abort.
int main(int argc, char** argv) {
    // Catches what run does not handle itself: exceptions thrown while the options are set up, and
    // those not derived from std::exception. Both handlers fall through to the return of 1.
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "holdout-bake: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "holdout-bake: stopped by an unknown error\n");
    }
    return 1;
}

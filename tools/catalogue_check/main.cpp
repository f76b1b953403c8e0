// holdout-catalogue-check: fails when a translation catalogue has a fuzzy entry, a text whose
// {} marks or line breaks differ from the English, or a character the fonts cannot draw.
// With --complete, a text of the template that a catalogue does not translate fails it too;
// without, only the count of such texts is printed.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "catalogue_check/catalogue_check.h"
#include "catalogue_check/po_file.h"

namespace {

// Returns 2 so that a wrong command line can be told from exit status 1, which main gives for an
// input it cannot read or a catalogue that fails.
int usage() {
    std::fprintf(stderr,
                 "usage: holdout-catalogue-check --template FILE.pot --fonts fonts.toml [--complete] "
                 "CATALOGUE.po...\n");
    return 2;
}

bool read_file(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // Replaces what `out` held. An empty file gives an empty string and still counts as read.
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Prints the reason itself, so a caller only has to act on false. Entries are appended to `out`,
// and those parsed before a malformed line stay there, which is why main passes a new vector for
// each catalogue.
bool read_catalogue(const std::string& path, std::vector<catalogue_check::PoEntry>& out) {
    std::string text, error;
    if (!read_file(path, text)) {
        std::fprintf(stderr, "%s: cannot be read\n", path.c_str());
        return false;
    }
    if (!catalogue_check::parse_po(text, out, error)) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string template_path, fonts_path;
    bool complete = false;
    std::vector<std::string> catalogues;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // The bounds test comes first, so an option that ends the command line without its value
        // falls through to the '-' branch and prints the usage. The word after the option is taken
        // as its value whatever it looks like.
        if (a == "--template" && i + 1 < argc)
            template_path = argv[++i];
        else if (a == "--fonts" && i + 1 < argc)
            fonts_path = argv[++i];
        else if (a == "--complete")
            complete = true;
        else if (!a.empty() && a[0] == '-')
            return usage();
        else
            catalogues.push_back(a);
    }
    if (template_path.empty() || fonts_path.empty() || catalogues.empty()) return usage();

    std::vector<catalogue_check::PoEntry> template_entries;
    // Without the template or the font table no catalogue can be judged, so failing to read either
    // ends the run at once.
    if (!read_catalogue(template_path, template_entries)) return 1;
    std::string fonts_text, error;
    std::set<char32_t> covered;
    if (!read_file(fonts_path, fonts_text)) {
        std::fprintf(stderr, "%s: cannot be read\n", fonts_path.c_str());
        return 1;
    }
    if (!catalogue_check::covered_code_points(fonts_text, covered, error)) {
        std::fprintf(stderr, "%s: %s\n", fonts_path.c_str(), error.c_str());
        return 1;
    }

    bool failed = false;
    for (const std::string& path : catalogues) {
        std::vector<catalogue_check::PoEntry> entries;
        if (!read_catalogue(path, entries)) {
            // One unreadable catalogue does not stop the others from being checked; it only
            // settles the exit status.
            failed = true;
            continue;
        }
        const catalogue_check::Findings f = catalogue_check::check_catalogue(template_entries, entries, covered);
        for (const catalogue_check::Problem& p : f.problems)
            std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), p.line, p.text.c_str());
        if (complete)
            for (const std::string& english : f.missing)
                std::fprintf(stderr, "%s: not translated: \"%s\"\n", path.c_str(), english.c_str());
        const std::string name = std::filesystem::path(path).filename().string();
        std::printf("%s: %zu translated, %zu missing, %zu problems\n", name.c_str(), f.translated, f.missing.size(),
                    f.problems.size());
        // Once set, `failed` stays set for the catalogues that follow. A catalogue with 0 problems
        // and 3 missing texts passes by default and fails with --complete.
        if (!f.problems.empty() || (complete && !f.missing.empty())) failed = true;
    }
    return failed ? 1 : 0;
}

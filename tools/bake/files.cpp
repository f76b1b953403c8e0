/*
 * Reads and writes whole files as raw bytes for the bake steps. The other writers here end in
 * write_file, so they share its temporary file beside the target and the rename over it.
 * read_lines and write_if_changed are built on read_file and fail as it does.
 */
#include "bake/files.h"

#include <fstream>
#include <sstream>

#include "bake/bake_error.h"

namespace bake {

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) fail_at(path, 0, "cannot be read");
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void write_file(const std::filesystem::path& path, const std::string& text) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Closing flushes the stream, so a full disk shows in the check below and not after the
        // rename.
        out.close();
        if (!out) fail_at(temp, 0, "cannot be written");
    }
    std::filesystem::rename(temp, path);
}

bool write_if_changed(const std::filesystem::path& path, const std::string& text) {
    std::error_code ec;
    // An error from exists counts as absent, and the write is tried.
    if (std::filesystem::exists(path, ec) && read_file(path) == text) return false;
    write_file(path, text);
    return true;
}

std::vector<std::string> read_lines(const std::filesystem::path& path) {
    std::istringstream in(read_file(path));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // The binary read keeps carriage returns; a line of only "\r" becomes empty and is
        // skipped.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        lines.push_back(line);
    }
    return lines;
}

static std::string escape_dep(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == ' ' || c == '#' || c == '\\') out += '\\';
        if (c == '$') out += '$';
        out += c;
    }
    return out;
}

void write_depfile(const std::filesystem::path& path, const std::filesystem::path& target,
                   const std::vector<std::filesystem::path>& deps) {
    std::string text = escape_dep(target.string()) + ":";
    for (const auto& d : deps) text += " \\\n  " + escape_dep(d.string());
    text += "\n";
    write_file(path, text);
}

}  // namespace bake

#pragma once
// Reading a TOML file (a baked table, a sound source): the whole file parsed at once, and a
// syntax error told as "file:line: what" for the data check to print. Written inline, so that
// the sound bake, which stands apart from the engine library, reads its sources the same way.

#include <fmt/format.h>
#include <toml++/toml.h>
#include <string>

namespace engine {

/// Parses the TOML file at `path` into `doc`; on a syntax error writes where and what into
/// `error` and returns false.
inline bool read_toml_file(const std::string& path, toml::table& doc, std::string& error) {
    try {
        doc = toml::parse_file(path);
    } catch (const toml::parse_error& e) {
        error = fmt::format("{}:{}: {}", path, e.source().begin.line, e.description());
        return false;
    }
    return true;
}

}  // namespace engine

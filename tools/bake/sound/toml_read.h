#pragma once
// Reading a sound source or table: the whole TOML file parsed at once, and a syntax error told
// as "file:line: what".

#include <toml++/toml.h>
#include <string>

namespace sound_bake {

/// Parses the TOML file at `path` into `doc`; on a syntax error writes where and what into
/// `error` and returns false.
bool read_toml_file(const std::string& path, toml::table& doc, std::string& error);

}  // namespace sound_bake

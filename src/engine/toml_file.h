#pragma once
// Reading one of the baked tables (sheets, fonts, clips): the whole file parsed at once, and a
// syntax error told as "file:line: what" for the data check to print.

#include <toml++/toml.h>
#include <string>

namespace engine {

/// Parses the TOML file at `path` into `doc`; on a syntax error writes where and what into
/// `error` and returns false.
bool read_toml_file(const std::string& path, toml::table& doc, std::string& error);

}  // namespace engine

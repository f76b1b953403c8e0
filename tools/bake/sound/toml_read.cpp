/*
 * Parses a TOML file, turning the library's parse exception into a false return and a message that
 * holds path and line.
 */
#include "toml_read.h"

#include <fmt/format.h>

namespace sound_bake {

bool read_toml_file(const std::string& path, toml::table& doc, std::string& error) {
    try {
        doc = toml::parse_file(path);
    } catch (const toml::parse_error& e) {
        error = fmt::format("{}:{}: {}", path, e.source().begin.line, e.description());
        return false;
    }
    return true;
}

}  // namespace sound_bake

/*
 * Turns a file, an optional line and a message into one thrown BakeError; lines below 1 are left
 * out.
 */
#include "bake/bake_error.h"

#include <fmt/format.h>

namespace bake {

void fail_at(const std::filesystem::path& file, int line, const std::string& message) {
    if (line > 0) throw BakeError(fmt::format("{}:{}: {}", file.string(), line, message));
    throw BakeError(fmt::format("{}: {}", file.string(), message));
}

}  // namespace bake

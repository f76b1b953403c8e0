#pragma once
// The one error the bake tool reports: a message that starts with the file (and line)
// that caused it, so a build log points straight at the source to fix.

#include <filesystem>
#include <stdexcept>
#include <string>

namespace bake {

class BakeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// "file:line: message", or "file: message" when the line is unknown (0).
[[noreturn]] void fail_at(const std::filesystem::path& file, int line, const std::string& message);

}  // namespace bake

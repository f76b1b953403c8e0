#pragma once
// The program's version, set by the build.

namespace platform {

/// e.g. "0.1.0".
const char* version();

}  // namespace platform

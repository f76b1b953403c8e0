/*
 * Returns the version string the build defines, or "unknown" without one.
 */
#include "platform/version.h"

#ifndef HOLDOUT_VERSION
#define HOLDOUT_VERSION "unknown"
#endif

namespace platform {

const char* version() {
    return HOLDOUT_VERSION;
}

}  // namespace platform

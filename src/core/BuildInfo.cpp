/*
 * Exposes the version and source path that the build defines as macros.
 */
#include "core/BuildInfo.h"

namespace zentara::core {

std::string_view ApplicationVersion() {
    return ZENTARA_VERSION;
}

std::string_view SourceDirectory() {
    return ZENTARA_SOURCE_DIR;
}

} // namespace zentara::core

/*
 * Creates a uniquely named folder under the system's temporary directory; removal ignores errors,
 * because a destructor must not throw.
 */
#include "support/core/TempFolder.h"

#include "core/Random.h"

namespace zentara::support {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / ("zentara-" + core::IdSource().NewId())) {
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace zentara::support

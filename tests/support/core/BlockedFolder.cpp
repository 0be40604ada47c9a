/*
 * Renames the folder to a sibling, "data" to "data.away", and puts an empty file in its place;
 * `mended_` keeps the destructor from undoing this twice.
 */
#include "support/core/BlockedFolder.h"

#include <filesystem>

namespace zentara::support {

BlockedFolder::BlockedFolder(core::Path folder) : folder_(std::move(folder)), away_(folder_.string() + ".away") {
    std::filesystem::rename(folder_, away_);
    core::ReplaceFile(folder_, "");
}

BlockedFolder::~BlockedFolder() {
    if (!mended_)
        Mend();
}

void BlockedFolder::Mend() {
    std::filesystem::remove(folder_);
    std::filesystem::rename(away_, folder_);
    mended_ = true;
}

} // namespace zentara::support

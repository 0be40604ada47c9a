#pragma once

#include "core/Files.h"

namespace zentara::support {

/// An empty folder that is removed again with all it holds.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const core::Path& Path() const { return path_; }
    core::Path operator/(std::string_view name) const { return path_ / name; }

private:
    core::Path path_;
};

} // namespace zentara::support

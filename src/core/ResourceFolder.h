#pragma once

#include "core/Files.h"

#include <initializer_list>
#include <optional>
#include <vector>

namespace zentara::core {

/// The files that ship with the game. A resource is named by its path without extension, such as "Units/white-tank".
class ResourceFolder {
public:
    explicit ResourceFolder(Path root) : root_(std::move(root)) {}

    /// The folder installed with this program, else that of the checkout it was built from.
    static ResourceFolder Locate();

    const Path& Root() const { return root_; }

    /// The first file with one of the extensions (".png"). A name that would lead out of the folder finds nothing,
    /// since names also come from maps and peers.
    std::optional<Path> Find(std::string_view name, std::initializer_list<std::string_view> extensions) const;

    /// The sorted names, without folder and extension, of the files in a folder that have one of the extensions.
    std::vector<std::string> List(std::string_view folder, std::initializer_list<std::string_view> extensions) const;

    /// A ".json" or ".txt" resource; none when it is missing or unreadable.
    std::optional<std::string> ReadText(std::string_view name) const;

private:
    Path root_;
};

} // namespace zentara::core

#pragma once

#include "platform/Audio.h"
#include "platform/Texture.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zentara::core {
class ResourceFolder;
}

namespace zentara::platform {

/// The pictures and sounds packed with the game, by their path below the resource root without extension.
/// What is missing comes back as none. Loading reads only a picture's header; it is decoded when first drawn.
class Resources {
public:
    explicit Resources(const core::ResourceFolder& folder);

    /// For the resources that are neither pictures nor sounds.
    const core::ResourceFolder& Folder() const { return *folder_; }

    /// The same picture for the same path, however often it is asked for.
    Texture LoadTexture(std::string_view path, Filter filter = Filter::Bilinear);
    /// Every picture directly in a folder, in the order of their names.
    std::vector<Texture> LoadTextures(std::string_view folder, Filter filter = Filter::Bilinear);
    /// The named parts of a sheet, in the order of its table "<path>.sprites.json".
    std::vector<Sprite> LoadSprites(std::string_view path, Filter filter = Filter::Bilinear);

    /// Every picture loaded so far, in the order in which each was first asked for.
    const std::vector<Texture>& Loaded() const { return loaded_; }

    Sound LoadSound(std::string_view path) const;
    /// Every sound directly in a folder, in the order of their names.
    std::vector<Sound> LoadSounds(std::string_view folder) const;

private:
    std::shared_ptr<const core::ResourceFolder> folder_;
    std::map<std::string, Texture, std::less<>> textures_;
    std::vector<Texture> loaded_;
};

} // namespace zentara::platform

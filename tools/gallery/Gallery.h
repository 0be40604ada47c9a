#pragma once

#include "core/Files.h"
#include "core/Localization.h"
#include "platform/Image.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zentara::support {
class Driver;
}

namespace zentara::gallery {

class BackEndCheck;

/// Takes the pictures of one scene in one language.
class Camera {
public:
    /// With a `check`, it writes no pictures but those where the two back ends differ.
    Camera(core::Path folder, std::string sceneName, GameLanguage language, platform::PixelSize size,
           BackEndCheck* check = nullptr);

    /// It is already the current language when the scene starts.
    GameLanguage Language() const { return language_; }
    /// The screen size for the scene's driver.
    platform::PixelSize Size() const { return size_; }

    /// Saves what the driver shows as "<area>-<scene>[-<detail>].<en|de>.png" and prints the texts that overflow; or
    /// has it checked.
    void Shoot(support::Driver& driver, std::string_view detail = {}) const;

private:
    core::Path folder_;
    std::string sceneName_;
    GameLanguage language_;
    platform::PixelSize size_;
    BackEndCheck* check_;
};

/// Sets something up on a driver of its own and shoots it, once or several times.
struct Scene {
    std::string name;
    std::function<void(const Camera&)> play;
};

/// Each source file of the gallery lists the scenes of its area in one constant:
///     const Area Board("board", {{"selection", ShowSelection}, {"factory", ShowFactory}});
class Area {
public:
    Area(std::string_view name, std::initializer_list<Scene> scenes);

    /// The scenes of all areas, named "<area>-<scene>", in the order of their names.
    static std::vector<Scene> AllScenes();
};

} // namespace zentara::gallery

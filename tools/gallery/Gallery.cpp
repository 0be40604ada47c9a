#include "Gallery.h"

#include "core/Text.h"
#include "support/screen/Driver.h"

#include <algorithm>

namespace zentara::gallery {
namespace {

std::vector<Scene>& RegisteredScenes() {
    static std::vector<Scene> scenes;
    return scenes;
}

std::string Excerpt(std::string_view text) {
    constexpr int Length = 70;
    return core::Truncate(core::ReplaceAll(text, "\n", "\\n"), Length);
}

} // namespace

Camera::Camera(core::Path folder, std::string sceneName, GameLanguage language, platform::PixelSize size)
    : folder_(std::move(folder)), sceneName_(std::move(sceneName)), language_(language), size_(size) {}

void Camera::Shoot(support::Driver& driver, std::string_view detail) const {
    const core::Path file = folder_ / fmt::format("{}{}{}.{}.png", sceneName_, detail.empty() ? "" : "-", detail,
                                                  language_ == GameLanguage::German ? "de" : "en");
    driver.SavePng(file);
    fmt::print("{}\n", file.string());
    for (const platform::DrawnText& text : driver.OverflowingTexts()) {
        fmt::print("  overflows ({:.0f}, {:.0f}, {:.0f}, {:.0f}): \"{}\"\n", text.box.x, text.box.y, text.box.width,
                   text.box.height, Excerpt(text.text));
    }
}

Area::Area(std::string_view name, std::initializer_list<Scene> scenes) {
    for (const Scene& scene : scenes) {
        RegisteredScenes().push_back({fmt::format("{}-{}", name, scene.name), scene.play});
    }
}

std::vector<Scene> Area::AllScenes() {
    std::vector<Scene> scenes = RegisteredScenes();
    std::sort(scenes.begin(), scenes.end(),
              [](const Scene& left, const Scene& right) { return left.name < right.name; });
    return scenes;
}

} // namespace zentara::gallery

#include "Gallery.h"

#include "BackEndCheck.h"

#include "core/Text.h"
#include "support/screen/Driver.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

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

std::optional<Rect> Intersection(Rect a, Rect b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.Right(), b.Right());
    const float bottom = std::min(a.Bottom(), b.Bottom());
    if (right <= left || bottom <= top)
        return std::nullopt;
    return Rect{left, top, right - left, bottom - top};
}

/// Whether a pixel has the colour of letters in `colour`, seen through at most a light veil: popups lay darker veils
/// over what they hide. A see-through colour is taken as drawn on a dark ground.
bool LooksLike(platform::Pixel pixel, Color colour) {
    constexpr float LightestVeil = 0.5f;
    constexpr float RelativeTolerance = 0.2f;
    constexpr float LeastTolerance = 12;
    const float wanted[3] = {colour.r * colour.a * 255, colour.g * colour.a * 255, colour.b * colour.a * 255};
    const float seen[3] = {static_cast<float>(pixel.r), static_cast<float>(pixel.g), static_cast<float>(pixel.b)};
    const float length = wanted[0] * wanted[0] + wanted[1] * wanted[1] + wanted[2] * wanted[2];
    const float along = length > 0 ? (seen[0] * wanted[0] + seen[1] * wanted[1] + seen[2] * wanted[2]) / length : 1;
    const float shade = std::clamp(along, LightestVeil, 1.0f);
    const float brightest = std::max({wanted[0], wanted[1], wanted[2]}) * shade;
    const float tolerance = std::max(LeastTolerance, RelativeTolerance * brightest);
    for (int channel = 0; channel < 3; ++channel) {
        if (std::abs(seen[channel] - shade * wanted[channel]) > tolerance)
            return false;
    }
    return true;
}

/// Whether the picture shows letters of this colour inside `area` (design coordinates) outside the `covered` areas: the
/// check that a text is really visible there and not hidden under a popup or in an empty corner of a wrapped text's
/// bounds.
bool ShowsColour(const platform::Image& picture, const support::Driver& driver, Rect area, Color colour,
                 float leastShare, const std::vector<Rect>& covered = {}) {
    constexpr int LeastPixels = 3;
    const auto toScreen = [&](Rect rect) {
        const Vec2 from = driver.ToScreen(rect.Position());
        const Vec2 to = driver.ToScreen({rect.Right(), rect.Bottom()});
        return Rect{from.x, from.y, to.x - from.x, to.y - from.y};
    };
    const Rect screen = toScreen(area);
    std::vector<Rect> skipped;
    for (const Rect rect : covered)
        skipped.push_back(toScreen(rect));
    const int left = std::max(0, static_cast<int>(std::floor(screen.x)));
    const int top = std::max(0, static_cast<int>(std::floor(screen.y)));
    const int right = std::min(picture.Width(), static_cast<int>(std::ceil(screen.Right())));
    const int bottom = std::min(picture.Height(), static_cast<int>(std::ceil(screen.Bottom())));
    int matching = 0;
    int counted = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Vec2 centre{x + 0.5f, y + 0.5f};
            if (std::any_of(skipped.begin(), skipped.end(), [&](Rect rect) { return rect.Contains(centre); }))
                continue;
            ++counted;
            matching += LooksLike(picture.At(x, y), colour) ? 1 : 0;
        }
    }
    return matching >= LeastPixels && static_cast<float>(matching) >= leastShare * static_cast<float>(counted);
}

/// Pairs of texts whose letters share pixels in the picture; the later one is drawn over the earlier.
std::vector<std::pair<platform::DrawnText, platform::DrawnText>>
OverlappingTexts(const std::vector<platform::DrawnText>& texts, const platform::Image& picture,
                 const support::Driver& driver) {
    constexpr float LeastSide = 2;
    // Letters cover a good part of their bounds, the more so a whole text's; thin frame lines that pass through do not.
    constexpr float LettersInShared = 0.03f;
    constexpr float LettersInWhole = 0.08f;
    std::vector<std::pair<platform::DrawnText, platform::DrawnText>> overlaps;
    for (std::size_t under = 0; under < texts.size(); ++under) {
        std::vector<Rect> later;
        for (std::size_t next = under + 1; next < texts.size(); ++next)
            later.push_back(texts[next].extent);
        for (std::size_t over = under + 1; over < texts.size(); ++over) {
            const platform::DrawnText& below = texts[under];
            const platform::DrawnText& above = texts[over];
            if (below.text == above.text)
                continue; // a shadow or an outline drawn as a copy
            const std::optional<Rect> shared = Intersection(below.extent, above.extent);
            if (!shared || shared->width < LeastSide || shared->height < LeastSide)
                continue;
            // The earlier text must still show beside the later ones, or it lies under a popup.
            if (ShowsColour(picture, driver, below.extent, below.color, LettersInWhole, later) &&
                ShowsColour(picture, driver, *shared, below.color, LettersInShared) &&
                ShowsColour(picture, driver, *shared, above.color, LettersInShared))
                overlaps.emplace_back(below, above);
        }
    }
    return overlaps;
}

} // namespace

Camera::Camera(core::Path folder, std::string sceneName, GameLanguage language, platform::PixelSize size,
               BackEndCheck* check)
    : folder_(std::move(folder)), sceneName_(std::move(sceneName)), language_(language), size_(size), check_(check) {}

void Camera::Shoot(support::Driver& driver, std::string_view detail) const {
    const std::string name = fmt::format("{}{}{}.{}", sceneName_, detail.empty() ? "" : "-", detail,
                                         language_ == GameLanguage::German ? "de" : "en");
    const platform::Image picture = driver.Screenshot();
    if (check_) {
        check_->Check(driver.GetPlatform(), folder_ / name);
        return;
    }
    const core::Path file = folder_ / (name + ".png");
    core::ReplaceFile(file, platform::EncodePng(picture));
    fmt::print("{}\n", file.string());
    for (const platform::DrawnText& text : driver.OverflowingTexts()) {
        fmt::print("  overflows ({:.0f}, {:.0f}, {:.0f}, {:.0f}): \"{}\"\n", text.box.x, text.box.y, text.box.width,
                   text.box.height, Excerpt(text.text));
    }
    for (const auto& [below, above] : OverlappingTexts(driver.Texts(), picture, driver)) {
        fmt::print("  overlaps ({:.0f}, {:.0f}, {:.0f}, {:.0f}): \"{}\" under \"{}\"\n", above.extent.x, above.extent.y,
                   above.extent.width, above.extent.height, Excerpt(below.text), Excerpt(above.text));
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

#pragma once

#include "core/Geometry.h"
#include "platform/Image.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zentara::platform {

/// How a texture is enlarged. A reduced texture is always averaged, whatever its filter.
enum class Filter : std::int32_t { Bilinear, Point };

/// Texture coordinates are fractions of the texture, from its top-left corner.
inline constexpr Rect WholeTexture{0, 0, 1, 1};

/// A cheap, copyable handle to a picture that never changes. The default handle is "none": it tests false, has no
/// size and draws nothing.
class Texture {
public:
    Texture() = default;
    explicit Texture(Image pixels, Filter filter = Filter::Bilinear, std::string name = {});

    /// A texture whose pixels are made by `produce` when they are first needed.
    static Texture Deferred(PixelSize size, std::function<Image()> produce, Filter filter = Filter::Bilinear,
                            std::string name = {});
    /// The same for pixels that `produce` makes from nothing but files, its own copies and the pixels of `sources`:
    /// a `PictureWorker` may make them on its thread once the sources have theirs.
    static Texture DeferredFrom(std::vector<Texture> sources, PixelSize size, std::function<Image()> produce,
                                Filter filter = Filter::Bilinear, std::string name = {});

    explicit operator bool() const { return picture_ != nullptr; }

    /// For a resource, its file name without folder and extension.
    const std::string& Name() const;
    int Width() const;
    int Height() const;
    /// Width divided by height; 0 for none.
    float Aspect() const;

    Filter GetFilter() const { return filter_; }
    /// Another handle to the same pixels.
    Texture WithFilter(Filter filter) const;

    /// Decodes or produces the pixels if that has not happened yet. Empty for none.
    const Image& Pixels() const;
    bool HasPixels() const;
    /// The same pixels, to be read on another thread; null until they are there.
    std::shared_ptr<const Image> SharedPixels() const;

    /// What a worker may run to make the pixels, and the textures whose pixels that reads (each of which must have
    /// them first). No recipe for a texture that has its pixels or must make them on the frame thread.
    struct Recipe {
        std::function<Image()> produce;
        std::vector<Texture> sources;
    };
    std::optional<Recipe> PortableRecipe() const;
    /// Pixels made elsewhere by the recipe; ignored when the texture has found its own meanwhile.
    void Provide(Image pixels) const;

    /// Tells pictures apart for the whole run; 0 for none.
    std::uint64_t Id() const;

    friend bool operator==(const Texture&, const Texture&) = default;

private:
    struct Picture;

    std::shared_ptr<Picture> picture_;
    Filter filter_ = Filter::Bilinear;
};

/// A named part of a sheet.
struct Sprite {
    std::string name;
    Texture texture;
    Rect source = WholeTexture; ///< In texture coordinates.
};

} // namespace zentara::platform

#pragma once

#include "core/Geometry.h"
#include "platform/Image.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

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

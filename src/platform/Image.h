#pragma once

#include "core/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zentara::platform {

/// A colour of eight bits a channel; the alpha is not multiplied in.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend bool operator==(Pixel, Pixel) = default;
};

Pixel ToPixel(Color color);
Color ToColor(Pixel pixel);

struct PixelSize {
    int width = 0;
    int height = 0;

    friend bool operator==(PixelSize, PixelSize) = default;
};

/// Pixels to read and write, row by row from the top left.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    int Width() const { return size_.width; }
    int Height() const { return size_.height; }
    PixelSize Size() const { return size_; }
    bool IsEmpty() const { return pixels_.empty(); }

    Pixel& At(int x, int y) { return pixels_[IndexOf(x, y)]; }
    const Pixel& At(int x, int y) const { return pixels_[IndexOf(x, y)]; }
    std::span<Pixel> Pixels() { return pixels_; }
    std::span<const Pixel> Pixels() const { return pixels_; }

    /// The bilinear colour at texture coordinates (0 to 1 from the top left, clamped to the edges).
    Color Sample(float u, float v) const;

    /// A well-filtered copy of another size.
    Image Resized(int width, int height) const;

    friend bool operator==(const Image&, const Image&) = default;

private:
    std::size_t IndexOf(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.width) + static_cast<std::size_t>(x);
    }

    PixelSize size_;
    std::vector<Pixel> pixels_;
};

/// Pictures with a longer side are refused before any pixel is decoded.
inline constexpr int MaxImageSide = 8192;

/// The size in the header of a PNG or JPEG file; none for anything else.
std::optional<PixelSize> ReadImageSize(std::string_view bytes);

/// Decodes a PNG or JPEG file; none when it is neither, is damaged or is too large.
std::optional<Image> DecodeImage(std::string_view bytes, int maxSide = MaxImageSide);

/// The bytes of a PNG file.
std::string EncodePng(const Image& image);

/// The bytes of a JPEG file; `quality` runs from 0 to 100.
std::string EncodeJpeg(const Image& image, int quality);

} // namespace zentara::platform

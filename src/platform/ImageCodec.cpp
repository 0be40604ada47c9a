/*
 * Reads and writes PNG and JPEG files held in memory, with SDL_image doing the actual coding.
 * Decoding first takes the size from the file's header, so that a picture too large is refused
 * before its pixels cost any memory. The decoded surface is then copied into an Image through a
 * second surface laid over that image's own pixels. Both encoders share one template and differ
 * only in the save call they pass to it. Damaged input gives an empty optional, while a failure to
 * encode throws.
 */
#include "platform/Image.h"
#include "platform/SdlPointer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace zentara::platform {
namespace {

using Surface = SdlPointer<SDL_Surface, SDL_FreeSurface>;
using Stream = SdlPointer<SDL_RWops, SDL_RWclose>;

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view JpegSignature = "\xFF\xD8";

// The cast to an unsigned byte keeps bytes from 0x80 up from being sign-extended. Values beyond
// int are capped, so a width of 0xFFFFFFFF reads as 2147483647 and not as -1.
int BigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(offset, length)) {
        value = value << 8 | static_cast<std::uint8_t>(byte);
    }
    return static_cast<int>(std::min<std::uint32_t>(value, INT_MAX));
}

std::optional<PixelSize> ReadPngSize(std::string_view bytes) {
    constexpr std::size_t ChunkNameOffset = 12;
    constexpr std::size_t WidthOffset = 16;
    constexpr std::size_t HeightOffset = 20;
    // The signature takes 8 bytes and the chunk length 4, so the first chunk's name starts at 12.
    // The size check covers the last height byte, at 23.
    if (bytes.size() < HeightOffset + 4 || bytes.substr(ChunkNameOffset, 4) != "IHDR") {
        return std::nullopt;
    }
    return PixelSize{BigEndian(bytes, WidthOffset, 4), BigEndian(bytes, HeightOffset, 4)};
}

/// Walks the segments (0xFF, marker, length, content) up to the start of the frame.
std::optional<PixelSize> ReadJpegSize(std::string_view bytes) {
    constexpr int Padding = 0xFF;
    constexpr int BaselineFrame = 0xC0;
    constexpr int ProgressiveFrame = 0xC2;
    constexpr std::size_t HeightOffset = 5;
    constexpr std::size_t WidthOffset = 7;
    std::size_t segment = JpegSignature.size();
    // The bound covers the two width bytes, the furthest that are read, so every read in the loop
    // stays inside the file.
    while (segment + WidthOffset + 2 <= bytes.size() && BigEndian(bytes, segment, 1) == Padding) {
        const int marker = BigEndian(bytes, segment + 1, 1);
        if (marker >= BaselineFrame && marker <= ProgressiveFrame) {
            // A JPEG frame stores its height before its width.
            return PixelSize{BigEndian(bytes, segment + WidthOffset, 2), BigEndian(bytes, segment + HeightOffset, 2)};
        }
        // A second 0xFF is padding, so the walk moves one byte and looks again. Otherwise it skips
        // the two marker bytes and the length, which counts itself: a length of 16 moves on by 18.
        // Each step advances, so the walk ends.
        segment += marker == Padding ? 1 : 2 + static_cast<std::size_t>(BigEndian(bytes, segment + 2, 2));
    }
    return std::nullopt;
}

/// A surface over the image's own memory.
Surface SurfaceOver(const Image& image) {
    constexpr int PixelBytes = sizeof(Pixel);
    // SDL does not copy the pixels, so the image must outlive the surface. RGBA32 means the byte
    // order r, g, b, a on any processor, which is the layout of Pixel.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.Pixels().data()), image.Width(),
                                                      image.Height(), PixelBytes * CHAR_BIT, image.Width() * PixelBytes,
                                                      SDL_PIXELFORMAT_RGBA32));
}

template <typename Save>
std::string Encode(const Image& image, Save save) {
    constexpr std::size_t HeaderRoom = 4096;
    // The memory stream cannot grow, so the buffer is sized beforehand: 100 by 100 pixels get 2 *
    // 40000 + 4096 = 84096 bytes.
    std::string bytes(2 * image.Pixels().size_bytes() + HeaderRoom, '\0');
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    const Surface surface = SurfaceOver(image);
    if (image.IsEmpty() || !stream || !surface || save(surface.get(), stream.get()) != 0) {
        throw std::runtime_error(std::string("The picture cannot be encoded: ") + SDL_GetError());
    }
    // The stream's position after saving is the encoded length; the rest of the buffer is cut off.
    return bytes.substr(0, static_cast<std::size_t>(SDL_RWtell(stream.get())));
}

} // namespace

std::optional<PixelSize> ReadImageSize(std::string_view bytes) {
    std::optional<PixelSize> size;
    if (bytes.starts_with(PngSignature)) {
        size = ReadPngSize(bytes);
    } else if (bytes.starts_with(JpegSignature)) {
        size = ReadJpegSize(bytes);
    }
    return size && size->width > 0 && size->height > 0 ? size : std::nullopt;
}

std::optional<Image> DecodeImage(std::string_view bytes, int maxSide) {
    const std::optional<PixelSize> size = ReadImageSize(bytes);
    if (!size || std::max(size->width, size->height) > maxSide || bytes.size() > INT_MAX) {
        return std::nullopt;
    }
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    const Surface decoded(bytes.starts_with(PngSignature) ? IMG_LoadPNG_RW(stream.get())
                                                          : IMG_LoadJPG_RW(stream.get()));
    if (!decoded) {
        return std::nullopt;
    }
    Image image(size->width, size->height);
    // With blending on, the copy would multiply colours by their alpha instead of taking them over
    // unchanged.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    // The blit also converts whatever pixel format the decoder chose.
    if (SDL_BlitSurface(decoded.get(), nullptr, SurfaceOver(image).get(), nullptr) != 0) {
        return std::nullopt;
    }
    return image;
}

std::string EncodePng(const Image& image) {
    // The 0 leaves the stream open, because Encode still asks for its position and closes it
    // itself.
    return Encode(image, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string EncodeJpeg(const Image& image, int quality) {
    return Encode(image, [quality](SDL_Surface* surface, SDL_RWops* stream) {
        return IMG_SaveJPG_RW(surface, stream, 0, quality);
    });
}

} // namespace zentara::platform

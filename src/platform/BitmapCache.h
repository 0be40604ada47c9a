#pragma once

#include "platform/Bitmap.h"
#include "platform/Texture.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace zentara::platform {

class PictureWorker;
class Typefaces;
struct TextLayout;

/// Pictures and text at the size they have on the screen, so that a steady frame only copies and blends.
/// A bitmap stays valid until `NextFrame`.
class BitmapCache {
public:
    /// See `Resample` for `source`. Null while a worker scales a large one.
    const Bitmap* ScaledPicture(const Texture& texture, PixelRect source, PixelSize size);
    /// Large pictures are then scaled on its thread; it must outlive the cache.
    void UseWorker(PictureWorker* worker) { worker_ = worker; }
    /// See `RasteriseLetters`.
    const Bitmap& Letters(Typefaces& typefaces, const TextLayout& layout, std::size_t first, std::size_t count,
                          float scale);

    /// Takes the bitmaps that the worker finished. Drops what has long gone unused and, while over budget, the least
    /// recently used; never the last frame's.
    void NextFrame();

    std::size_t MadeThisFrame() const { return madeThisFrame_; }
    std::size_t Bytes() const { return bytes_; }

    static constexpr std::size_t BudgetBytes = 48 << 20;

private:
    enum class Kind : std::int32_t { BilinearPicture, PointPicture, Letters };

    struct Key {
        Kind kind = Kind::Letters;
        std::uint64_t owner = 0;
        PixelRect part;
        PixelSize size;

        friend bool operator==(const Key&, const Key&) = default;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    struct Entry {
        Bitmap bitmap;
        std::uint64_t lastUsed = 0;
    };

    template <typename Make>
    const Bitmap& FindOrMake(const Key& key, Make make);
    const Bitmap& Add(const Key& key, Bitmap bitmap);
    void TakeFromWorker();
    void DropUnusedFor(std::uint64_t frames);

    std::unordered_map<Key, Entry, KeyHash> entries_;
    PictureWorker* worker_ = nullptr;
    std::uint64_t frame_ = 0;
    std::size_t bytes_ = 0;
    std::size_t madeThisFrame_ = 0;
};

} // namespace zentara::platform

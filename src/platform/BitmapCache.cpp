#include "platform/BitmapCache.h"

#include "platform/Resample.h"
#include "platform/TextLayout.h"
#include "platform/TextRaster.h"

#include <atomic>
#include <cmath>

namespace zentara::platform {
namespace {

constexpr std::uint64_t LongUnusedFrames = 1024;
constexpr float ScaleSteps = 4096;

std::uint64_t NewSerial() {
    static std::atomic<std::uint64_t> lastSerial = 0;
    return ++lastSerial;
}

std::size_t BytesOf(const Bitmap& bitmap) {
    return sizeof(Bitmap) + bitmap.pixels.size() * sizeof(Argb);
}

} // namespace

std::size_t BitmapCache::KeyHash::operator()(const Key& key) const {
    constexpr std::size_t Multiplier = 1000003;
    auto hash = static_cast<std::size_t>(key.owner);
    for (const int value : {key.part.left, key.part.top, key.part.right, key.size.width, key.size.height}) {
        hash = hash * Multiplier + static_cast<std::size_t>(value);
    }
    return hash;
}

template <typename Make>
const Bitmap& BitmapCache::FindOrMake(const Key& key, Make make) {
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        found = entries_.emplace(key, Entry{make()}).first;
        found->second.bitmap.serial = NewSerial();
        bytes_ += BytesOf(found->second.bitmap);
        ++madeThisFrame_;
    }
    found->second.lastUsed = frame_;
    return found->second.bitmap;
}

const Bitmap& BitmapCache::ScaledPicture(const Texture& texture, PixelRect source, PixelSize size) {
    const Kind kind = texture.GetFilter() == Filter::Point ? Kind::PointPicture : Kind::BilinearPicture;
    return FindOrMake({kind, texture.Id(), source, size},
                      [&] { return Resample(texture.Pixels(), source, size, texture.GetFilter()); });
}

const Bitmap& BitmapCache::Letters(Typefaces& typefaces, const TextLayout& layout, std::size_t first, std::size_t count,
                                   float scale) {
    const PixelRect range{.left = static_cast<int>(first), .right = static_cast<int>(first + count)};
    const PixelSize steps{.height = static_cast<int>(std::lround(scale * ScaleSteps))};
    return FindOrMake({Kind::Letters, layout.id, range, steps}, [&] {
        return RasteriseLetters(typefaces, std::span(layout.letters).subspan(first, count), scale);
    });
}

void BitmapCache::NextFrame() {
    if (frame_ % LongUnusedFrames == 0) {
        DropUnusedFor(LongUnusedFrames);
    }
    for (std::uint64_t frames = LongUnusedFrames; frames > 0 && bytes_ > BudgetBytes; frames /= 2) {
        DropUnusedFor(frames);
    }
    ++frame_;
    madeThisFrame_ = 0;
}

void BitmapCache::DropUnusedFor(std::uint64_t frames) {
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        if (entry->second.lastUsed + frames <= frame_) {
            bytes_ -= BytesOf(entry->second.bitmap);
            entry = entries_.erase(entry);
        } else {
            ++entry;
        }
    }
}

} // namespace zentara::platform

/*
 * Keeps scaled pictures and rasterised letters from frame to frame, so that they are made only
 * when first needed. A lookup marks its entry with the current frame; large pictures are left to
 * the worker, if there is one. NextFrame has to run between frames: it takes in the worker's
 * finished pictures and drops what has gone unused, sooner when the memory budget is exceeded.
 */
#include "platform/BitmapCache.h"

#include "platform/PictureWorker.h"
#include "platform/Resample.h"
#include "platform/TextLayout.h"
#include "platform/TextRaster.h"

#include <atomic>
#include <cmath>

namespace zentara::platform {
namespace {

constexpr std::uint64_t LongUnusedFrames = 1024;
constexpr float ScaleSteps = 4096;
/// Pictures with fewer pixels before and after are scaled at once: it takes a few microseconds.
constexpr int LeastPixelsForWorker = 128 * 128;

std::uint64_t NewSerial() {
    static std::atomic<std::uint64_t> lastSerial = 0;
    // The first serial is 1, because 0 marks bitmaps outside the cache.
    return ++lastSerial;
}

std::size_t BytesOf(const Bitmap& bitmap) {
    return sizeof(Bitmap) + bitmap.pixels.size() * sizeof(Argb);
}

} // namespace

// The kind and the part's bottom edge are left out. Equal keys still hash alike, so this can only
// cost a collision.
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
    const auto found = entries_.find(key);
    if (found != entries_.end()) {
        found->second.lastUsed = frame_;
        return found->second.bitmap;
    }
    return Add(key, make());
}

const Bitmap& BitmapCache::Add(const Key& key, Bitmap bitmap) {
    const auto added = entries_.emplace(key, Entry{std::move(bitmap)}).first;
    added->second.bitmap.serial = NewSerial();
    added->second.lastUsed = frame_;
    bytes_ += BytesOf(added->second.bitmap);
    ++madeThisFrame_;
    return added->second.bitmap;
}

const Bitmap* BitmapCache::ScaledPicture(const Texture& texture, PixelRect source, PixelSize size) {
    const Kind kind = texture.GetFilter() == Filter::Point ? Kind::PointPicture : Kind::BilinearPicture;
    const Key key{kind, texture.Id(), source, size};
    // The absolute value allows for a source with swapped edges. Scaling 200 x 100 to 50 x 50
    // counts 22500 pixels and goes to the worker; 64 x 64 to the same size counts 8192 and is done
    // at once.
    const int pixels = std::abs(source.Width() * source.Height()) + size.width * size.height;
    if (worker_ && pixels >= LeastPixelsForWorker && !entries_.contains(key)) {
        worker_->Scale(texture, {texture.Id(), source, size, texture.GetFilter()});
        // Null means "not ready yet": the caller has to ask again in a later frame, after
        // NextFrame has collected the picture.
        return nullptr;
    }
    return &FindOrMake(key, [&] { return Resample(texture.Pixels(), source, size, texture.GetFilter()); });
}

void BitmapCache::TakeFromWorker() {
    if (!worker_) {
        return;
    }
    for (PictureWorker::Scaled& scaled : worker_->TakeScaled()) {
        const PictureWorker::Scaling& scaling = scaled.scaling;
        const Kind kind = scaling.filter == Filter::Point ? Kind::PointPicture : Kind::BilinearPicture;
        const Key key{kind, scaling.pictureId, scaling.source, scaling.size};
        // Add counts the bytes without checking whether the key is new, so a picture that is
        // already there must not reach it.
        if (!entries_.contains(key)) {
            Add(key, std::move(scaled.bitmap));
        }
    }
}

const Bitmap& BitmapCache::Letters(Typefaces& typefaces, const TextLayout& layout, std::size_t first, std::size_t count,
                                   float scale) {
    // Letters borrow the picture key: the range goes into left and right, the scale into the
    // height. Letters 3 to 6 give left 3 and right 7, and a scale of 1.25 gives 5120. Scales that
    // round to the same step share a bitmap.
    const PixelRect range{.left = static_cast<int>(first), .right = static_cast<int>(first + count)};
    const PixelSize steps{.height = static_cast<int>(std::lround(scale * ScaleSteps))};
    return FindOrMake({Kind::Letters, layout.id, range, steps}, [&] {
        return RasteriseLetters(typefaces, std::span(layout.letters).subspan(first, count), scale);
    });
}

void BitmapCache::NextFrame() {
    TakeFromWorker();
    if (frame_ % LongUnusedFrames == 0) {
        DropUnusedFor(LongUnusedFrames);
    }
    // Over budget, the permitted age is halved from 1024 down to 1 until the rest fits. Even at 1,
    // bitmaps used in the frame just ending stay, because frame_ is raised only afterwards; the
    // cache can therefore remain above its budget.
    for (std::uint64_t frames = LongUnusedFrames; frames > 0 && bytes_ > BudgetBytes; frames /= 2) {
        DropUnusedFor(frames);
    }
    ++frame_;
    madeThisFrame_ = 0;
}

void BitmapCache::DropUnusedFor(std::uint64_t frames) {
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        if (entry->second.lastUsed + frames <= frame_) {
            // Subtracted before the erase, which destroys the bitmap whose size is needed.
            bytes_ -= BytesOf(entry->second.bitmap);
            entry = entries_.erase(entry);
        } else {
            ++entry;
        }
    }
}

} // namespace zentara::platform

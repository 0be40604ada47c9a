/*
 * Hands out handles that share one picture, so pixels that reach one handle are there for its
 * copies too. A picture starts with its pixels or with a function that makes them. Pixels runs
 * that function on first use, while PortableRecipe gives out a copy of it whose result comes back
 * through Provide. Both ways end in Provide, which takes the first pixels and drops the function.
 */
#include "platform/Texture.h"

#include <atomic>
#include <utility>

namespace zentara::platform {
namespace {

std::uint64_t NewPictureId() {
    // Atomic, so that ids stay distinct when several threads create pictures. Counting starts at
    // 1, which leaves 0 for the empty handle.
    static std::atomic<std::uint64_t> lastId = 0;
    return ++lastId;
}

} // namespace

// Once `pixels` is set, nothing here changes any more, so that other threads may read the picture.
struct Texture::Picture {
    std::string name;
    PixelSize size;
    std::shared_ptr<const Image> pixels;
    std::function<Image()> produce;              ///< Empty once the pixels are there.
    std::optional<std::vector<Texture>> sources; ///< Only for pixels that a worker may make.
    std::uint64_t id = NewPictureId();
};

Texture::Texture(Image pixels, Filter filter, std::string name)
    : picture_(std::make_shared<Picture>()), filter_(filter) {
    picture_->name = std::move(name);
    picture_->size = pixels.Size();
    picture_->pixels = std::make_shared<const Image>(std::move(pixels));
}

Texture Texture::Deferred(PixelSize size, std::function<Image()> produce, Filter filter, std::string name) {
    Texture texture(Image(), filter, std::move(name));
    texture.picture_->size = size;
    // The constructor stored an empty image; without this null HasPixels would be true and
    // `produce` would never run.
    texture.picture_->pixels = nullptr;
    texture.picture_->produce = std::move(produce);
    return texture;
}

Texture Texture::DeferredFrom(std::vector<Texture> sources, PixelSize size, std::function<Image()> produce,
                              Filter filter, std::string name) {
    Texture texture = Deferred(size, std::move(produce), filter, std::move(name));
    texture.picture_->sources = std::move(sources);
    return texture;
}

const std::string& Texture::Name() const {
    static const std::string NoName;
    return picture_ ? picture_->name : NoName;
}

int Texture::Width() const {
    return picture_ ? picture_->size.width : 0;
}

int Texture::Height() const {
    return picture_ ? picture_->size.height : 0;
}

float Texture::Aspect() const {
    return Height() > 0 ? static_cast<float>(Width()) / static_cast<float>(Height()) : 0;
}

Texture Texture::WithFilter(Filter filter) const {
    Texture other = *this;
    // An empty handle keeps its filter, since equality compares filters too and it should still
    // equal other empty handles.
    other.filter_ = picture_ ? filter : filter_;
    return other;
}

const Image& Texture::Pixels() const {
    static const Image NoPixels;
    if (!picture_) {
        return NoPixels;
    }
    if (!picture_->pixels) {
        // If `produce` throws, Provide is not reached and the picture keeps its function, so a
        // later call tries again.
        Provide(picture_->produce());
    }
    return *picture_->pixels;
}

bool Texture::HasPixels() const {
    return picture_ && picture_->pixels;
}

std::shared_ptr<const Image> Texture::SharedPixels() const {
    return picture_ ? picture_->pixels : nullptr;
}

std::optional<Texture::Recipe> Texture::PortableRecipe() const {
    if (!picture_ || picture_->pixels || !picture_->sources) {
        return std::nullopt;
    }
    return Recipe{picture_->produce, *picture_->sources};
}

void Texture::Provide(Image pixels) const {
    if (picture_ && !picture_->pixels) {
        // The size stays the one given at creation; Width and Height do not follow the image.
        picture_->pixels = std::make_shared<const Image>(std::move(pixels));
        picture_->produce = nullptr;
        picture_->sources.reset();
    }
}

std::uint64_t Texture::Id() const {
    return picture_ ? picture_->id : 0;
}

} // namespace zentara::platform

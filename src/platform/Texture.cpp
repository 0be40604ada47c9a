#include "platform/Texture.h"

#include <atomic>
#include <utility>

namespace zentara::platform {
namespace {

std::uint64_t NewPictureId() {
    static std::atomic<std::uint64_t> lastId = 0;
    return ++lastId;
}

} // namespace

struct Texture::Picture {
    std::string name;
    PixelSize size;
    Image pixels;
    std::function<Image()> produce; ///< Empty once the pixels are there.
    std::uint64_t id = NewPictureId();
};

Texture::Texture(Image pixels, Filter filter, std::string name)
    : picture_(std::make_shared<Picture>()), filter_(filter) {
    picture_->name = std::move(name);
    picture_->size = pixels.Size();
    picture_->pixels = std::move(pixels);
}

Texture Texture::Deferred(PixelSize size, std::function<Image()> produce, Filter filter, std::string name) {
    Texture texture(Image(), filter, std::move(name));
    texture.picture_->size = size;
    texture.picture_->produce = std::move(produce);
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
    other.filter_ = picture_ ? filter : filter_;
    return other;
}

const Image& Texture::Pixels() const {
    static const Image NoPixels;
    if (!picture_) {
        return NoPixels;
    }
    if (picture_->produce) {
        picture_->pixels = picture_->produce();
        picture_->produce = nullptr;
    }
    return picture_->pixels;
}

bool Texture::HasPixels() const {
    return picture_ && !picture_->produce;
}

std::uint64_t Texture::Id() const {
    return picture_ ? picture_->id : 0;
}

} // namespace zentara::platform

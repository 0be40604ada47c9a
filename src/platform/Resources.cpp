/*
 * Finds pictures, sprites and sounds in the resource folder by path without extension.
 * `LoadTexture` reads just enough of a picture to learn its size and leaves the decoding to a
 * recipe that runs when pixels are needed; `LoadTextures` and `LoadSprites` build on it and so
 * share its cache. Sounds are looked up afresh and returned as a name and a file path. What is
 * missing or unusable gives an empty result instead of an exception.
 */
#include "platform/Resources.h"

#include "core/Json.h"
#include "core/Log.h"
#include "core/ResourceFolder.h"

#include <fstream>

namespace zentara::platform {

/// An entry of a sheet's name table, in pixels from the top left.
struct SpriteEntry {
    std::string Name;
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;
};
ZENTARA_RECORD(SpriteEntry, Name, X, Y, Width, Height)

struct SpriteTable {
    std::vector<SpriteEntry> Sprites;
};
ZENTARA_RECORD(SpriteTable, Sprites)

namespace {

const std::initializer_list<std::string_view> PictureExtensions = {".png", ".jpg"};
const std::initializer_list<std::string_view> SoundExtensions = {".ogg", ".wav"};

std::string PathIn(std::string_view folder, std::string_view name) {
    return (core::Path(folder) / name).string();
}

/// Reads ever more of the file's start, since a JPEG may carry a long preamble.
std::optional<PixelSize> ReadPictureSize(const core::Path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::string start;
    std::optional<PixelSize> size;
    // Tries the first 1024 bytes, then 4096, then 16384 and so on, reading just what is new. A
    // read past the end of the file fails the stream, so the loop stops after one last try with
    // what there was.
    for (std::size_t length = 1024; stream && !size; length *= 4) {
        const std::size_t known = start.size();
        start.resize(length);
        stream.read(start.data() + known, static_cast<std::streamsize>(length - known));
        // Cut to what was really read, since `resize` has padded the rest with zeros.
        size = ReadImageSize(std::string_view(start).substr(0, known + static_cast<std::size_t>(stream.gcount())));
    }
    return size;
}

/// A picture that turns out to be damaged is transparent.
Image DecodePicture(const core::Path& file, PixelSize size) {
    try {
        if (std::optional<Image> image = DecodeImage(core::ReadFile(file))) {
            return std::move(*image);
        }
        Log::Warning("[RESOURCES] {} is damaged.", file.string());
    } catch (const core::FileError& error) {
        Log::Warning("[RESOURCES] {}", error.what());
    }
    // Keeps the size already announced to the texture's users, so their layout holds although the
    // content is lost.
    return {size.width, size.height};
}

Texture OpenPicture(const core::Path& file) {
    const std::optional<PixelSize> size = ReadPictureSize(file);
    // Too large a picture is refused here, before any memory for its pixels is taken.
    if (!size || size->width > MaxImageSide || size->height > MaxImageSide) {
        Log::Warning("[RESOURCES] {} is no usable picture.", file.string());
        return {};
    }
    // Captures copies, because it runs long after `file` and `size` here are gone.
    const auto decode = [file, size = *size] { return DecodePicture(file, size); };
    return Texture::DeferredFrom({}, *size, decode, Filter::Bilinear, file.stem().string());
}

} // namespace

// Keeps a copy of the folder, so the caller's need not outlive this object.
Resources::Resources(const core::ResourceFolder& folder) : folder_(std::make_shared<core::ResourceFolder>(folder)) {}

Texture Resources::LoadTexture(std::string_view path, Filter filter) {
    auto known = textures_.find(path);
    if (known == textures_.end()) {
        const std::optional<core::Path> file = folder_->Find(path, PictureExtensions);
        // A failed load is remembered as an empty texture, so asking again neither searches the
        // folder nor logs the warning a second time.
        known = textures_.emplace(path, file ? OpenPicture(*file) : Texture()).first;
        if (known->second) {
            // Appended once per path and in loading order. `Platform` counts its way through this
            // list, so entries must not be removed or reordered.
            loaded_.push_back(known->second);
        }
    }
    // The cache goes by path alone; the filter is applied to what is returned, so one picture can
    // be used with different filters.
    return known->second.WithFilter(filter);
}

std::vector<Texture> Resources::LoadTextures(std::string_view folder, Filter filter) {
    std::vector<Texture> textures;
    for (const std::string& name : folder_->List(folder, PictureExtensions)) {
        // The folder lists bare names, hence the joined path, which is also the key under which a
        // single load finds the picture again. Unusable pictures are left out.
        if (const Texture texture = LoadTexture(PathIn(folder, name), filter)) {
            textures.push_back(texture);
        }
    }
    return textures;
}

std::vector<Sprite> Resources::LoadSprites(std::string_view path, Filter filter) {
    const Texture sheet = LoadTexture(path, filter);
    // The table lies beside the picture: the sheet `ships` has its sprites in `ships.sprites`.
    const auto table = core::TryFromJson<SpriteTable>(folder_->ReadText(std::string(path) + ".sprites").value_or(""));
    if (!sheet || !table) {
        return {};
    }
    const auto width = static_cast<float>(sheet.Width());
    const auto height = static_cast<float>(sheet.Height());
    std::vector<Sprite> sprites;
    for (const SpriteEntry& entry : table->Sprites) {
        // Pixels become fractions of the sheet. On a sheet 256 wide, an entry at X 64 with Width
        // 32 starts at 0.25 and spans 0.125. Dividing is possible because an empty sheet has
        // already returned above.
        const Rect source{entry.X / width, entry.Y / height, entry.Width / width, entry.Height / height};
        sprites.push_back({entry.Name, sheet, source});
    }
    return sprites;
}

Sound Resources::LoadSound(std::string_view path) const {
    const std::optional<core::Path> file = folder_->Find(path, SoundExtensions);
    // Nothing is opened or decoded here; a damaged file shows up when the sound is used.
    return file ? Sound{file->stem().string(), file->string()} : Sound();
}

std::vector<Sound> Resources::LoadSounds(std::string_view folder) const {
    std::vector<Sound> sounds;
    for (const std::string& name : folder_->List(folder, SoundExtensions)) {
        sounds.push_back(LoadSound(PathIn(folder, name)));
    }
    return sounds;
}

} // namespace zentara::platform

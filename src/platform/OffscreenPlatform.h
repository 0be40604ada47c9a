#pragma once

#include "platform/Audio.h"
#include "platform/Clipboard.h"
#include "platform/DrawList.h"
#include "platform/Links.h"
#include "platform/Platform.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zentara::platform {

class SoftwareRenderer;

/// Keeps a list of what would have been heard.
class RecordedAudio final : public Audio {
public:
    struct OneShot {
        std::string name;
        float volume = 0;
    };

    void PlayMusic(const Sound& sound) override { music = sound; }
    void StopMusic() override { music = {}; }
    bool IsMusicPlaying() const override { return static_cast<bool>(music); }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    void PlayOneShot(const Sound& sound, float volume) override;

    Sound music;
    float musicVolume = 1;
    std::vector<OneShot> oneShots;
};

class MemoryClipboard final : public Clipboard {
public:
    std::string Text() const override { return text_; }
    void SetText(std::string_view text) override { text_ = text; }

private:
    std::string text_;
};

class RecordedLinks final : public Links {
public:
    std::vector<std::string> opened;

private:
    bool Launch(const std::string& address) override;
};

/// A device that needs no display and no sound card. Any number of them can live in one process.
class OffscreenPlatform final : public Platform {
public:
    explicit OffscreenPlatform(const core::ResourceFolder& resources, PixelSize size = {1280, 720});
    ~OffscreenPlatform() override;

    RecordedAudio& GetAudio() override { return audio_; }
    MemoryClipboard& GetClipboard() override { return clipboard_; }
    RecordedLinks& GetLinks() override { return links_; }
    PixelSize ScreenSize() const override { return size_; }
    Rect SafeArea() const override;

    void Resize(PixelSize size) { size_ = size; }
    /// The program ended and is started again on this device.
    void StartAgain() { ForgetQuitRequest(); }
    void SetSafeArea(Rect area) { safeArea_ = area; }

    /// A frame that records its texts but touches no pixel.
    void RunFrame(Application& application);
    /// A frame that is painted too. It is recorded first and then painted, as a window does.
    void PaintFrame(Application& application);
    /// The last painted frame.
    Image Screenshot() const;
    /// Its pixels, and the calls that painted them, which may be replayed until the next frame.
    const Bitmap& PaintedPixels() const;
    const DrawList& PaintedCalls() const { return paintedCalls_; }

private:
    PixelSize size_;
    std::optional<Rect> safeArea_;
    std::unique_ptr<SoftwareRenderer> renderer_;
    DrawList paintedCalls_;
    RecordedAudio audio_;
    MemoryClipboard clipboard_;
    RecordedLinks links_;
};

} // namespace zentara::platform

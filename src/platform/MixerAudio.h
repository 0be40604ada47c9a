#pragma once

#include "platform/Audio.h"

#include <memory>

namespace zentara::platform {

/// Plays through the sound device, which is opened for the first sound. Without one it is silent.
class MixerAudio final : public Audio {
public:
    MixerAudio();
    ~MixerAudio() override;

    void PlayMusic(const Sound& sound) override;
    void StopMusic() override;
    bool IsMusicPlaying() const override { return musicPlaying_; }
    void SetMusicVolume(float volume) override;
    void PlayOneShot(const Sound& sound, float volume) override;

private:
    struct Device;

    /// Null when there is no sound device.
    Device* OpenedDevice();

    std::unique_ptr<Device> device_;
    float musicVolume_ = 1;
    bool musicPlaying_ = false;
};

} // namespace zentara::platform

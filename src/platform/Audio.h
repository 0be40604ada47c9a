#pragma once

#include <string>

namespace zentara::platform {

/// A sound resource; it is decoded when first played. The default one is "none": it tests false and plays nothing.
struct Sound {
    std::string name; ///< The file name without folder and extension.
    std::string file;

    explicit operator bool() const { return !file.empty(); }
    friend bool operator==(const Sound&, const Sound&) = default;
};

/// One looping music source and any number of overlapping effects. Volumes run from 0 to 1.
class Audio {
public:
    virtual ~Audio() = default;

    /// Loops the sound from its start, in place of the music that is playing.
    virtual void PlayMusic(const Sound& sound) = 0;
    virtual void StopMusic() = 0;
    virtual bool IsMusicPlaying() const = 0;
    virtual void SetMusicVolume(float volume) = 0;

    virtual void PlayOneShot(const Sound& sound, float volume) = 0;
};

} // namespace zentara::platform

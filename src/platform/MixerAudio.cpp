/*
 * Plays music and effects through SDL_mixer. The device is opened by the first valid sound, and
 * everything loaded belongs to it. One music track is held at a time, while effects are kept by
 * file name for reuse. Without a device the calls still work but make no sound.
 */
#include "platform/MixerAudio.h"

#include "core/Log.h"
#include "platform/SdlPointer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>

namespace zentara::platform {
namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
constexpr int BufferSamples = 1024;
constexpr int EffectChannels = 32;
constexpr int AllChannels = -1;
constexpr int LoopForever = -1;

// Clamps to the range 0 to 1 before scaling, so 0.5 becomes 64 of 128 and 3 becomes 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::fmin(std::fmax(volume, 0.0f), 1.0f) * MIX_MAX_VOLUME));
}

void WarnUnplayable(const Sound& sound) {
    Log::Warning("[AUDIO] {} cannot be played: {}", sound.file, Mix_GetError());
}

/// A free channel, or else the one that has been playing longest.
int ChannelForEffect() {
    // A negative answer means that all 32 channels are busy; the new effect then cuts off the
    // oldest.
    const int free = Mix_GroupAvailable(AllChannels);
    return free >= 0 ? free : Mix_GroupOldest(AllChannels);
}

} // namespace

struct MixerAudio::Device {
    Device()
        : isOpen(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, Stereo, BufferSamples) == 0) {
        if (isOpen) {
            Mix_AllocateChannels(EffectChannels);
        } else {
            Log::Warning("[AUDIO] No sound device, so the game is silent: {}", SDL_GetError());
        }
    }

    ~Device() {
        // Music and effects must be freed while the mixer is still open, so this cannot be left to
        // the members' own destructors.
        music.reset();
        effects.clear();
        if (isOpen) {
            Mix_CloseAudio();
        }
        Mix_Quit();
    }

    bool isOpen;
    SdlPointer<Mix_Music, Mix_FreeMusic> music;
    std::map<std::string, SdlPointer<Mix_Chunk, Mix_FreeChunk>> effects; ///< By file; null for a damaged one.
};

MixerAudio::MixerAudio() = default;

// Defined here because the unique_ptr needs the complete Device to delete it.
MixerAudio::~MixerAudio() = default;

MixerAudio::Device* MixerAudio::OpenedDevice() {
    if (!device_) {
        // A device that failed to open is kept as well, so opening is tried and warned about only
        // once.
        device_ = std::make_unique<Device>();
    }
    return device_->isOpen ? device_.get() : nullptr;
}

void MixerAudio::PlayMusic(const Sound& sound) {
    StopMusic();
    // Follows the request and not the device: it is true on a silent machine too.
    musicPlaying_ = static_cast<bool>(sound);
    if (Device* device = sound ? OpenedDevice() : nullptr) {
        device->music.reset(Mix_LoadMUS(sound.file.c_str()));
        // Applies a volume that was set before the device existed.
        Mix_VolumeMusic(MixerVolume(musicVolume_));
        if (!device->music || Mix_PlayMusic(device->music.get(), LoopForever) != 0) {
            WarnUnplayable(sound);
        }
    }
}

void MixerAudio::StopMusic() {
    musicPlaying_ = false;
    if (device_) {
        // Freeing the track also stops it.
        device_->music.reset();
    }
}

void MixerAudio::SetMusicVolume(float volume) {
    musicVolume_ = volume;
    if (device_ && device_->isOpen) {
        Mix_VolumeMusic(MixerVolume(volume));
    }
}

void MixerAudio::PlayOneShot(const Sound& sound, float volume) {
    Device* device = sound ? OpenedDevice() : nullptr;
    if (!device) {
        return;
    }
    // A new entry starts as null and stays so if loading fails, so a damaged file is read and
    // reported once.
    const auto [effect, isNew] = device->effects.try_emplace(sound.file);
    if (isNew) {
        effect->second.reset(Mix_LoadWAV(sound.file.c_str()));
    }
    if (effect->second) {
        const int channel = ChannelForEffect();
        // A channel keeps the volume of its previous effect, so it is set for each one.
        Mix_Volume(channel, MixerVolume(volume));
        Mix_PlayChannel(channel, effect->second.get(), 0);
    } else if (isNew) {
        WarnUnplayable(sound);
    }
}

} // namespace zentara::platform

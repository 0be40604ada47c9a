#pragma once

#include "core/Localization.h"
#include "match/MatchLinks.h"
#include "platform/Audio.h"

#include <map>

namespace zentara::core {
class Preferences;
class Random;
} // namespace zentara::core

namespace zentara::assets {
class Sounds;
}

namespace zentara::game {

struct AudioSettings {
    bool musicOn = true;
    bool sfxOn = true;
    bool speechOn = true;
    float musicVolume = 0.32f;
    float sfxVolume = 1;

    static AudioSettings Load(const core::Preferences& preferences);
    void Store(core::Preferences& preferences) const;

    bool AudioEnabled() const { return musicOn || sfxOn; }
};

/// Plays the music, the effects and the units' voices as the player's settings allow.
class GameAudio final : public match::MatchSounds {
public:
    /// Starts the music if it is on.
    GameAudio(platform::Audio& audio, const assets::Sounds& sounds, core::Preferences& preferences,
              core::Random& random);

    const AudioSettings& Settings() const { return settings_; }

    /// Lets the volumes and the music switch be heard, until the next ApplyAudioSettings.
    void PreviewAudioSettings(const AudioSettings& draft);
    void ApplyAudioSettings() { PreviewAudioSettings(settings_); }

    /// Takes the settings for good and saves them.
    void Keep(const AudioSettings& settings);

    void PlayClip(const platform::Sound& clip, float volume);
    void PlaySoundMenuUi();

    void PlayShot(rules::UnitType shooter) override;
    void PlayExplosion(rules::UnitType destroyed) override;
    void PlayVictory() override;
    void PlayMovementConfirmation(const rules::UnitState& unit, int voicePeriod) override;
    void ResetCommandVoiceMemory() override { commandVoiceByUnit_.clear(); }

private:
    platform::Sound PickVoice(const rules::UnitState& unit);

    platform::Audio& audio_;
    const assets::Sounds& sounds_;
    core::Preferences& preferences_;
    core::Random& random_;
    AudioSettings settings_;
    float audibleSfxVolume_ = 1;

    std::map<int, platform::Sound> commandVoiceByUnit_;
    int commandVoicePeriod_ = 0;
    GameLanguage commandVoiceLanguage_ = GameLanguage::English;
};

} // namespace zentara::game

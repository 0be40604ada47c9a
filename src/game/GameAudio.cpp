/*
 * Plays sounds by the player's settings and loads and stores those settings. The settings in force
 * decide whether effects and voices play, while the audible volume may come from a draft that is
 * being tried out. Effects, voices and the menu click all go through PlayClip, which applies the
 * effects switch and volume. Unit voices are remembered, so a unit keeps its voice for a while.
 */
#include "game/GameAudio.h"

#include "assets/Sounds.h"
#include "core/Math.h"
#include "core/Preferences.h"
#include "core/Random.h"
#include "rules/OfficerCatalog.h"

namespace zentara::game {
namespace {

/// The one switch of earlier versions, which is still the default of the next two.
constexpr std::string_view SoundKey = "Zentaris.Sound";
constexpr std::string_view MusicOnKey = "Zentaris.MusicOn";
constexpr std::string_view SfxOnKey = "Zentaris.SfxOn";
constexpr std::string_view SpeechOnKey = "Zentaris.SpeechOn";
constexpr std::string_view MusicVolumeKey = "Zentaris.MusicVolume";
constexpr std::string_view SfxVolumeKey = "Zentaris.SfxVolume";

// The base volume of each kind of sound, which PlayClip multiplies by the player's effects volume.
constexpr float MenuClickVolume = 0.65f;
constexpr float ShotVolume = 0.9f;
constexpr float ExplosionVolume = 1;
constexpr float VictoryVolume = 0.8f;
constexpr float VoiceVolume = 0.85f;

} // namespace

AudioSettings AudioSettings::Load(const core::Preferences& preferences) {
    const AudioSettings defaults;
    // With the old switch stored as off and no newer keys, music and effects start off, while
    // speech keeps its own default.
    const bool soundOn = preferences.GetBool(SoundKey, true);
    return {.musicOn = preferences.GetBool(MusicOnKey, soundOn),
            .sfxOn = preferences.GetBool(SfxOnKey, soundOn),
            .speechOn = preferences.GetBool(SpeechOnKey, defaults.speechOn),
            .musicVolume = core::Clamp01(preferences.GetFloat(MusicVolumeKey, defaults.musicVolume)),
            .sfxVolume = core::Clamp01(preferences.GetFloat(SfxVolumeKey, defaults.sfxVolume))};
}

void AudioSettings::Store(core::Preferences& preferences) const {
    // Keeps the old key in step with the new ones: it is on while music or effects are on.
    preferences.SetBool(SoundKey, AudioEnabled());
    preferences.SetBool(MusicOnKey, musicOn);
    preferences.SetBool(SfxOnKey, sfxOn);
    preferences.SetBool(SpeechOnKey, speechOn);
    preferences.SetFloat(MusicVolumeKey, musicVolume);
    preferences.SetFloat(SfxVolumeKey, sfxVolume);
    preferences.Save();
}

GameAudio::GameAudio(platform::Audio& audio, const assets::Sounds& sounds, core::Preferences& preferences,
                     core::Random& random)
    : audio_(audio), sounds_(sounds), preferences_(preferences), random_(random),
      settings_(AudioSettings::Load(preferences)) {
    // Needs the loaded settings and the sounds, since this call may start the music.
    ApplyAudioSettings();
}

void GameAudio::PreviewAudioSettings(const AudioSettings& draft) {
    audio_.SetMusicVolume(draft.musicVolume);
    // Just the volume of the effects is tried out. The draft's effects and speech switches have no
    // effect until Keep, because settings_ stays unchanged here.
    audibleSfxVolume_ = draft.sfxVolume;
    // Music that is already playing is left to run, so repeated previews, as while a volume is
    // being dragged, don't restart the track.
    if (!draft.musicOn)
        audio_.StopMusic();
    else if (!audio_.IsMusicPlaying())
        audio_.PlayMusic(sounds_.Music());
}

void GameAudio::Keep(const AudioSettings& settings) {
    // Must precede ApplyAudioSettings, which plays what settings_ holds.
    settings_ = settings;
    ApplyAudioSettings();
    settings_.Store(preferences_);
}

void GameAudio::PlayClip(const platform::Sound& clip, float volume) {
    // An empty sound is skipped, so callers may pass on whatever the lookup gave them. A shot at
    // 0.9 with the effects volume at 0.5 plays at 0.45.
    if (settings_.sfxOn && clip)
        audio_.PlayOneShot(clip, volume * audibleSfxVolume_);
}

void GameAudio::PlaySoundMenuUi() {
    PlayClip(sounds_.MenuSelect(), MenuClickVolume);
}

void GameAudio::PlayShot(rules::UnitType shooter) {
    PlayClip(sounds_.Shot(shooter), ShotVolume);
}

void GameAudio::PlayExplosion(rules::UnitType destroyed) {
    PlayClip(sounds_.Explosion(destroyed), ExplosionVolume);
}

void GameAudio::PlayVictory() {
    PlayClip(sounds_.Victory(), VictoryVolume);
}

void GameAudio::PlayMovementConfirmation(const rules::UnitState& unit, int voicePeriod) {
    // Voices need both switches. Leaving here also keeps the remembered voices and their period as
    // they are.
    if (!settings_.sfxOn || !settings_.speechOn)
        return;
    // A new period or language drops all remembered voices, so each unit gets a fresh pick at its
    // next confirmation. Without the language check, a unit would go on speaking the former
    // language.
    if (voicePeriod != commandVoicePeriod_ || Localization::Current() != commandVoiceLanguage_)
        ResetCommandVoiceMemory();
    commandVoicePeriod_ = voicePeriod;
    commandVoiceLanguage_ = Localization::Current();

    // A reference into the map, so the pick below is remembered. A unit not yet known gets an
    // empty entry; if no voice is found, it stays empty and the next confirmation tries again.
    platform::Sound& voice = commandVoiceByUnit_[unit.UnitId];
    if (!voice)
        voice = PickVoice(unit);
    PlayClip(voice, VoiceVolume);
}

platform::Sound GameAudio::PickVoice(const rules::UnitState& unit) {
    // The officer is read just for units that are officers; the others ask for voices with no
    // gender given.
    const auto female = unit.IsOfficer() ? rules::OfficerCatalog::TryGetFemale(unit.Officer->OfficerId) : std::nullopt;
    const auto voices = sounds_.CommandVoices(Localization::Current(), female);
    // Without a matching voice the result is an empty sound, which PlayClip passes over in
    // silence.
    return voices.empty() ? platform::Sound() : voices[random_.Range(0, static_cast<int>(voices.size()))];
}

} // namespace zentara::game

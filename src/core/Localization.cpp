/*
 * Keeps the language of the process in one atomic, so threads may read it while another changes
 * it. It starts as English, and a stored choice takes effect only through Initialize().
 */
#include "core/Localization.h"

#include "core/Preferences.h"

#include <atomic>

namespace zentara::core::Localization {
namespace {

constexpr std::string_view LanguageKey = "Zentaris.Language";
constexpr std::string_view LanguageVersionKey = "Zentaris.LanguageVersion";
constexpr int LanguageVersion = 1;

std::atomic<GameLanguage> current = GameLanguage::English;

} // namespace

void Initialize(Preferences& preferences) {
    // A stored version below LanguageVersion overrides the stored language with English and saves
    // that, so raising the constant resets earlier choices once.
    if (preferences.GetInt(LanguageVersionKey) < LanguageVersion)
        Choose(GameLanguage::English, preferences);
    else
        SetCurrent(static_cast<GameLanguage>(preferences.GetInt(LanguageKey, static_cast<int>(GameLanguage::English))));
}

GameLanguage Current() {
    return current;
}

void SetCurrent(GameLanguage language) {
    current = language;
}

void Choose(GameLanguage language, Preferences& preferences) {
    SetCurrent(language);
    preferences.SetInt(LanguageKey, static_cast<int>(language));
    preferences.SetInt(LanguageVersionKey, LanguageVersion);
    preferences.Save();
}

} // namespace zentara::core::Localization

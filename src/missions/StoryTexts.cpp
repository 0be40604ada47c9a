/*
 * Reads story texts from the resource folder by language and name, and lets a prologue saved in
 * the preferences take the place of the shipped one.
 */
#include "missions/StoryTexts.h"

#include "core/Preferences.h"
#include "core/ResourceFolder.h"
#include "core/Text.h"

namespace zentara::missions {
namespace {

std::string_view ProloguePrefKey(GameLanguage language) {
    return language == GameLanguage::German ? "Zentaris.StoryText.German" : "Zentaris.StoryText.English";
}

} // namespace

std::string StoryTexts::Biography(std::string_view officerId, GameLanguage language) const {
    return Read(fmt::format("biographies/{}", officerId), language);
}

std::string StoryTexts::CombatProfile(std::string_view officerId, GameLanguage language) const {
    return Read(fmt::format("combat/{}", officerId), language);
}

std::string StoryTexts::Read(std::string_view name, GameLanguage language) const {
    // German reads from "de" and any other language from "en". The German prologue is
    // Story/de/prologue.
    const std::string resource = fmt::format("Story/{}/{}", language == GameLanguage::German ? "de" : "en", name);
    return core::TrimEnd(resources_.ReadText(resource).value_or(""));
}

std::string StoryPrologue::Text(GameLanguage language) const {
    // The shipped prologue is passed as the fallback, so its file is read even when a saved text
    // exists.
    return preferences_.GetString(ProloguePrefKey(language), texts_.Prologue(language));
}

bool StoryPrologue::Save(std::string_view german, std::string_view english) {
    // Both languages are set before the single save, so the result speaks for the pair.
    preferences_.SetString(ProloguePrefKey(GameLanguage::German), german);
    preferences_.SetString(ProloguePrefKey(GameLanguage::English), english);
    return preferences_.SaveAndConfirm();
}

} // namespace zentara::missions

#pragma once

#include "core/Localization.h"

namespace zentara::core {
class ResourceFolder;
}

namespace zentara::missions {

/// Stands for the name of the player's commander in a briefing.
inline constexpr std::string_view CommanderToken = "{COMMANDER}";

/// The shipped rich texts in resources/Story. Each call reads a file; a missing one is an empty text.
class StoryTexts {
public:
    explicit StoryTexts(const core::ResourceFolder& resources) : resources_(resources) {}

    std::string Prologue(GameLanguage language) const { return Read("prologue", language); }
    std::string ChapterOneDocument(GameLanguage language) const { return Read("chapter-1", language); }
    std::string MissionOneStory(GameLanguage language) const { return Read("mission-1", language); }
    std::string Epilogue(GameLanguage language) const { return Read("epilogue", language); }

    /// Name, gender line, specialty line and story.
    std::string Biography(std::string_view officerId, GameLanguage language) const;
    /// What the officer does on the board and in the arena.
    std::string CombatProfile(std::string_view officerId, GameLanguage language) const;

private:
    std::string Read(std::string_view name, GameLanguage language) const;

    const core::ResourceFolder& resources_;
};

/// The prologue as the player reads it: the shipped one, unless an administrator has rewritten it on this device.
class StoryPrologue {
public:
    StoryPrologue(core::Preferences& preferences, const StoryTexts& texts) : preferences_(preferences), texts_(texts) {}

    std::string Text(GameLanguage language) const;

    /// False when the preferences could not be saved.
    bool Save(std::string_view german, std::string_view english);

private:
    core::Preferences& preferences_;
    StoryTexts texts_;
};

} // namespace zentara::missions

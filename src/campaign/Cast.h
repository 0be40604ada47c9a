#pragma once

#include "match/MatchLinks.h"
#include "missions/CharacterProfile.h"
#include "missions/StoryTexts.h"
#include "platform/Texture.h"

#include <map>

namespace zentara::assets {
class Pictures;
}
namespace zentara::core {
class IdSource;
}

namespace zentara::campaign {

/// The characters of the story: the twelve built-in commanders, and what an administrator has changed or added.
/// On each side the indices 0 to 5 are the commanders, and the custom characters follow in stored order.
/// A reference to a character lasts until the next Save or Delete.
class Cast final : public match::StoryNames {
public:
    using Character = missions::CharacterProfileData;

    /// The Alliance commander whom the player follows.
    static constexpr int StoryCommanderIndex = 3;

    /// Loads the stored characters.
    Cast(const core::Path& dataFolder, const core::ResourceFolder& resources, const assets::Pictures& pictures,
         core::FileWriter* files = nullptr);

    int CharacterCount(bool enemy) const;
    /// Null beyond the count.
    const Character* CharacterAt(bool enemy, int index) const;
    /// Of both sides, in stored order.
    std::vector<const Character*> CustomCharacters() const;

    /// The rich text of a profile or dossier; empty beyond the count.
    std::string CharacterProfile(bool enemy, int index, GameLanguage language) const;

    std::string SelectedStoryCommanderName() const;
    /// Replaces "{ALLY:n}" and "{ENEMY:n}" by names. A token without a character stays.
    std::string ResolveCreatorStoryReferences(std::string_view text) const override;

    /// The character's own image, else a commander's shipped portrait, else none. An image is decoded again only
    /// when it has changed, so an editor may pass its draft every frame.
    platform::Sprite CharacterPortrait(const Character& character) const;

    // For the character editor.

    static Character NewFallbackCharacter(core::IdSource& ids);

    /// Replaces the stored character of that id, or appends it. If the file cannot be written, the change still
    /// lasts for this run.
    bool Save(const Character& character, std::string& error);
    /// Removes a custom character. If the file cannot be written, nothing changes.
    bool Delete(std::string_view id, std::string& error);

    /// The PNG or JPEG file at a pasted path, in Base64.
    static std::optional<std::string> TryImportImage(std::string_view path, core::TextPair& error);
    /// Where the character's image came from, else BuiltInCharacterImagePath.
    std::string CharacterImageSourcePath(const Character& character) const;
    /// The file of a commander's concept sheet; empty for a custom character.
    std::string BuiltInCharacterImagePath(const Character& character) const;

private:
    struct DecodedPortrait {
        std::string imageBase64;
        platform::Texture texture; ///< None when the image does not decode.
    };

    const Character& StoredOrDefaultCharacter(bool enemy, int index) const;

    const core::ResourceFolder& resources_;
    const assets::Pictures& pictures_;
    missions::StoryTexts texts_;
    missions::CharacterProfileStorage storage_;
    std::vector<Character> defaults_;
    std::vector<Character> characterProfiles_;
    mutable std::map<std::string, DecodedPortrait, std::less<>> characterPortraits_;
};

} // namespace zentara::campaign

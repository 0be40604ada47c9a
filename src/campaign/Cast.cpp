/*
 * Keeps the story's characters and supplies their names, profile texts and portraits. Shipped
 * commanders are built once from the biographies as defaults, and a stored profile for the same
 * side and index takes precedence over its default. Custom characters exist only in the stored
 * list and are numbered after the commanders of their side. Readers go through CharacterAt or
 * StoredOrDefaultCharacter, so a change made by Save shows at once. Portraits are decoded on
 * demand into a cache keyed by character id.
 */
#include "campaign/Cast.h"

#include "assets/Pictures.h"
#include "core/Encoding.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/ResourceFolder.h"
#include "core/Text.h"
#include "missions/MissionDefinition.h"
#include "rules/OfficerCatalog.h"

#include <algorithm>

namespace zentara::campaign {
namespace {

using missions::BuiltInCharacterCount;

// Used both to take the shipped biographies apart and to put a profile together. It has to match
// the biographies character for character, or the specialty stays empty and the whole biography
// becomes the story.
constexpr Bilingual SpecialtyMarker{"<b>Spezialgebiet:</b> ", "<b>Specialty:</b> "};
constexpr std::string_view BlankLine = "\n\n";

/// The rest of the marker's line.
std::string ExtractProfileField(const std::string& profile, std::string_view marker) {
    const std::size_t found = profile.find(marker);
    if (found == std::string::npos)
        return {};
    const std::size_t start = found + marker.size();
    // On the last line find returns npos; the count is then still huge and substr stops at the end
    // of the text.
    return profile.substr(start, profile.find('\n', start) - start);
}

/// All that follows the marker's paragraph.
std::string ExtractProfileStory(const std::string& profile, std::string_view marker) {
    const std::size_t found = profile.find(marker);
    if (found == std::string::npos)
        return profile;
    const std::size_t gap = profile.find(BlankLine, found);
    return gap == std::string::npos ? std::string() : profile.substr(gap + BlankLine.size());
}

// Splits the shipped biography into the fields that a stored profile has, so both kinds are
// handled alike. The ids have the form "ally:3" or "enemy:0".
Cast::Character DefaultCharacter(const missions::StoryTexts& texts, bool enemy, int index) {
    const std::string officerId = rules::OfficerCatalog::Id(enemy, index);
    const std::string german = texts.Biography(officerId, GameLanguage::German);
    const std::string english = texts.Biography(officerId, GameLanguage::English);
    const bool male = index < missions::BuiltInMaleCount;

    Cast::Character character;
    character.Id = (enemy ? "enemy:" : "ally:") + std::to_string(index);
    character.IsEnemy = enemy;
    character.BuiltInIndex = index;
    character.Name = rules::OfficerCatalog::Name(enemy, index);
    character.GenderGerman = male ? "männlich" : "weiblich";
    character.GenderEnglish = male ? "male" : "female";
    character.SpecialtyGerman = ExtractProfileField(german, SpecialtyMarker.german);
    character.SpecialtyEnglish = ExtractProfileField(english, SpecialtyMarker.english);
    character.StoryGerman = ExtractProfileStory(german, SpecialtyMarker.german);
    character.StoryEnglish = ExtractProfileStory(english, SpecialtyMarker.english);
    return character;
}

/// The picture is decoded when it is first drawn, on the picture worker when there is one; only its header is read
/// here. Imports were checked, so a stored picture whose data is damaged past its header shows empty, and says so in
/// the log.
platform::Texture DecodePortrait(const Cast::Character& character) {
    std::optional<std::string> bytes = core::FromBase64(character.ImageBase64);
    const std::optional<platform::PixelSize> size = bytes ? platform::ReadImageSize(*bytes) : std::nullopt;
    // Bad Base64, an unreadable header or too long a side gives no texture, and CharacterPortrait
    // then falls back to the shipped portrait.
    if (!size || std::max(size->width, size->height) > platform::MaxImageSide)
        return {};
    // The function owns its bytes and name, because it may run after the character has been
    // changed or deleted.
    const auto decode = [bytes = std::move(*bytes), size = *size, name = character.Name] {
        if (std::optional<platform::Image> image = platform::DecodeImage(bytes))
            return std::move(*image);
        Log::Warning("The stored portrait of {} is damaged.", name);
        // Has the size already promised to the texture, so a failed decode does not change its
        // dimensions.
        return platform::Image(size.width, size.height);
    };
    return platform::Texture::DeferredFrom({}, *size, decode);
}

} // namespace

Cast::Cast(const core::Path& dataFolder, const core::ResourceFolder& resources, const assets::Pictures& pictures,
           core::FileWriter* files)
    : resources_(resources), pictures_(pictures), texts_(resources), storage_(dataFolder, files),
      characterProfiles_(storage_.LoadAll()) {
    // One default for each side and built-in index, which StoredOrDefaultCharacter relies on.
    for (const bool enemy : {false, true})
        for (int index = 0; index < BuiltInCharacterCount; ++index)
            defaults_.push_back(DefaultCharacter(texts_, enemy, index));
}

int Cast::CharacterCount(bool enemy) const {
    const auto isOnSide = [enemy](const Character* character) { return character->IsEnemy == enemy; };
    return BuiltInCharacterCount + static_cast<int>(std::ranges::count_if(CustomCharacters(), isOnSide));
}

// With six commanders on a side, index 6 is the first custom character of that side, 7 the second.
// The counter moves only on characters of the wanted side, so those of the other side leave no
// gaps.
const Cast::Character* Cast::CharacterAt(bool enemy, int index) const {
    if (missions::IsBuiltInCharacter(index))
        return &StoredOrDefaultCharacter(enemy, index);
    int customIndex = BuiltInCharacterCount;
    for (const Character* character : CustomCharacters())
        if (character->IsEnemy == enemy && customIndex++ == index)
            return character;
    return nullptr;
}

std::vector<const Cast::Character*> Cast::CustomCharacters() const {
    std::vector<const Character*> custom;
    for (const Character& character : characterProfiles_)
        if (character.IsCustom())
            custom.push_back(&character);
    return custom;
}

// The index must be a built-in one: the defaults are searched without a check for a miss.
const Cast::Character& Cast::StoredOrDefaultCharacter(bool enemy, int index) const {
    const auto isWanted = [&](const Character& character) {
        return character.IsEnemy == enemy && character.BuiltInIndex == index;
    };
    const auto stored = std::ranges::find_if(characterProfiles_, isWanted);
    return stored != characterProfiles_.end() ? *stored : *std::ranges::find_if(defaults_, isWanted);
}

std::string Cast::CharacterProfile(bool enemy, int index, GameLanguage language) const {
    const Character* character = CharacterAt(enemy, index);
    if (!character)
        return {};
    std::string profile = fmt::format("<size=28><b>{}</b></size>\n\n", character->Name);
    if (language == GameLanguage::German)
        profile += fmt::format("<b>Geschlecht:</b> {}\n{}{}\n\n{}", character->GenderGerman, SpecialtyMarker.german,
                               character->SpecialtyGerman, character->StoryGerman);
    else
        profile += fmt::format("<b>Gender:</b> {}\n{}{}\n\n{}", character->GenderEnglish, SpecialtyMarker.english,
                               character->SpecialtyEnglish, character->StoryEnglish);
    // The combat profile comes from the shipped texts even if the commander has been edited, and a
    // custom character has none.
    if (missions::IsBuiltInCharacter(index))
        profile += "\n\n" + texts_.CombatProfile(rules::OfficerCatalog::Id(enemy, index), language);
    return profile;
}

std::string Cast::SelectedStoryCommanderName() const {
    return StoredOrDefaultCharacter(false, StoryCommanderIndex).Name;
}

// Replaces token by token in the text resolved so far, so a token inside an inserted name is
// replaced too if its character comes later in the order: allies first, then enemies, each by
// rising index. CharacterAt cannot be null here, as the index stays below the count.
std::string Cast::ResolveCreatorStoryReferences(std::string_view text) const {
    std::string resolved(text);
    for (const bool enemy : {false, true}) {
        for (int index = 0; index < CharacterCount(enemy); ++index) {
            const missions::MissionCharacterReference reference{enemy, index};
            resolved = core::ReplaceAll(resolved, reference.Token(), CharacterAt(enemy, index)->Name);
        }
    }
    return resolved;
}

platform::Sprite Cast::CharacterPortrait(const Character& character) const {
    // A new entry starts with an empty image string, so a character without an image is never
    // decoded. A failed decode is remembered together with its string and is not tried again until
    // the image changes.
    DecodedPortrait& decoded = characterPortraits_[character.Id];
    if (decoded.imageBase64 != character.ImageBase64)
        decoded = {character.ImageBase64, DecodePortrait(character)};
    if (decoded.texture)
        return {character.Id, decoded.texture};
    if (missions::IsBuiltInCharacter(character.BuiltInIndex))
        return pictures_.StoryPortrait(character.IsEnemy, character.BuiltInIndex);
    return {};
}

Cast::Character Cast::NewFallbackCharacter(core::IdSource& ids) {
    Character character;
    character.Id = ids.NewId();
    character.Name = "New Character";
    return character;
}

// The list is changed before it is written, so false means only that the file was not saved.
// Appending may move the list in memory, which ends earlier references to characters.
bool Cast::Save(const Character& character, std::string& error) {
    const auto stored = std::ranges::find(characterProfiles_, character.Id, &Character::Id);
    if (stored != characterProfiles_.end())
        *stored = character;
    else
        characterProfiles_.push_back(character);
    return storage_.SaveAll(characterProfiles_, error);
}

bool Cast::Delete(std::string_view id, std::string& error) {
    // Works on a copy, so a failed write leaves the list and the cached portrait as they were.
    std::vector<Character> remaining = characterProfiles_;
    const auto isDoomed = [id](const Character& character) { return character.IsCustom() && character.Id == id; };
    // A commander's id or an unknown one removes nothing and skips the write. The call still
    // returns true and drops the cached portrait, such as that of a draft never saved.
    const bool wasStored = std::erase_if(remaining, isDoomed) > 0;
    if (wasStored && !storage_.SaveAll(remaining, error))
        return false;
    // The cache is cleared before the list is replaced, because id may be a view into a character
    // of the old list.
    characterPortraits_.erase(std::string(id));
    characterProfiles_ = std::move(remaining);
    return true;
}

std::optional<std::string> Cast::TryImportImage(std::string_view path, core::TextPair& error) {
    // Decodes the whole picture and not just its header, so damaged data is turned away at import.
    const auto isImage = [](std::string_view bytes) { return platform::DecodeImage(bytes).has_value(); };
    return missions::CharacterProfileStorage::TryImportImage(path, error, isImage);
}

std::string Cast::CharacterImageSourcePath(const Character& character) const {
    return core::IsBlank(character.ImageSourcePath) ? BuiltInCharacterImagePath(character) : character.ImageSourcePath;
}

std::string Cast::BuiltInCharacterImagePath(const Character& character) const {
    if (character.IsCustom())
        return {};
    // The concept sheet path has no extension, so it is added here.
    return (resources_.Root() / assets::ConceptSheetPath(character.IsEnemy, character.BuiltInIndex)).string() + ".png";
}

} // namespace zentara::campaign

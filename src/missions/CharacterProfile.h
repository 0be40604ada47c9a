#pragma once

#include "core/FileWriter.h"
#include "core/LocalizedFailure.h"
#include "core/Record.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zentara::missions {

/// Each side has this many built-in commanders: three men, then three women.
inline constexpr int BuiltInCharacterCount = 6;
inline constexpr int BuiltInMaleCount = 3;

constexpr bool IsBuiltInCharacter(int index) {
    return index >= 0 && index < BuiltInCharacterCount;
}

/// A character of the story.
struct CharacterProfileData {
    std::string Id;
    bool IsEnemy = false;
    int BuiltInIndex = -1; ///< The commander of its side whom it replaces; negative for an additional character.
    std::string Name;
    std::string GenderGerman;
    std::string GenderEnglish;
    std::string SpecialtyGerman;
    std::string SpecialtyEnglish;
    std::string StoryGerman;
    std::string StoryEnglish;
    std::string ImageSourcePath;
    std::string ImageBase64; ///< A PNG or JPEG file; empty without a portrait of its own.

    bool IsCustom() const { return BuiltInIndex < 0; }

    bool operator==(const CharacterProfileData&) const = default;
};
ZENTARA_RECORD(CharacterProfileData, Id, IsEnemy, BuiltInIndex, Name, GenderGerman, GenderEnglish, SpecialtyGerman,
               SpecialtyEnglish, StoryGerman, StoryEnglish, ImageSourcePath, ImageBase64)

/// The file of the characters that an administrator has changed or added.
class CharacterProfileStorage {
public:
    /// With a writer, SaveAll only hands the file over, and a failure is logged when the writer reports it.
    explicit CharacterProfileStorage(const core::Path& dataFolder, core::FileWriter* writer = nullptr)
        : file_(dataFolder / "characters.json"), writer_(writer) {}

    const core::Path& SavePath() const { return file_; }

    /// Empty when the file is missing or unreadable. Waits for a save that is still on its way.
    std::vector<CharacterProfileData> LoadAll() const;

    /// A failure leaves the old file whole. An unreadable file is set aside, not overwritten.
    bool SaveAll(const std::vector<CharacterProfileData>& characters, std::string& error) const;

    /// A pasted path without the blanks and double quotes around it.
    static std::string CleanImagePath(std::string_view path);

    /// The file in Base64, if `isImage` accepts its bytes; else why not, in both languages or in the system's words.
    static std::optional<std::string> TryImportImage(std::string_view path, core::TextPair& error,
                                                     const std::function<bool(std::string_view)>& isImage);

private:
    core::Path file_;
    core::FileWriter* writer_;
};

} // namespace zentara::missions

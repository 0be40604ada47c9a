/*
 * Exercises the cast of story characters: six shipped commanders on each side, plus characters
 * stored in a JSON file in a temporary folder. Load builds a new Cast from that folder, so calling
 * it a second time shows what really reached the disk, while an existing Cast shows what is held
 * in memory. The tests cover profiles, name references in story text, damaged or unwritable
 * storage, and portraits from import to decoding.
 */
#include "campaign/Cast.h"

#include "assets/Pictures.h"
#include "core/Encoding.h"
#include "core/ResourceFolder.h"
#include "core/Text.h"
#include "support/core/LogCapture.h"
#include "support/core/TempFolder.h"
#include "support/screen/Driver.h"

#include <gtest/gtest.h>

namespace zentara::campaign {
namespace {

class CastTest : public testing::Test {
protected:
    Cast Load() { return Cast(folder_.Path(), driver_.GetPlatform().GetResources().Folder(), pictures_); }

    support::TempFolder folder_;
    support::Driver driver_;
    // This and file_ are initialised from driver_ and folder_, which therefore have to be declared
    // first.
    assets::Pictures pictures_{driver_.GetPlatform().GetResources()};
    const core::Path file_ = folder_ / "characters.json";
    std::string error_;
};

TEST_F(CastTest, EveryCommanderHasAWholeProfileInBothLanguages) {
    const Cast cast = Load();
    const missions::StoryTexts texts(driver_.GetPlatform().GetResources().Folder());
    for (const bool enemy : {false, true}) {
        for (int index = 0; index < missions::BuiltInCharacterCount; ++index) {
            // Turns the display name into the key of the biography, for example "Elara Voss" into
            // "elara-voss".
            const std::string id = core::ReplaceAll(core::ToLower(cast.CharacterAt(enemy, index)->Name), " ", "-");
            for (const GameLanguage language : {GameLanguage::German, GameLanguage::English}) {
                // Taken apart into a record and put together again, the shipped text must come back.
                const std::string profile = cast.CharacterProfile(enemy, index, language);
                EXPECT_TRUE(profile.starts_with(texts.Biography(id, language) + "\n\n<b>BONUS:</b> ")) << profile;
                EXPECT_TRUE(core::Contains(profile, language == GameLanguage::German ? "ARENAKAMPF" : "ARENA COMBAT"));
            }
        }
    }
    EXPECT_EQ(cast.SelectedStoryCommanderName(), "Elara Voss");
    // Shipped commanders have ids made of their side and zero-based index.
    EXPECT_EQ(cast.CharacterAt(false, 3)->Id, "ally:3");
}

TEST_F(CastTest, StoredCharactersReplaceCommandersAndFollowThem) {
    Cast editing = Load();
    // The copy keeps the commander's id, so saving it replaces that commander instead of adding a
    // new character.
    Cast::Character kael = *editing.CharacterAt(true, 1);
    kael.Name = "Old Iron";
    for (const Cast::Character& character :
         {Cast::Character{.Id = "a", .Name = "Ada"}, kael, Cast::Character{.Id = "e", .IsEnemy = true, .Name = "Eve"},
          Cast::Character{.Id = "b", .Name = "Bob"}})
        ASSERT_TRUE(editing.Save(character, error_));

    Cast cast = Load();
    // Each side's own characters follow its six commanders in the order they were saved: Ada is
    // ally 6, Bob ally 7 and Eve enemy 6. A reference past the end, such as {ALLY:8}, or one in
    // lower case stays in the text as written.
    EXPECT_EQ(cast.ResolveCreatorStoryReferences("{ALLY:1} {ALLY:6} {ALLY:7} {ALLY:8} {ENEMY:1} {ENEMY:6} {ally:0}"),
              "Marcus Rhen Ada Bob {ALLY:8} Old Iron Eve {ally:0}");
    // A renamed commander keeps the bonus text of the original, while an added character has none.
    EXPECT_TRUE(core::Contains(cast.CharacterProfile(true, 1, GameLanguage::English), "Blitzkrieg"));
    EXPECT_FALSE(core::Contains(cast.CharacterProfile(false, 6, GameLanguage::English), "BONUS"));
    EXPECT_EQ(cast.CharacterAt(false, -1), nullptr);

    ASSERT_TRUE(cast.Delete("a", error_) && cast.Delete(kael.Id, error_));
    // With Ada gone, Bob moves from 7 to 6, so a reference by number can change its meaning after
    // a deletion.
    EXPECT_EQ(Load().ResolveCreatorStoryReferences("{ALLY:6} {ALLY:7} {ENEMY:1}"), "Bob {ALLY:7} Old Iron");
}

TEST_F(CastTest, AnUnreadableFileIsReportedAndKeptAside) {
    // Has to exist before Load, which is what writes the message.
    const support::LogCapture log;
    const std::string truncated = R"({"Characters":[{"Id":"a","Na)";
    core::ReplaceFile(file_, truncated);
    Cast cast = Load();
    // The unreadable file leaves just the six shipped commanders.
    EXPECT_EQ(cast.CharacterCount(false), 6);
    EXPECT_TRUE(log.Contains("Character profiles could not be loaded: "));

    ASSERT_TRUE(cast.Save({.Id = "b", .Name = "Bob"}, error_));
    // Once a save has written a new file, the old bytes are still there under the .bad name. The
    // reload then finds 6 + 1 = 7 allies.
    EXPECT_EQ(core::ReadFile(folder_ / "characters.json.bad"), truncated);
    EXPECT_EQ(Load().CharacterCount(false), 7);
}

TEST_F(CastTest, AFailedWriteKeepsASavedChangeButNotADeletion) {
    Cast cast = Load();
    ASSERT_TRUE(cast.Save({.Id = "a", .Name = "Ada"}, error_));
    std::filesystem::remove_all(folder_.Path());
    // With a plain file in place of the folder, nothing can be written below that path, so the
    // following save and deletion both fail.
    core::ReplaceFile(folder_.Path(), "a file where the folder should be");

    EXPECT_FALSE(cast.Save({.Id = "b", .Name = "Bob"}, error_));
    EXPECT_NE(error_, "");
    EXPECT_FALSE(cast.Delete("a", error_));
    // After the failed save Bob is still in memory, so the user's input is not lost. After the
    // failed deletion Ada is still there too.
    EXPECT_EQ(cast.ResolveCreatorStoryReferences("{ALLY:6} {ALLY:7}"), "Ada Bob");
}

TEST_F(CastTest, ImportsOnlyImages) {
    const std::string png = platform::EncodePng(platform::Image(3, 5));
    core::ReplaceFile(folder_ / "face.png", png);
    // The extension is right but the content is not, so this shows that the bytes decide.
    core::ReplaceFile(folder_ / "text.png", "no picture");

    core::TextPair refusal;
    // Blanks and quotes around a pasted path are removed, and the file's bytes are encoded as they
    // are, without converting the picture.
    EXPECT_EQ(Cast::TryImportImage("  \"" + (folder_ / "face.png").string() + "\" ", refusal), core::ToBase64(png));
    EXPECT_FALSE(Cast::TryImportImage((folder_ / "text.png").string(), refusal));
    EXPECT_EQ(refusal, core::TextPair("Kein unterstütztes Bildformat", "Not a supported image format"));
    EXPECT_FALSE(Cast::TryImportImage("\"\"", refusal));
    EXPECT_EQ(refusal, core::TextPair("Datei nicht gefunden", "File not found"));
}

TEST_F(CastTest, APortraitIsDecodedOnceForEachImageAndFallsBackToTheSheet) {
    const Cast cast = Load();
    Cast::Character elara = *cast.CharacterAt(false, 3);
    platform::Image face(3, 5, {200, 40, 10, 255});
    // One different pixel in the last corner lets the comparison below notice a picture that is
    // flipped or only partly decoded.
    face.At(2, 4) = {0, 0, 255, 255};
    const std::string png = platform::EncodePng(face);
    elara.ImageBase64 = core::ToBase64(png);
    const platform::Texture own = cast.CharacterPortrait(elara).texture;
    EXPECT_EQ(own.Height(), 5);
    // Asking again with the same image data must return the same texture rather than a second one.
    EXPECT_EQ(cast.CharacterPortrait(elara).texture, own);
    // Not on the frame that asks for it: a picture worker may decode it.
    EXPECT_FALSE(own.HasPixels());
    ASSERT_TRUE(own.PortableRecipe());
    EXPECT_EQ(own.PortableRecipe()->produce(), face);

    // Damaged past its header, the picture keeps its size but shows nothing, and the log says why.
    const support::LogCapture log;
    // A PNG ends with a 12-byte IEND chunk, so cutting 20 bytes also damages the chunk before it.
    // The size at the front of the file stays readable.
    elara.ImageBase64 = core::ToBase64(png.substr(0, png.size() - 20));
    const platform::Texture damaged = cast.CharacterPortrait(elara).texture;
    ASSERT_NE(damaged, own);
    EXPECT_EQ(damaged.Pixels(), platform::Image(3, 5));
    // Checked after the pixels were read, because merely asking for a portrait need not decode it.
    EXPECT_TRUE(log.Contains("The stored portrait of Elara Voss is damaged."));

    elara.ImageBase64 = "not Base64!";
    EXPECT_EQ(cast.CharacterPortrait(elara).texture.Name(), "commander-female-concepts");
    EXPECT_TRUE(core::FileExists(cast.CharacterImageSourcePath(elara)));
    // A character with neither an image nor a commander's place on the sheet gets an empty
    // texture.
    EXPECT_FALSE(cast.CharacterPortrait({.Id = "custom"}).texture);
}

} // namespace
} // namespace zentara::campaign

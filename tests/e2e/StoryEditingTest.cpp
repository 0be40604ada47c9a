/*
 * Works the admin tools for the prologue and the characters the way an editor would: fill fields,
 * switch language, load portraits, save. Restarts then show what was really stored, because a
 * restarted game has only its data folder to go by. Other tests put broken, oversized or blocked
 * files in the way and check the message shown. Portraits written here have an unusual width, by
 * which they are recognised later.
 */
#include "game/GameParts.h"
#include "support/core/BlockedFolder.h"
#include "support/core/LogCapture.h"
#include "support/game/AdminDriver.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace zentara {
namespace {

using platform::Key;

constexpr Vec2 StoryText{600, 400};
constexpr Vec2 NameField{900, 118};
constexpr Vec2 SpecialtyField{1100, 247};
constexpr Vec2 ImageField{900, 523};

class StoryEditing : public testing::Test, public support::AdminDriver {
protected:
    campaign::Cast& Cast() { return Game().Parts().cast; }

    void LoadImage(const std::string& path) {
        Fill(ImageField, path);
        // The button's label follows the current language, so this helper also works in the tests
        // that switch to German.
        ClickText(T("DATEIPFAD LADEN", "LOAD FILE PATH"));
    }

    core::Path WritePortrait() {
        const core::Path file = DataFolder() / "face.png";
        // The width of 7 serves as the mark that HasOwnPortrait looks for; the color plays no part
        // in the check.
        core::ReplaceFile(file, platform::EncodePng(platform::Image(PortraitWidth, 9, {200, 0, 0, 255})));
        return file;
    }

    bool HasOwnPortrait(int ally) {
        return Cast().CharacterPortrait(*Cast().CharacterAt(false, ally)).texture.Width() == PortraitWidth;
    }

    /// A folder in a file's place makes every write fail.
    void MakeUnwritable(const char* name) {
        // The file has to go first, since no folder can be made over it. The inner folder keeps
        // the outer one from being empty, so it cannot simply be removed or replaced by a rename.
        std::filesystem::remove(DataFolder() / name);
        std::filesystem::create_directories(DataFolder() / name / "full");
    }

    static constexpr int PortraitWidth = 7;
    support::LogCapture log;
};

TEST_F(StoryEditing, OnlyASavedPrologueReachesTheStory) {
    OpenTool({"THE STORY", "ENGLISH"});
    Fill(StoryText, "Dropped words");
    // Leaves without saving, so the words must be gone when the page is opened again.
    Press(Key::Escape);
    ClickText("THE STORY");
    ClickText("ENGLISH");
    EXPECT_FALSE(Shows("Dropped words"));
    Fill(StoryText, "<b>A new dawn</b>");
    // Saving from the German page must also store the English text just typed on the other one.
    ClickText("DEUTSCH");
    ClickText("SAVE");
    EXPECT_TRUE(Shows("Saved."));

    Restart();
    ClickText("STORY MODE");
    EXPECT_TRUE(Shows("A new dawn")) << AllText();

    Restart();
    // Done after the restart, so the game has already started with its preferences intact and only
    // the later save fails.
    MakeUnwritable("preferences.json");
    OpenTool({"THE STORY", "DEUTSCH"});
    Type("!");
    ClickText("SAVE");
    EXPECT_TRUE(Shows("Save failed: "));
}

TEST_F(StoryEditing, ACharacterIsCreatedWithAPortraitAndDeleted) {
    OpenTool({"CHARACTERS", "SYSTEM CHARACTER"});
    EXPECT_TRUE(Shows("System characters cannot be deleted"));
    ClickText("NEW");
    // A name of nothing but blanks must be refused like an empty one.
    Fill(NameField, " ");
    ClickText("SAVE");
    EXPECT_TRUE(Shows("Please enter a name"));
    Fill(NameField, "Nova");
    Fill(SpecialtyField, "Spähen");
    ClickText("ENGLISH");
    Type("Scouting");
    // Quotes and blanks around the path must be stripped, or no such file would be found.
    LoadImage(" \"" + WritePortrait().string() + "\" ");
    EXPECT_TRUE(Shows("Image loaded · save pending"));
    Press(Key::Escape);
    // Reopens the tool and saves at once: the draft, with its pending portrait, must have survived
    // the Escape.
    OpenTool({"SAVE"});
    EXPECT_TRUE(Shows("Character saved"));

    Restart();
    // Six characters come with the game, so the new one is the seventh and sits at index 6.
    // Deleting it brings the count back to six.
    ASSERT_EQ(Cast().CharacterCount(false), 7);
    EXPECT_EQ(Cast().CharacterAt(false, 6)->SpecialtyGerman, "Spähen");
    EXPECT_EQ(Cast().CharacterAt(false, 6)->SpecialtyEnglish, "Scouting");
    EXPECT_TRUE(HasOwnPortrait(6));

    OpenTool({"CHARACTERS", "ALLIANCE · Nova", "DELETE", "YES, DELETE"});
    EXPECT_TRUE(Shows("Nova deleted") && Shows("SYSTEM CHARACTER"));
    EXPECT_EQ(Cast().CharacterCount(false), 6);
}

/// The storage's reasons are English, and a German line that gives them is English as a whole.
TEST_F(StoryEditing, ACharacterThatCannotBeStoredSaysWhyInOneLanguage) {
    Localization::SetCurrent(GameLanguage::German);
    OpenTool({"CHARAKTERE", "NEU"});
    Fill(NameField, "Nova");
    {
        // The folder is blocked only within these braces, so just the save meets the failure.
        const support::BlockedFolder blocked(DataFolder());
        ClickText("SPEICHERN");
    }
    EXPECT_TRUE(Shows("Save failed: ")) << AllText();
    EXPECT_FALSE(Shows("Speichern fehlgeschlagen")) << "no German start before English words";
    Localization::SetCurrent(GameLanguage::English);
}

TEST_F(StoryEditing, TheCaretKeepsItsPlaceInTheOtherLanguage) {
    OpenTool({"CHARACTERS", "ENGLISH"});
    Fill(SpecialtyField, "Scouting");
    ClickText("DEUTSCH");
    Fill(SpecialtyField, "Späh");
    ClickText("ENGLISH");
    // The caret stands after the four letters of "Späh" and keeps that place in the English text,
    // which gives "Scou-ting". It counts characters: "Späh" takes five bytes in UTF-8, and a caret
    // counted in bytes would give "Scout-ing".
    Type("-");
    EXPECT_TRUE(Shows("Scou-ting")) << AllText();
    ClickText("DEUTSCH");
    // The caret is now at 5, beyond the end of the four-letter German word, so it must be drawn
    // back to 4 for the mark to land at the end.
    Type("!");
    EXPECT_TRUE(Shows("Späh!"));
}

TEST_F(StoryEditing, ADiscardedPortraitStaysOutOfTheStory) {
    OpenTool({"CHARACTERS"});
    LoadImage(WritePortrait());
    // BACK drops the pending image, whereas the same steps with SAVE below keep it.
    ClickText("BACK");
    EXPECT_FALSE(HasOwnPortrait(0));

    ClickText("CHARACTERS");
    LoadImage(WritePortrait());
    ClickText("SAVE");
    EXPECT_TRUE(HasOwnPortrait(0));
    // Choosing the built-in picture again is the way back from an own portrait, and it too takes
    // effect only with SAVE.
    LoadImage(Cast().BuiltInCharacterImagePath(*Cast().CharacterAt(false, 0)));
    ClickText("SAVE");
    EXPECT_FALSE(HasOwnPortrait(0));
}

TEST_F(StoryEditing, ABadPortraitPathGetsItsMessage) {
    const core::Path folder = DataFolder();
    core::ReplaceFile(folder / "words.png", "no picture");
    core::ReplaceFile(folder / "huge.png", "");
    // Grows the empty file to one byte over the limit without writing its contents.
    std::filesystem::resize_file(folder / "huge.png", core::DefaultFileLimit + 1);
    // Opening a pipe for reading normally blocks until someone writes to it, so the loader has to
    // turn it down instead of waiting.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);

    OpenTool({"CHARACTERS"});
    // The game's own reasons are said in the language on show, the system's in theirs, each line as a whole.
    constexpr Bilingual GameStart{"Bild konnte nicht geladen werden: ", "Image could not be loaded: "};
    constexpr Bilingual SystemStart{"Image could not be loaded: ", "Image could not be loaded: "};
    // The last case names the data folder itself, which exists but is no regular file. Paths are
    // joined to that folder in the loop below.
    const struct {
        const char* name;
        Bilingual start;
        Bilingual reason;
    } cases[] = {{"missing.png", GameStart, {"Datei nicht gefunden", "File not found"}},
                 {"huge.png", SystemStart, {"large", "large"}},
                 {"words.png", GameStart, {"Kein unterstütztes Bildformat", "Not a supported image format"}},
                 {"pipe", SystemStart, {"regular file", "regular file"}},
                 {".", SystemStart, {"regular file", "regular file"}}};
    for (const GameLanguage language : {GameLanguage::English, GameLanguage::German}) {
        Localization::SetCurrent(language);
        for (const auto& each : cases) {
            LoadImage(folder / each.name);
            EXPECT_TRUE(Shows(each.start.Text()) && Shows(each.reason.Text())) << AllText();
        }
    }
    // The language is shared by the whole process and would carry over into later tests. The loop
    // uses only EXPECT, so this line is reached even after a failed check.
    Localization::SetCurrent(GameLanguage::English);
}

TEST_F(StoryEditing, AnUnreadableCharacterFileIsSetAside) {
    // The cut-off file must not stop the game from saving characters, and its contents must be
    // kept under the .bad name instead of being overwritten.
    core::ReplaceFile(DataFolder() / "characters.json", "{ half a file");
    Restart();
    OpenTool({"CHARACTERS", "SAVE"});
    EXPECT_TRUE(Shows("Character saved"));
    EXPECT_EQ(core::ReadFile(DataFolder() / "characters.json.bad"), "{ half a file");
}

TEST_F(StoryEditing, UnlockedMissionsLastAndTheArenaArtDoesNot) {
    OpenTool({"UNLOCK MISSIONS", "ARENA ART: CLASSIC"});
    EXPECT_TRUE(Game().Parts().arena.usePrototypeArenaSoldiers);
    Restart();
    // Progress is read afresh from the preferences of the restarted game, so it can only come from
    // what was stored. The art choice falls back to its default.
    EXPECT_TRUE(missions::StoryProgress(Game().GetPreferences()).IsChapterUnlocked(6));
    EXPECT_FALSE(Game().Parts().arena.usePrototypeArenaSoldiers);
}

} // namespace
} // namespace zentara

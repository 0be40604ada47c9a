/*
 * Drives the level and map creator by clicks, drags, keys and typed text, and compares what the
 * screen shows with the document being edited and the stored library. The fixture is itself the
 * driver, so its tests have the input helpers, the live document and the board at hand. Most
 * clicks look for a caption on the current screen, so a step depends on the popup or dropdown the
 * step before left open. Some tests change the document directly and then check how the screen
 * reacts.
 */
#include "core/Json.h"
#include "creator/CreatorScreen.h"
#include "game/GameParts.h"
#include "support/game/CreatorDriver.h"

#include <gtest/gtest.h>

namespace zentara::creator {
namespace {

using namespace rules;
using missions::MissionDefinition;
using platform::Key;
using ui::ScreenMode;

class CreatorTest : public testing::Test, protected support::CreatorDriver {
protected:
    MissionDefinition& Mission() { return Document().mission; }
    missions::MissionLibraryStorage& Storage() { return Game().Parts().library; }
    Vec2 GridOrigin() { return Creator().Viewport().GetMapCreatorLayout().gridOrigin; }
    void ClickDelete() { Click(540, 550); }
};

TEST_F(CreatorTest, AStrokePaintsItsCellsAndTheRightButtonErasesOnlyOne) {
    NewMission();
    ClickText("GENERAL");
    ClickText("SAVE");
    EXPECT_EQ(Message(), "Chapter 1 / Mission " + std::to_string(Mission().Mission) + " saved");
    Click(870, 527);
    EXPECT_TRUE(Shows("OWNER P1")) << "a press beside an open dropdown only closes it";
    ClickText("GENERAL");
    ClickText("FOREST");
    Drag(GridPoint({2, 0}), GridPoint({2, 3}));
    EXPECT_EQ(Document().CaptureMap().Cells.size(), 4u);
    // The last cell of the stroke stays selected, and the message counts from one: cell (2, 3)
    // reads 3/4.
    Press(Key::R);
    EXPECT_EQ(Message(), "Tile 3/4: 90°");

    // The right button is still held when the mouse reaches (2, 1), so erasing must act on the
    // press and not on the move.
    MouseDown(GridPoint({2, 0}), platform::MouseButton::Right);
    MoveMouse(GridPoint({2, 1}));
    MouseUp(GridPoint({2, 1}), platform::MouseButton::Right);
    EXPECT_EQ(Board().Terrain(2, 0), TerrainType::None);
    EXPECT_EQ(Board().Terrain(2, 1), TerrainType::Forest);

    Step("SIZE", -6);
    EXPECT_EQ(Board().Rows(), 4);
    Press(Key::R);
    EXPECT_EQ(Message(), "Select a tile first");
}

TEST_F(CreatorTest, KeysPanOnlyAsFarAsTheGridOverflows) {
    const Vec2 fitted = GridOrigin();
    Press(Key::Right);
    EXPECT_EQ(GridOrigin(), fitted);

    for (int step = 0; step < 4; ++step)
        Press(Key::PageUp);
    EXPECT_TRUE(Shows("200 %"));
    const Vec2 zoomed = GridOrigin();
    // The key stays down: the press moves the grid by 56 at once, then it glides on, 210 in half a
    // second.
    KeyDown(Key::W);
    EXPECT_EQ(GridOrigin().y, zoomed.y + 56);
    Advance(0.5);
    EXPECT_NEAR(GridOrigin().y, zoomed.y + 56 + 210, 0.1);
    // Another 210 would carry the grid past the top of its area, so it stops exactly there.
    Advance(0.5);
    EXPECT_EQ(GridOrigin().y, GridViewport::Area.y);
}

TEST_F(CreatorTest, TheNameHasALimitThatSplitsNoCharacterAndEndsWithEnter) {
    Click(NameBox);
    Press(Key::A, {Key::LeftCtrl});
    // The result fits a limit of 64 UTF-16 units: 61 letters and one emoji make 63, a second emoji
    // would end at 65 and is dropped whole, r is the 64th and s finds no room.
    GetPlatform().GetClipboard().SetText(std::string(61, 'n') + "😀😀");
    Press(Key::V, {Key::LeftCtrl});
    Type("rs");
    EXPECT_EQ(Mission().Name, std::string(61, 'n') + "😀r");
    Press(Key::Left);
    // The caret stands between the emoji and r; one Backspace takes the emoji whole, though it is
    // two units long.
    Press(Key::Backspace);
    Press(Key::Enter);
    EXPECT_EQ(Mission().Name, std::string(61, 'n') + "r");
    EXPECT_FALSE(Shows("EDIT TEXT"));

    ClickText("MISSION");
    Fill({930, 515}, "one\ntwo");
    EXPECT_EQ(Mission().StatusGerman, "one\ntwo");
}

TEST_F(CreatorTest, EscapeClosesAnEditorAndAsksToLeave) {
    Click(NameBox);
    Press(Key::Escape);
    EXPECT_FALSE(Shows("EDIT TEXT"));
    // The same Escape that closed the text editor also raised the question, so NO is there to
    // click.
    ClickText("NO");

    ClickText("LIBRARY");
    Press(Key::Escape);
    EXPECT_TRUE(Shows("MISSIONS & MAPS"));
    ClickText("YES");
    EXPECT_EQ(CurrentScreen(), ScreenMode::Admin);
    EnterCreator();
    EXPECT_FALSE(Shows("MISSIONS & MAPS"));
}

TEST_F(CreatorTest, TheFocusOutlivesItsTextWithoutHarm) {
    ClickText("STORY");
    Click(GermanChapterCard);
    // Two clicks half a second apart do not make a double click; the third follows the second at
    // once and does.
    Advance(0.5);
    Click(GermanChapterCard);
    EXPECT_FALSE(Shows("STORY EDITOR"));
    Click(GermanChapterCard);
    Type("A long");
    ClickText("CLOSE");
    Click(600, 300);
    Type(" story");
    EXPECT_EQ(Mission().ChapterStoryGerman, "A long story");

    ClickText("TEST");
    ASSERT_EQ(CurrentScreen(), ScreenMode::Board);
    Creator().OpenAdminQuickMatchTestCreator();
    Frame();
    // No click comes first: the story kept its focus through the test match.
    Press(Key::Backspace);
    Type("x");
    EXPECT_EQ(Mission().ChapterStoryGerman, "x");
}

TEST_F(CreatorTest, TheOnScreenKeyboardDoesNotFollowToAnotherStory) {
    Mission().ChapterStoryEnglish = "English";
    ClickText("STORY");
    DoubleClick(GermanChapterCard);
    BecomeTouchDevice();
    Tap(600, 400);
    // Without an open session the check after the switch to English would pass for no reason.
    ASSERT_TRUE(GetPlatform().GetKeyboard().VisibleSession());
    Type("Deutsch");
    TapText("ENGLISH");
    EXPECT_FALSE(GetPlatform().GetKeyboard().VisibleSession());
    EXPECT_EQ(Mission().ChapterStoryGerman, "Deutsch");
    EXPECT_EQ(Mission().ChapterStoryEnglish, "English");
}

TEST_F(CreatorTest, CharactersGoToTheEndOfTheMissionStoryAndAreListedOnce) {
    ClickText("STORY");
    Mission().StoryEnglish = "By ";
    for (int time = 0; time < 2; ++time) {
        // The click focuses the chapter story, yet the character is added to the mission story.
        // Two rounds give two tokens but one entry in the character list.
        Click(GermanChapterCard);
        ClickText("INSERT CHARACTER");
        DoubleClick(FindText("Kael").extent.Centre());
        Advance(0.5);
    }
    EXPECT_EQ(Mission().StoryEnglish, "By {ENEMY:1}{ENEMY:1}");
    EXPECT_EQ(Mission().Characters, (std::vector<missions::MissionCharacterReference>{{true, 1}}));
}

TEST_F(CreatorTest, ALongCharacterListScrollsAndHiddenEntriesTakeNoPress) {
    AddCharacters(18);
    ClickText("STORY");
    ClickText("INSERT CHARACTER");
    const Vec2 belowTheList{400, 590};
    DoubleClick(belowTheList);
    EXPECT_EQ(Mission().StoryEnglish, "");

    Wheel({600, 300}, -9);
    DoubleClick(FindText("ENEMY · Extra 18").extent.Centre());
    EXPECT_EQ(Mission().StoryEnglish, "{ENEMY:14}");
}

TEST_F(CreatorTest, TheSummaryEditsTheRowThatWasPressedInTheScrolledList) {
    NewMission();
    ClickText("GOAL");
    // One stroke along row 0 sets eight goals, so G8 lies on cell (7, 0), shown as 8/1.
    Drag(GridPoint({0, 0}), GridPoint({7, 0}), 16);
    ClickText("MISSION");
    ClickText("DEFINE GOALS");
    Wheel({600, 300}, -5);
    const Vec2 eighth = FindText("G8 · 8/1").extent.Centre();
    MouseDown(eighth);
    EXPECT_TRUE(Shows("GOAL · G8")) << "the press alone chooses the row";
    MouseUp(eighth);
    Step("TYPE / CODE", -2);
    Step("EVALUATION", 1);
    Step("DEADLINE", 3);
    ClickText("REQUIRED");
    Click(728, 470);
    EXPECT_TRUE(Shows("S1 · 8/1") && Shows("ENEMY · ") && Shows("OPTIONAL · BY ROUND 3")) << AllText();
    // Reads the tile itself, to show that the edits went to the pressed goal and not to the row
    // that stood there before scrolling.
    EXPECT_EQ(Board().GetSpecialSettings({7, 0}).ObjectiveLogic, MissionObjectiveLogic::Reach);

    for (int objective = 0; objective < 9; ++objective)
        ClickText("DELETE OBJECTIVE");
    EXPECT_TRUE(Shows("No objectives yet"));
}

TEST_F(CreatorTest, TheStandardMapIsOverriddenOnlyAfterAskingAndComesBackWhenDeleted) {
    const std::string original = core::ToJson(Document().CaptureMap().Cells);
    // Planted so that its removal by the confirmed save can be seen.
    Game().GetPreferences().SetString("Zentaris.StandardMap.Override.v1", "{}");
    Paint("HOSPITAL", {3, 3});
    ClickText("SAVE");
    ClickText("CANCEL");
    EXPECT_EQ(Message(), "Save cancelled");
    EXPECT_TRUE(Storage().LoadAll().empty());

    ClickText("SAVE");
    ClickText("YES, OVERWRITE");
    EXPECT_EQ(Message(), "Standard map overwritten");
    EXPECT_FALSE(Game().GetPreferences().HasKey("Zentaris.StandardMap.Override.v1"));
    // A match started now must be played on the overridden map, so the hospital is looked up in
    // the running match.
    GetMatch().starter.StartMatch();
    EXPECT_EQ(Model().Specials(3, 3), SpecialTileType::Hospital);

    EnterCreator();
    ClickText("LIBRARY");
    ClickDelete();
    ClickText("YES, DELETE");
    ClickText("LOAD");
    EXPECT_EQ(core::ToJson(Document().CaptureMap().Cells), original);
}

TEST_F(CreatorTest, AfterATestTheCreatorComesBackToTheTestedMapThatNothingSaved) {
    Paint("HOSPITAL", {3, 3});
    Fill(NameBox, "Trial");
    ClickText("TEST");
    ASSERT_EQ(CurrentScreen(), ScreenMode::Board) << Message();
    ClickText("MAIN MENU");
    ClickText("YES");
    ASSERT_EQ(CurrentScreen(), ScreenMode::Menu);
    ClickText("ADMIN");
    ClickText("LEVEL / MAP CREATOR");
    EXPECT_EQ(Board().Specials(3, 3), SpecialTileType::Hospital);
    EXPECT_EQ(Mission().Name, "Trial");
    EXPECT_EQ(Message(), "Tested map reopened · not saved yet");
    EXPECT_TRUE(Storage().LoadAll().empty());

    ClickText("BACK");
    ClickText("YES");
    ClickText("LEVEL / MAP CREATOR");
    EXPECT_EQ(Board().Specials(3, 3), SpecialTileType::None) << "leaving the editor gives its work up";
}

TEST_F(CreatorTest, ASettingsPopupClosesWhenWhatItEditsIsGone) {
    ClickText("OFF");
    Paint("Kael Draven", {3, 3});
    Paint("CONFIG", {3, 3});
    Click(850, 560);
    ASSERT_TRUE(Shows("CONFIGURE OFFICER"));
    // Takes the officer off the board behind the open popup, which has to notice in the next frame
    // and stop taking keys.
    Board().Board[GridPos{3, 3}].reset();
    Frame();
    EXPECT_FALSE(Shows("CONFIGURE OFFICER"));
    Type("x");
    EXPECT_TRUE(Document().GetCreatorText(CreatorTextField::OfficerRetreatGerman).empty());

    Paint("HOSPITAL", {7, 6});
    Paint("CONFIG", {7, 6});
    ASSERT_TRUE(Shows("CONFIGURE MISSION TILE"));
    // Cell (7, 6) lies outside a 4 by 4 board, so the popup's tile no longer exists when the click
    // arrives.
    Document().ResizeCreatorMap(4, 4);
    Click(600, 300);
    EXPECT_FALSE(Shows("CONFIGURE MISSION TILE"));
}

TEST_F(CreatorTest, AShippedMissionIsSavedAsAnOverrideAndListedOnce) {
    const CreatorLibrary library(Storage(), GetPlatform().GetResources().Folder());
    // Taken before the save: the override must replace the shipped entry in place, at index 2, and
    // not add another.
    const std::vector<MissionDefinition> before = library.List();
    ClickText("LIBRARY");
    DoubleClick(FindText(before.at(2).DisplayName()).extent.Centre());
    Fill(NameBox, "Renamed");
    ClickText("SAVE");

    EXPECT_EQ(Storage().TryResolveStoryMission(before[2].Chapter, before[2].Mission)->Name, "Renamed");
    EXPECT_EQ(library.List().size(), before.size());
    EXPECT_EQ(library.List().at(2).Name, "Renamed");
}

TEST_F(CreatorTest, ASaveThatDoesNotReachTheDiskSaysSo) {
    NewMission();
    const core::Path file = DataFolder() / "preferences.json";
    std::filesystem::remove(file);
    // A folder with something in it now has the file's name, so the file cannot be written or
    // moved into place.
    std::filesystem::create_directories(file / "in the way");
    ClickText("SAVE");
    EXPECT_EQ(Message(), "The library could not be saved.");
}

TEST(CreatorInGermanTest, AMapThatCannotBePlayedOrImportedSaysWhy) {
    support::CreatorDriver driver({.language = GameLanguage::German});
    driver.NewMission();
    // A new mission has no headquarters, so the test match does not start and the creator stays
    // open.
    driver.ClickText("TESTEN");
    EXPECT_EQ(driver.CurrentScreen(), ScreenMode::MapCreator);
    EXPECT_TRUE(driver.Shows("Jeder Spieler benötigt genau ein HQ."));

    // The text is valid JSON with a format and a version but no map in it, and is still refused.
    driver.GetPlatform().GetClipboard().SetText(R"({"Format":"zentaris_map","Version":1})");
    driver.ClickText("BIBLIOTHEK");
    driver.ClickText("AUS ZWISCHENABLAGE IMPORTIEREN");
    EXPECT_EQ(driver.Message(), "Keine gültigen oder kompatiblen Kartendaten in der Zwischenablage.");
}

} // namespace
} // namespace zentara::creator

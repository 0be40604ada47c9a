/*
 * Builds missions in the creator as an author would and follows them through saving, loading, test
 * play, the clipboard and an online match. The helpers each add one part of a mission and depend
 * on the state the one before leaves behind, such as the selected owner. Whole missions are
 * compared as the JSON that would be saved, so a lost setting shows up without being named. The
 * last tests feed the clipboard import with broken or extreme data, which must end in a message or
 * in values the editor can still handle.
 */
#include "core/Json.h"
#include "core/Preferences.h"
#include "core/Text.h"
#include "creator/CreatorDocument.h"
#include "missions/StoryProgress.h"
#include "support/game/CreatorDriver.h"
#include "support/game/OnlineWorld.h"

#include <gtest/gtest.h>

namespace zentara {
namespace {

using namespace rules;
using support::CreatorDriver;
using ui::ScreenMode;

// The scout stands on row 6 and the goal on row 5 of the same column, so a single step wins the
// test match.
constexpr GridPos Scout{6, 1};
constexpr GridPos Goal{5, 1};
constexpr GridPos Elara{7, 3};

// The owner button shows who receives the next unit, and clicking it changes sides. The first
// click hands over to player 2, the second back to player 1, whom PlaceAndConfigureElara then
// relies on.
void PlaceArmies(CreatorDriver& driver) {
    driver.Paint("HQ", {7, 0});
    driver.Paint("SCOUT", Scout);
    driver.ClickText("OWNER P1");
    driver.Paint("HQ", {0, 6});
    driver.Paint("TANK", {0, 5});
    driver.ClickText("OWNER P2");
}

// Gives each kind of special tile one changed setting and player 2's access, then reads both back
// from the board. Some rows are clicked beyond their range on purpose: 12 steps of healing must
// end at 10, and 25 steps of turns at 20.
void PlaceAndConfigureEverySpecial(CreatorDriver& driver) {
    using Settings = SpecialTileSettings;
    // Each entry holds the tool to paint with, the row to change, the signed number of steps, and
    // a check of the value that should result.
    const struct {
        std::string_view tool;
        std::string_view row;
        int steps;
        std::function<bool(const Settings&)> took;
    } specials[] = {
        {"LANDING", "SPAWN INTERVAL", 2, [](const Settings& tile) { return tile.ProductionInterval == 5; }},
        {"ULVANE", "USAGE LIMIT", 1, [](const Settings& tile) { return tile.UsageLimit == 1; }},
        {"INDUSTRY", "USAGE LIMIT", -1, [](const Settings& tile) { return tile.UsageLimit == 0; }},
        {"JUMPGATE", "GATE CHANNEL", 3, [](const Settings& tile) { return tile.GateChannel == 4; }},
        {"SUPPLY", "TRIGGER", -1,
         [](const Settings& tile) { return tile.SupplyTrigger == SupplyTriggerMode::OnApproach; }},
        {"RECRUIT", "UNIT", -2, [](const Settings& tile) { return tile.FactoryUnit == UnitType::Soldier; }},
        {"FACTORY", "AI DEFAULT UNIT", 3, [](const Settings& tile) { return tile.FactoryUnit == UnitType::HQ; }},
        {"HOSPITAL", "HEALING PER ROUND", 12, [](const Settings& tile) { return tile.HealingPerRound == 10; }},
        {"GOAL", "COUNT / TURNS", 25, [](const Settings& tile) { return tile.ObjectiveTurns == 20; }},
    };
    for (int index = 0; const auto& special : specials) {
        // Fills rows of five: index 0 goes to {2, 2}, index 4 to {2, 6}, index 5 to {3, 2} and
        // index 8 to {3, 5}. Columns from 2 on stay clear of the scout's way in column 1.
        const GridPos cell{2 + index / 5, 2 + index % 5};
        ++index;
        driver.Paint(special.tool, cell);
        driver.Paint("CONFIG", cell);
        driver.Step(special.row, special.steps);
        driver.ClickText("PLAYER 2");
        driver.ClickText("APPLY & CLOSE");
        const Settings& tile = driver.Board().GetSpecialSettings(cell);
        EXPECT_TRUE(special.took(tile) && tile.Access == SpecialFactionAccess::Player2) << special.tool;
    }
}

void PlaceAndConfigureElara(CreatorDriver& driver) {
    driver.ClickText("OFF");
    driver.Paint("Elara Voss", Elara);
    driver.Paint("CONFIG", Elara);
    // More steps down than there are hit points; the value must stop at 1, as a unit with none
    // would be dead.
    driver.Step("HP", -60);
    driver.Step("INF. FIRST ENTRY", 1);
    driver.Click(850, 580);
    // Selects the existing text so that typing replaces it instead of adding to it.
    driver.Press(platform::Key::A, {platform::Key::LeftCtrl});
    driver.Type("Pulling out.");
    driver.ClickText("APPLY & CLOSE");

    const UnitState& elara = *driver.Board().Board[Elara];
    EXPECT_EQ(elara.Hp, 1);
    EXPECT_EQ(elara.Officer->CargoCapacity, 5);
    EXPECT_EQ(elara.Officer->RetreatStatusEnglish, "Pulling out.");
}

// The goal tile is selected before the mission dialog opens, because ADD SELECTED TILE takes
// whatever is selected on the board. The umlauts also send text beyond ASCII through saving,
// loading and the clipboard.
void WriteMission(CreatorDriver& driver) {
    driver.Fill(CreatorDriver::NameBox, "Übergang");
    driver.Paint("SELECT", Goal);
    driver.ClickText("MISSION");
    driver.Fill({930, 230}, "Der Übergang");
    driver.Fill({1150, 230}, "The Crossing");
    driver.ClickText("DEFINE GOALS");
    driver.ClickText("ADD SELECTED TILE");
    driver.ClickText("APPLY & CLOSE");

    driver.ClickText("STORY");
    driver.DoubleClick(CreatorDriver::GermanMissionCard);
    driver.Type("Erreiche das Ufer.");
    driver.ClickText("ENGLISH");
    driver.Type("Reach the bank.");
    driver.ClickText("CLOSE");
}

// Turns pages until the entry is visible, ten times at most, so a missing entry cannot keep it
// looping.
void SelectInLibrary(CreatorDriver& driver, std::string_view entry) {
    driver.ClickText("LIBRARY");
    for (int page = 0; page < 10 && !driver.Shows(entry); ++page)
        driver.ClickText("▶");
    driver.ClickText(entry);
}

// Two results are equal only if everything that would be saved is equal.
std::string Edited(CreatorDriver& driver) {
    return core::ToJson(driver.Document().MissionToSave());
}

TEST(CreatorTest, AMissionIsBuiltSavedLoadedWonAndPassedOn) {
    CreatorDriver author({.account = support::GameDriverOptions::Account::Administrator});
    author.NewMission();
    author.ClickText("GENERAL");
    author.ClickText("ROAD");
    // Lays the road down the whole of column 1, through the cells of scout and goal, before any
    // unit is placed there.
    author.Drag(author.GridPoint({7, 1}), author.GridPoint({0, 1}), 16);
    PlaceArmies(author);
    PlaceAndConfigureEverySpecial(author);
    PlaceAndConfigureElara(author);
    WriteMission(author);
    // Taken before saving, as the measure for both the reloaded mission and the imported one.
    const std::string built = Edited(author);
    const std::string entry = author.Document().mission.DisplayName();
    author.ClickText("SAVE");
    author.ClickText("BACK");
    author.ClickText("YES");

    ASSERT_EQ(author.CurrentScreen(), ScreenMode::Admin);

    // The restart empties the editor, so what is loaded next can only come from the library.
    author.Restart();
    author.Advance(3);
    author.ClickText("ADMIN");
    author.ClickText("LEVEL / MAP CREATOR");
    SelectInLibrary(author, entry);
    // Leaves the mission on the author's clipboard, from where the reader gets it further down.
    author.ClickText("COPY SELECTION");
    author.ClickText("LOAD");
    EXPECT_EQ(Edited(author), built);
    EXPECT_EQ(author.Document().mission.StoryGerman, "Erreiche das Ufer.");
    EXPECT_EQ(author.Document().mission.StoryEnglish, "Reach the bank.");

    author.ClickText("TEST");
    ASSERT_EQ(author.CurrentScreen(), ScreenMode::Board) << author.Message();
    EXPECT_TRUE(core::ContainsIgnoreCase(author.AllText(), "The Crossing")) << author.AllText();
    author.ClickCell(Scout);
    author.ClickCell(Goal);
    ASSERT_EQ(author.CurrentScreen(), ScreenMode::Victory);
    EXPECT_TRUE(author.Model().Result().starts_with("Spieler 1 gewinnt"));
    const missions::MissionDefinition& tested = author.Document().mission;
    EXPECT_TRUE(
        missions::StoryProgress(author.Game().GetPreferences()).IsStoryMissionCompleted(tested.Chapter, tested.Mission))
        << "a won test counts for the story";

    CreatorDriver reader({.name = "Reader", .server = &author.Server(), .seed = 2});
    // Each driver has a clipboard of its own, so the text is carried over by hand.
    reader.GetPlatform().GetClipboard().SetText(author.GetPlatform().GetClipboard().Text());
    reader.ClickText("LIBRARY");
    reader.ClickText("IMPORT FROM CLIPBOARD");
    EXPECT_TRUE(reader.Shows(entry + " imported"));
    reader.ClickText("LOAD");
    EXPECT_EQ(Edited(reader), built);
    EXPECT_EQ(author.ExceptionCount(), 0);
}

TEST(CreatorTest, AThreeByThreeMapIsPlayedOnline) {
    constexpr auto Administrator = support::GameDriverOptions::Account::Administrator;
    support::OnlineWorld world;
    support::OnlineGame& partner = world.AddGame({.name = "Partner", .account = Administrator});
    support::OnlineGame& author = world.AddGame({.name = "Author", .account = Administrator});
    world.ClickInTurn(author, {"ADMIN", "CREATE 3×3"});
    // Points are pixels on the three by three board: {400, 590} is the middle of the bottom row,
    // which the partner's model later reports as row 2, column 1.
    const auto place = [&](std::string_view unit, Vec2 point) {
        author.ClickText(unit);
        author.Click(point);
    };
    place("HQ", {200, 180});
    place("TANK", {400, 180});
    author.ClickText("OWNER P1");
    place("HQ", {610, 590});
    // Player 2 has only an HQ so far, so the search is refused. The scout placed next completes
    // the army.
    author.ClickText("QUICK MATCH");
    EXPECT_TRUE(author.Shows("Each player needs an HQ and at least one additional unit."));
    place("SCOUT", {400, 590});
    // A click here would add a row if the size could be changed; the partner's board of size 3
    // shows that it did not.
    const Vec2 moreRows{1025, 180};
    author.Click(moreRows);

    world.ClickInTurn(partner, {"ADMIN", "JOIN 3×3"});
    world.Click(author, "QUICK MATCH");
    ASSERT_TRUE(world.PassUntil([&] { return author.IsOn(ScreenMode::Board) && partner.IsOn(ScreenMode::Board); }, 45));
    EXPECT_TRUE(partner.State().online.onlineMatch);
    EXPECT_EQ(partner.Model().Size(), 3) << "the size buttons are locked";
    EXPECT_EQ(partner.Model().Board(2, 1)->Type, UnitType::Scout);
    EXPECT_EQ(partner.Hash(), author.Hash());
}

// Wraps the fragments in a complete transfer text. A mission fragment must end with a comma,
// because the map follows it directly. Doubled braces stand for single ones: an empty mission with
// "Cells":[] ends in "Mission":{"Map":{"Cells":[]}}}.
std::string Transfer(std::string_view mission, std::string_view map) {
    return fmt::format(R"({{"Format":"ZENTARIS_MAP","Version":1,"Mission":{{{}"Map":{{{}}}}}}})", mission, map);
}

TEST(CreatorTest, AHostileClipboardGetsAMessageAndLeavesTheLibraryAlone) {
    constexpr std::string_view Nothing = "No valid map data found.";
    constexpr std::string_view Unreadable = "Map data could not be read.";
    constexpr std::string_view Unsupported = "Unsupported map format.";
    constexpr std::string_view Invalid = "Map data is invalid or from a newer version.";
    constexpr std::string_view BadCells = "Map contains invalid cells.";
    const std::string valid = Transfer("", R"("Cells":[])");
    // Ordered by how far the import gets: empty or too long, not readable as JSON, wrong format,
    // versions or sizes out of range, and bad cells. The explicit length of 4 keeps the zero byte
    // inside its string, which would otherwise end there.
    const std::pair<std::string, std::string_view> clipboards[] = {
        {"", Nothing},
        {valid + std::string(2'000'000, ' '), Nothing},
        {"Dear diary", Unreadable},
        {std::string("\xff\0\xc3{", 4), Unreadable},
        {std::string(500'000, '['), Unreadable},
        {valid.substr(0, valid.size() - 1), Unreadable},
        {"{}", Unsupported},
        {core::ReplaceAll(valid, "ZENTARIS", "zentaris"), Unsupported},
        {Transfer("", R"("Rows":2147483647,"Columns":2147483647,"Cells":[])"), Invalid},
        {Transfer("", R"("Version":10,"Cells":[])"), Invalid},
        {Transfer(R"("Version":3,)", R"("Cells":[])"), Invalid},
        {Transfer("", R"("Cells":[null])"), BadCells},
        {Transfer("", R"("Cells":[{"Row":-1}])"), BadCells},
        {Transfer("", R"("Cells":[{"Terrain":99}])"), BadCells},
    };

    CreatorDriver driver;
    driver.NewMission();
    // Puts one mission into the library first, so that "unchanged" means more than "still empty".
    driver.ClickText("SAVE");
    driver.ClickText("LIBRARY");
    const auto stored = [&] { return driver.Game().GetPreferences().GetString("Zentaris.MissionLibrary.v1"); };
    const std::string before = stored();
    ASSERT_FALSE(before.empty());
    for (const auto& [clipboard, message] : clipboards) {
        driver.GetPlatform().GetClipboard().SetText(clipboard);
        driver.ClickText("IMPORT FROM CLIPBOARD");
        // Cuts the clipboard for the failure message, since some entries are hundreds of thousands
        // of characters long.
        EXPECT_EQ(driver.Message(), message) << clipboard.substr(0, 120);
        EXPECT_EQ(stored(), before);
    }
    EXPECT_EQ(driver.ExceptionCount(), 0);
}

TEST(CreatorTest, AnImportWithAbsurdValuesCanBeEdited) {
    CreatorDriver driver;
    driver.GetPlatform().GetClipboard().SetText(
        Transfer(R"("Chapter":2147483647,"Mission":2147483647,"Name":")" + std::string(500'000, 'W') + "\",",
                 R"("Cells":[{"Special":4,"TerrainTile":"../../x","SpecialSettings":{"Access":9,"ObjectiveLogic":-4,
            "ObjectiveType":77,"ObjectiveIndex":2147483647,"IsMissionObjective":true,"ObjectiveTurns":2147483647}},
           {"Row":1,"HasUnit":true,"Officer":{"OfficerId":"nobody","MaxHp":2147483647,"DefeatMode":5}}])"));
    driver.ClickText("LIBRARY");
    driver.ClickText("IMPORT FROM CLIPBOARD");
    driver.ClickText("LOAD");
    driver.Paint("CONFIG", {0, 0});
    // One step up from 2147483647 must not overflow; the count comes down to its limit of 20.
    driver.Step("COUNT / TURNS", 1);
    driver.ClickText("APPLY & CLOSE");
    // The CONFIG tool is still active, so a plain click opens the unit's settings. Its officer is
    // unknown and claims a huge maximum, yet the hit points end at 50.
    driver.ClickGrid({1, 0});
    driver.Step("HP", 1);
    driver.ClickText("APPLY & CLOSE");
    EXPECT_EQ(driver.Board().GetSpecialSettings({0, 0}).ObjectiveTurns, 20);
    EXPECT_EQ(driver.Board().Board(1, 0)->Hp, 50);

    driver.NewMission();
    driver.ClickText("MISSION");
    // Here too the step must end at the largest int instead of running over it.
    driver.Step("CHAPTER", 1);
    EXPECT_EQ(driver.Document().mission.DisplayName(), "Chapter 2147483647 · Mission 2147483647 · New Mission");
    EXPECT_EQ(driver.ExceptionCount(), 0);
}

} // namespace
} // namespace zentara

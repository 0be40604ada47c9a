/*
 * Checks the data that outlives a run: custom maps, mission transfer texts, the mission library,
 * saved matches and story progress. Much of it feeds in altered or damaged input and expects a
 * refusal with a fixed message, a repaired value or a log entry. The Stores fixture keeps
 * preferences and files in one temporary folder, so building a second storage object over them
 * acts as a restart. Several tests of saved matches run both with direct writes and with a
 * FileWriter, where work is queued and failures come to light later.
 */
#include "core/Json.h"
#include "core/Preferences.h"
#include "core/Random.h"
#include "core/ResourceFolder.h"
#include "core/Text.h"
#include "missions/ActiveMatchStorage.h"
#include "missions/MissionLibrary.h"
#include "missions/MissionTransfer.h"
#include "missions/StoryEnemyCatalog.h"
#include "missions/StoryProgress.h"
#include "rules/Victory.h"
#include "rules/ZentarisModel.h"
#include "support/core/BlockedFolder.h"
#include "support/core/LogCapture.h"
#include "support/core/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace zentara::missions {
namespace {

using namespace rules;

CustomMapCell Unit(int row, int column, Player owner, UnitType type) {
    return {.Row = row, .Column = column, .HasUnit = true, .UnitOwner = owner, .UnitType = type};
}

// The smallest map that can be played: the minimum size of 4 by 4, and for each side an HQ with
// one more unit. The cell order matters, since the tests change cells 0 and 1, player 2's HQ and
// tank.
CustomMapDefinition PlayableMap() {
    return {.Rows = 4,
            .Columns = 4,
            .Cells = {Unit(0, 0, Player::P2, UnitType::HQ), Unit(0, 1, Player::P2, UnitType::Tank),
                      Unit(3, 2, Player::P1, UnitType::Tank), Unit(3, 3, Player::P1, UnitType::HQ)}};
}

TEST(CustomMap, AppliesWithinItsClampedSizeAndIsCapturedAlike) {
    // 30 rows are cut to 24 and 2 columns raised to 4. The cell in column 3 is therefore on the
    // board, while the units in columns -1 and 4 fall off either side.
    CustomMapDefinition map{
        .Rows = 30,
        .Columns = 2,
        .Cells = {
            {.Row = 1, .Column = 3, .TerrainTile = "snow1", .TerrainRotation = -1, .Special = SpecialTileType::Factory},
            Unit(2, -1, Player::P1, UnitType::Tank),
            Unit(2, 4, Player::P1, UnitType::Tank)}};
    ZentarisModel model;
    map.ApplyTo(model);
    const auto captured = CustomMapDefinition::Capture(model, " Ridge ");
    // The size is clamped in the map itself and not only in the model, and the name loses its
    // outer spaces.
    EXPECT_EQ(std::tuple(captured.Name, captured.Rows, captured.Columns, map.Rows), std::tuple("Ridge", 24, 4, 24));
    ASSERT_EQ(captured.Cells.size(), 1u);
    // Rotations wrap around within four quarter turns, so -1 becomes 3.
    EXPECT_EQ(captured.Cells[0].TerrainRotation, 3);
    EXPECT_EQ(captured.Cells[0].SpecialSettings, SpecialTileSettings());
}

TEST(CustomMap, OnlyWhatEndsUpOnTheBoardMakesItPlayable) {
    // Each case makes one change to a playable map, and no message means it stays playable. Moving
    // the HQ to row 9 takes it off the board. Moving the tank to column 0 puts it on the HQ's
    // cell, where the later cell wins and the HQ is lost.
    const std::pair<void (*)(CustomMapDefinition&), const char*> cases[] = {
        {[](auto&) {}, ""},
        {[](auto& map) { map.Rows = 3; }, "Map size must be between 4 and 24."},
        {[](auto& map) { map.Cells[1].Terrain = TerrainType::Water; }, "Units cannot be placed on water."},
        {[](auto& map) { map.Cells[1].Boost = BoostType{-1}; }, "Map contains invalid cells."},
        {[](auto& map) { map.Cells[0].Row = 9; }, "Each player needs exactly one HQ."},
        {[](auto& map) { map.Cells[1].Column = 0; }, "Each player needs exactly one HQ."},
        {[](auto& map) { map.Cells[1].HasUnit = false; }, "Each player needs an HQ and at least one additional unit."},
    };
    for (const auto& [change, expected] : cases) {
        // A fresh map for each case keeps the changes from adding up.
        CustomMapDefinition map = PlayableMap();
        change(map);
        std::string message;
        EXPECT_EQ(map.ValidateForPlay(message), *expected == '\0');
        EXPECT_EQ(message, expected);
    }
}

TEST(MissionFormat, OldGoalTilesBecomeNumberedObjectives) {
    // Every goal starts with index 7, so a 7 in the result shows an index that was kept and any
    // other number one that was assigned.
    const auto goal = [](MissionObjectiveLogic logic, bool flagged = false) {
        return CustomMapCell{.Special = SpecialTileType::VictoryGoal,
                             .SpecialSettings = SpecialTileSettings{
                                 .ObjectiveLogic = logic, .IsMissionObjective = flagged, .ObjectiveIndex = 7}};
    };
    CustomMapDefinition map{.Cells = {goal(MissionObjectiveLogic::Hold), goal(MissionObjectiveLogic::Reach, true),
                                      goal(MissionObjectiveLogic::Reach), goal(MissionObjectiveLogic::Defend)}};
    MissionDefinition::NormalizeMissionObjectives(map);
    std::string codes;
    for (const CustomMapCell& cell : map.Cells)
        codes += ObjectiveCode(cell.SpecialSettings);
    // The flagged goal keeps its 7. The others are numbered from 1 for each letter, with Hold and
    // Defend sharing H: Hold becomes H1, the plain Reach G1 and Defend H2.
    EXPECT_EQ(codes, "H1G7G1H2");
}

TEST(MissionFormat, ATransferRoundTripsAndAnythingElseIsRefusedWithItsReason) {
    core::IdSource ids(1);
    const MissionDefinition mission = MissionDefinition::Create(1, 2, "Kühlkanal", PlayableMap(), ids);
    const std::string text = MissionTransfer::Export(mission, ids);
    std::string message;
    // White space around the text is ignored. Comparing the JSON covers all stored fields at once.
    EXPECT_EQ(core::ToJson(MissionTransfer::TryImport(" " + text + "\n", message, ids)), core::ToJson(mission));

    // Each changed text starts from the valid export, so the altered part alone explains the
    // refusal.
    const auto with = [&](const char* old, const char* replacement) {
        return core::ReplaceAll(text, old, replacement);
    };
    // The message depends on how far the import gets. Rows given as a string already fail while
    // reading, whereas 25 reads well and fails the range check. Row 4 lies just outside a map of 4
    // rows. The padded text shows that the length limit counts even spaces that would otherwise be
    // ignored.
    const std::pair<std::string, const char*> cases[] = {
        {" ", "No valid map data found."},
        {text + std::string(2'000'000, ' '), "No valid map data found."},
        {"{", "Map data could not be read."},
        {with("\"Rows\":4", "\"Rows\":\"4\""), "Map data could not be read."},
        {"null", "Unsupported map format."},
        {with("ZENTARIS", "Zentaris"), "Unsupported map format."},
        {with("\"Map\":", "\"Plan\":"), "Unsupported map format."},
        {with("\"Version\":2", "\"Version\":3"), "Map data is invalid or from a newer version."},
        {with("\"Version\":9", "\"Version\":10"), "Map data is invalid or from a newer version."},
        {with("\"Rows\":4", "\"Rows\":25"), "Map data is invalid or from a newer version."},
        {with("\"Cells\":[", "\"Cells\":[null,"), "Map contains invalid cells."},
        {with("\"Row\":3", "\"Row\":4"), "Map contains invalid cells."},
        {with("\"UnitType\":4", "\"UnitType\":7"), "Map contains invalid cells."},
    };
    for (const auto& [changed, expected] : cases) {
        EXPECT_FALSE(MissionTransfer::TryImport(changed, message, ids));
        // Only the first 60 characters are printed, as one of the cases is about two million long.
        EXPECT_EQ(message, expected) << changed.substr(0, 60);
    }
}

class Stores : public testing::Test {
protected:
    static constexpr std::string_view LibraryKey = "Zentaris.MissionLibrary.v1";

    // Writes the shipped missions first and then opens a storage over the fixture's shared
    // preferences. A second call with other missions thus acts like an update of the game that
    // keeps the player's data.
    MissionLibraryStorage LibraryShipping(MissionLibraryData shipped) {
        core::ReplaceFile(folder / "Data/BuiltInMissions.json", core::ToJson(shipped));
        return {preferences, resources, ids};
    }

    /// Runs `body(files, settle)` once with the storage writing at once and once through a writer; `settle` returns
    /// when the writer has written what it was handed, and what its callbacks handed over on their way too.
    template <typename Body>
    static void WithAndWithoutWriter(Body body) {
        core::FileWriter writer;
        const auto settle = [&] {
            writer.Finish();
            writer.Finish();
        };
        // The cast gives both list entries the same pointer type, without which the list would not
        // compile. Both runs use the same folder, so the second one meets the files the first left
        // behind.
        for (core::FileWriter* files : {static_cast<core::FileWriter*>(nullptr), &writer}) {
            SCOPED_TRACE(files ? "with a writer" : "without");
            body(files, settle);
        }
    }

    // Declared first, because the members below take their paths from it, and so destroyed last.
    support::TempFolder folder;
    core::Preferences preferences{folder / "preferences.json"};
    core::ResourceFolder resources{folder.Path()};
    core::IdSource ids{1};
};

TEST_F(Stores, AnOverrideCountsOnlyForItsRevision) {
    const MissionDefinition shipped{.Id = "second", .Mission = 2, .Name = "Shipped"};
    MissionDefinition edited{.Id = "second", .Mission = 2, .Name = "Edited"};
    auto library = LibraryShipping({.Missions = {shipped}});
    // The override is stored with the revision it was made for.
    library.SaveSystemOverride(edited, library.BuiltIn().CurrentRevision());
    library.Save(edited);
    // The mission was saved both as an override and as an own mission under one id, and must still
    // be listed once.
    EXPECT_EQ(library.LoadAll().size(), 1u);
    EXPECT_EQ(library.TryResolveStoryMission(1, 2)->Name, "Edited");
    // The same preferences with revision 2 shipped: the older override no longer applies.
    EXPECT_EQ(LibraryShipping({.Revision = 2, .Missions = {shipped}}).TryResolveStoryMission(1, 2)->Name, "Shipped");

    // Deleting removes the player's version only, so the shipped mission shows through again.
    library.Delete("second");
    EXPECT_EQ(library.TryResolveSystemMission("second")->Name, "Shipped");
    EXPECT_FALSE(library.TryResolveStoryMission(1, 3));
}

TEST_F(Stores, TheLibraryMigratesTheOldStandardMapAndDropsNullAndNewerEntries) {
    const MissionLibraryData stored{.Missions = {{.Id = "b", .Name = "beta"},
                                                 {.Version = 3, .Id = "new"},
                                                 {.Id = "a", .Name = "Alpha"},
                                                 {.Id = "old", .Name = "standard map"}}};
    // The null entry is put into the text by hand, since a list of missions cannot hold one.
    preferences.SetString(LibraryKey, core::ReplaceAll(core::ToJson(stored), "\"Missions\":[", "\"Missions\":[null,"));
    std::string order;
    for (const MissionDefinition& mission : LibraryShipping({}).LoadAll())
        order += mission.Id + " ";
    // The standard map gets its system id and comes first, a comes before b although stored after
    // it, and the null entry and the one of version 3 are gone.
    EXPECT_EQ(order, "system.standard-map a b ");
    // The migration is written back, not just applied to the loaded list.
    EXPECT_TRUE(core::Contains(preferences.GetString(LibraryKey), "system.standard-map"));
}

TEST_F(Stores, AnUnreadableLibraryIsKeptAsideBeforeTheNextSave) {
    // JSON that breaks off in the middle. The save below still succeeds, but must first move this
    // text aside so that it is not lost.
    preferences.SetString(LibraryKey, "{\"Missions\":[{");
    MissionDefinition mission;
    EXPECT_TRUE(LibraryShipping({}).Save(mission));
    // A mission saved without an id receives one of 32 characters.
    EXPECT_EQ(mission.Id.size(), 32u);
    EXPECT_EQ(preferences.GetString("Zentaris.MissionLibrary.v1.Unreadable"), "{\"Missions\":[{");
}

TEST_F(Stores, ASaveOfAnotherPlayerOrVersionOrABrokenOneIsLeftAlone) {
    const support::LogCapture log;
    const ActiveMatchStorage storage(folder.Path());
    ASSERT_TRUE(storage.Save("aä", {.Model = ZentarisModel().CaptureState()}));
    // The file name is the player id's UTF-8 bytes in hex: a is 61 and ä is C3 A4. Ids with
    // characters unfit for a file name therefore work too.
    EXPECT_EQ(storage.SavePath("aä").filename(), "61C3A4.json");
    EXPECT_TRUE(storage.TryLoad("aä"));

    const std::string text = core::ReadFile(storage.SavePath("aä"));
    // Player b's own valid save, made by swapping the id in the text; two of the refused variants
    // are built from it.
    const std::string own = core::ReplaceAll(text, "aä", "b");
    // In turn: a save that names another player, one of an older version, and one cut off after
    // 200 bytes. None may load, and none may be deleted.
    for (const std::string& foreign :
         {text, core::ReplaceAll(own, "{\"Version\":2", "{\"Version\":1"), own.substr(0, 200)}) {
        core::ReplaceFile(storage.SavePath("b"), foreign);
        EXPECT_FALSE(storage.TryLoad("b"));
        EXPECT_TRUE(core::FileExists(storage.SavePath("b")));
    }
    EXPECT_TRUE(log.Contains("Active match could not be loaded: "));
    // The storage's root is an existing file here, so no folder can be created beneath it and the
    // save has to fail.
    EXPECT_FALSE(ActiveMatchStorage(storage.SavePath("b")).Save("b", {}));
    EXPECT_TRUE(log.Contains("Active match could not be saved: "));
}

/// With and without a writer: a match left while its folder could not be written loads neither in the same run nor
/// after a restart, even once the folder works again; a new match of the player loads as ever.
TEST_F(Stores, AMatchLeftThatCouldNotBeRemovedNeverLoadsAgain) {
    const support::LogCapture log;
    WithAndWithoutWriter([&](core::FileWriter* files, const auto& done) {
        // The save must be on disk before the folder is blocked, and the removal must have failed
        // before the block ends with the lambda. Both calls of done are needed for that.
        const auto leaveBlocked = [&](const ActiveMatchStorage& storage) {
            ASSERT_TRUE(storage.Save("a", {.Model = ZentarisModel().CaptureState()}));
            done();
            support::BlockedFolder matches(storage.SavePath("a").parent_path());
            storage.Clear("a");
            done();
        };

        const ActiveMatchStorage running(folder.Path(), files);
        leaveBlocked(running);
        ASSERT_TRUE(core::FileExists(running.SavePath("a")));
        // This storage still remembers that the match was left, so the file on disk does not
        // count.
        EXPECT_FALSE(running.TryLoad("a")) << "not in the same run";
        done();
        EXPECT_FALSE(core::FileExists(running.SavePath("a"))) << "the load does the removal instead";

        // A temporary storage takes its memory with it, so only the note on disk can hold the
        // match back afterwards.
        leaveBlocked(ActiveMatchStorage(folder.Path(), files));
        EXPECT_TRUE(core::FileExists(folder / "left-matches.json"));
        const ActiveMatchStorage restarted(folder.Path(), files);
        EXPECT_FALSE(restarted.TryLoad("a")) << "nor after a restart";
        done();
        EXPECT_FALSE(core::FileExists(running.SavePath("a")));
        EXPECT_FALSE(core::FileExists(folder / "left-matches.json")) << "once the removal is done";

        leaveBlocked(ActiveMatchStorage(folder.Path(), files));
        // The save and the load use separate storages, so the new match has to be recognised from
        // the disk alone. With a writer, the queued save may also run after the storage that
        // queued it is gone.
        ASSERT_TRUE(ActiveMatchStorage(folder.Path(), files).Save("a", {.Model = ZentarisModel().CaptureState()}));
        done();
        EXPECT_TRUE(ActiveMatchStorage(folder.Path(), files).TryLoad("a")) << "a new match is kept";
    });
    EXPECT_TRUE(log.Contains("Active match could not be cleared: "));
}

TEST_F(Stores, TheNoteOfALeftMatchHoldsBackOnlyThatMatch) {
    const core::Path note = folder / "left-matches.json";
    // Each line builds a new object without a writer, so whatever is known later was read back
    // from the file.
    LeftMatches(note, nullptr).Remember("a", "the match left");
    // With no content given, the entry holds back any match of this player until it is forgotten.
    LeftMatches(note, nullptr).Remember("b", std::nullopt);
    EXPECT_TRUE(LeftMatches(note, nullptr).IsLeft("a", "the match left"));
    EXPECT_TRUE(LeftMatches(note, nullptr).IsLeft("b", "any match")) << "a file unread marks whatever it holds";
    EXPECT_FALSE(LeftMatches(note, nullptr).IsLeft("c", "the match left"));

    LeftMatches restarted(note, nullptr);
    // Asking about a different match has a side effect: it shows that the noted one has been
    // replaced and drops the note. The same question as before therefore gets the opposite answer
    // on the next line, and the order of the two matters.
    EXPECT_FALSE(restarted.IsLeft("a", "a newer match"));
    EXPECT_FALSE(restarted.IsLeft("a", "the match left")) << "a note of an older match is dropped";
    // The entry for a is already dropped, so b is the last one, and the file goes with it.
    restarted.Forget("b");
    EXPECT_FALSE(core::FileExists(note));
}

/// A new match whose save fails while the folder is still out of reach has not taken the left one's place: the file
/// still holds the match that was left, which must stay left, in the same run and after a restart.
TEST_F(Stores, ANewMatchThatCouldNotBeSavedLeavesTheMatchLeftBeforeLeft) {
    const support::LogCapture log;
    WithAndWithoutWriter([&](core::FileWriter* files, const auto& done) {
        const ActiveMatchStorage running(folder.Path(), files);
        // Both the removal and the save that follows run into the blocked folder, so the file
        // keeps the match that was left.
        const auto leaveAndFailToSaveANewOne = [&] {
            ASSERT_TRUE(running.Save("a", {.Model = ZentarisModel().CaptureState()}));
            done();
            support::BlockedFolder matches(running.SavePath("a").parent_path());
            running.Clear("a");
            done();
            // The result is not checked because it differs: a direct save reports the failure,
            // while one handed to a writer has merely been accepted.
            running.Save("a", {.Model = ZentarisModel().CaptureState()});
            done();
        };

        leaveAndFailToSaveANewOne();
        ASSERT_TRUE(core::FileExists(running.SavePath("a")));
        // The failed save must not have cleared the memory of the left match. The refused load
        // then does the owed removal, now that the folder can be written.
        EXPECT_FALSE(running.TryLoad("a")) << "not in the same run";
        done();
        EXPECT_FALSE(core::FileExists(running.SavePath("a")));

        leaveAndFailToSaveANewOne();
        ASSERT_TRUE(core::FileExists(running.SavePath("a")));
        // A new storage has only the note to go by, so the failed save must not have ended that
        // either.
        EXPECT_FALSE(ActiveMatchStorage(folder.Path(), files).TryLoad("a")) << "nor after a restart";
        done();
        EXPECT_FALSE(core::FileExists(running.SavePath("a")));
    });
}

TEST_F(Stores, ANewMatchFirstSavedAsTheGameQuitsEndsTheNoteOfTheLeftOne) {
    const support::LogCapture log;
    {
        // Declared first in this block and so destroyed last: leaving the block makes the writer
        // finish the queued save, and with it the removal of the note.
        core::FileWriter writer;
        const ActiveMatchStorage running(folder.Path(), &writer);
        ASSERT_TRUE(running.Save("a", {.Model = ZentarisModel().CaptureState()}));
        writer.Finish();
        support::BlockedFolder matches(running.SavePath("a").parent_path());
        running.Clear("a");
        // This save fails in the blocked folder, so the note has to stay for now.
        running.Save("a", {.Model = ZentarisModel().CaptureState()});
        writer.Finish();
        matches.Mend();
        ZentarisModel played;
        // A board of its own makes this match differ from the one that was left, as the note is
        // tied to the content of a match.
        played.NewCustomMap(4, 4);
        running.Save("a", {.Model = played.CaptureState()}); // on its way as the game quits
    }
    EXPECT_FALSE(core::FileExists(folder / "left-matches.json")) << "the note is removed before the writer ends";
    EXPECT_TRUE(ActiveMatchStorage(folder.Path()).TryLoad("a")) << "the new match is no match that was left";
}

TEST_F(Stores, ADamagedNoteOfLeftMatchesHoldsNoMatchBack) {
    const support::LogCapture log;
    const core::Path note = folder / "left-matches.json";
    // The last entry is not content but a marker: for it, a folder is put where the note should
    // be.
    const std::string_view damages[] = {"", "{\"Matches\":", "{\"Matches\":5}", "[\"a\"]", "a folder"};
    for (const std::string_view damage : damages) {
        SCOPED_TRACE(damage);
        const ActiveMatchStorage storage(folder.Path());
        // The match is saved before the damage is done, so that the load meets a good save beside
        // a bad note.
        ASSERT_TRUE(storage.Save("a", {.Model = ZentarisModel().CaptureState()}));
        // Clears what the round before left, which may be a file or a folder with something in it.
        std::filesystem::remove_all(note);
        if (damage == "a folder")
            std::filesystem::create_directories(note / "inside");
        else
            core::ReplaceFile(note, damage);
        // A note that cannot be read must not cost the player a good save, so the match loads as
        // if there were no note.
        EXPECT_TRUE(ActiveMatchStorage(folder.Path()).TryLoad("a"));
    }
    EXPECT_TRUE(log.Contains("Left matches could not be read: "));
}

TEST_F(Stores, ASaveOnItsWayIsWaitedForAndAClearAfterItWins) {
    core::FileWriter writer;
    const ActiveMatchStorage storage(folder.Path(), &writer);
    for (int round = 1; round <= 3; ++round) {
        ZentarisModel model;
        model.PassTurn();
        // The shot count carries the number of the round, which shows that the load returns this
        // save and not an earlier one.
        ASSERT_TRUE(storage.Save("a", {.Model = model.CaptureState(), .ShotsP1 = round}));
        // No Finish comes before this, so the load itself has to wait for the queued save.
        const auto saved = storage.TryLoad("a");
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->ShotsP1, round);
    }

    // A save handed over that cannot be written is logged once, and the match saved before stays whole.
    const support::LogCapture log;
    // A folder with the name of the temporary file stops the new save from being written, while
    // the finished file beside it is not touched.
    std::filesystem::create_directory(storage.SavePath("a").string() + ".tmp");
    // With a writer, true means only that the save was handed over; the failure appears in the log
    // later.
    EXPECT_TRUE(storage.Save("a", {.Model = ZentarisModel().CaptureState(), .ShotsP1 = 9}));
    const auto kept = storage.TryLoad("a");
    ASSERT_TRUE(kept);
    // The 3 comes from the last round above, not the 9 of the failed save.
    EXPECT_EQ(kept->ShotsP1, 3);
    writer.Finish();
    const std::string logged = log.Text();
    const auto first = logged.find("Active match could not be saved: " + storage.SavePath("a").string());
    ASSERT_NE(first, std::string::npos) << logged;
    // The search goes on just behind the first entry, so a second one for the same failure would
    // be found.
    EXPECT_EQ(logged.find("Active match could not be saved: ", first + 1), std::string::npos);
    EXPECT_EQ(logged.find("Saving failed"), std::string::npos) << "the writer does not say it again";
    std::filesystem::remove(storage.SavePath("a").string() + ".tmp");

    storage.Clear("a");
    // Even before the queued removal has run, the match must no longer load.
    EXPECT_FALSE(storage.TryLoad("a"));
    writer.Finish();
    EXPECT_FALSE(core::FileExists(storage.SavePath("a")));
}

TEST_F(Stores, MissionsOpenOneAfterTheOther) {
    StoryProgress progress(preferences);
    // The first mission stays locked until the intro has been confirmed.
    EXPECT_FALSE(progress.IsStoryMissionUnlocked(1, 1));
    progress.ConfirmStoryIntro();
    progress.RecordStoryMissionCompleted(1, 1);
    // Completing a mission opens the next one and no further.
    EXPECT_TRUE(progress.IsStoryMissionUnlocked(1, 2));
    EXPECT_FALSE(progress.IsStoryMissionUnlocked(1, 3));
    EXPECT_FALSE(progress.IsChapterUnlocked(2));

    // Mission 6 opens the next chapter even though missions 2 to 5 were never recorded. The
    // chapter's first mission remains locked until the admin switch opens it.
    progress.RecordStoryMissionCompleted(1, 6);
    EXPECT_TRUE(progress.IsChapterUnlocked(2));
    EXPECT_FALSE(progress.IsStoryMissionUnlocked(2, 1));
    progress.SetAdminMissionsUnlocked(true);
    EXPECT_TRUE(progress.IsStoryMissionUnlocked(2, 1));
}

TEST_F(Stores, EachChapterHasItsEnemyAndOnlyAnEnemyBecomesTheActiveOne) {
    std::vector<int> opponents;
    for (int chapter = 0; chapter <= 7; ++chapter)
        opponents.push_back(StoryEnemyCatalog::ChapterOpponent(chapter));
    // The list runs from chapter 0 to 7. The two ends lie outside the story and give -1; chapters
    // 1 to 6 give six different opponents from 0 to 5.
    EXPECT_EQ(opponents, std::vector<int>({-1, 1, 3, 2, 4, 5, 0, -1}));

    StoryEnemyCatalog enemies(preferences);
    EXPECT_EQ(enemies.ActiveEnemy(), StoryEnemyCatalog::None);
    enemies.MarkIntroduced(StoryEnemyCatalog::KaelDraven);
    // The numbers just outside 0 to 5 must be ignored, so the enemy introduced above stays the
    // active one.
    for (const int stranger : {6, -1})
        enemies.SetActiveEnemy(stranger);
    EXPECT_TRUE(enemies.IsIntroduced(StoryEnemyCatalog::KaelDraven) &&
                !enemies.IsIntroduced(StoryEnemyCatalog::NyxVar));
    // A second Preferences object reads the file again, so this checks what was stored and not
    // what is held in memory.
    EXPECT_EQ(core::Preferences(folder / "preferences.json").GetInt("Zentaris.StoryEnemyCommander"),
              StoryEnemyCatalog::KaelDraven);
}

} // namespace
} // namespace zentara::missions

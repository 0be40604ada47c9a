/*
 * Keeps campaign progress as separate flags in the preferences and derives from them what is open.
 * Nothing is cached here, so each question reads the flags anew. Chapters open one after another
 * once the intro is confirmed, missions likewise within chapter one, and the administrator's
 * switch overrides both.
 */
#include "missions/StoryProgress.h"

#include "core/Preferences.h"

#include <fmt/core.h>

namespace zentara::missions {
namespace {

constexpr int MissionsInChapterOne = 6;
constexpr std::string_view StoryIntroConfirmedPrefKey = "Zentaris.StoryIntroConfirmed";
constexpr std::string_view AdminMissionsUnlockedPrefKey = "Zentaris.AdminMissionsUnlocked";
constexpr std::string_view EpilogueSeenPrefKey = "Zentaris.StoryEpilogueSeen";

// These keys name saved progress: a changed format would no longer find flags that were stored
// under the old one.
std::string ChapterCompletedKey(int chapter) {
    return fmt::format("Zentaris.StoryChapter{}Completed", chapter);
}

std::string StoryMissionCompletedKey(int chapter, int mission) {
    return fmt::format("Zentaris.StoryMissionCompleted.{}.{}", chapter, mission);
}

bool IsChapter(int number) {
    return number >= 1 && number <= StoryProgress::ChapterCount;
}

void Store(core::Preferences& preferences, std::string_view key, bool value) {
    preferences.SetBool(key, value);
    preferences.Save();
}

} // namespace

bool StoryProgress::StoryIntroConfirmed() const {
    return preferences_.GetBool(StoryIntroConfirmedPrefKey);
}

void StoryProgress::ConfirmStoryIntro() {
    Store(preferences_, StoryIntroConfirmedPrefKey, true);
}

bool StoryProgress::AdminMissionsUnlocked() const {
    return preferences_.GetBool(AdminMissionsUnlockedPrefKey);
}

void StoryProgress::SetAdminMissionsUnlocked(bool unlocked) {
    Store(preferences_, AdminMissionsUnlockedPrefKey, unlocked);
}

bool StoryProgress::EpilogueSeen() const {
    return preferences_.GetBool(EpilogueSeenPrefKey);
}

void StoryProgress::MarkEpilogueSeen() {
    Store(preferences_, EpilogueSeenPrefKey, true);
}

bool StoryProgress::IsChapterCompleted(int chapter) const {
    // The range is tested first, so no key is read for a number outside 1 to ChapterCount.
    return IsChapter(chapter) && preferences_.GetBool(ChapterCompletedKey(chapter));
}

bool StoryProgress::IsChapterUnlocked(int chapter) const {
    if (AdminMissionsUnlocked())
        return true;
    if (!IsChapter(chapter))
        return false;
    // Recurses down to chapter 1. Chapter 3 is open only if chapters 1 and 2 are completed and the
    // intro is confirmed.
    return chapter == 1 ? StoryIntroConfirmed() : IsChapterUnlocked(chapter - 1) && IsChapterCompleted(chapter - 1);
}

bool StoryProgress::IsStoryMissionCompleted(int chapter, int mission) const {
    // The first mission also counts as completed when only the flag of chapter one is set.
    return preferences_.GetBool(StoryMissionCompletedKey(chapter, mission)) ||
           (chapter == 1 && mission == 1 && IsChapterCompleted(1));
}

bool StoryProgress::IsStoryMissionUnlocked(int chapter, int mission) const {
    if (AdminMissionsUnlocked())
        return true;
    if (chapter != 1 || mission < 1 || !StoryIntroConfirmed())
        return false;
    // Only the mission just before counts: mission 4 asks for mission 3 and not for 1 or 2.
    return mission == 1 || IsStoryMissionCompleted(1, mission - 1);
}

void StoryProgress::RecordStoryMissionCompleted(int chapter, int mission) {
    if (chapter < 1 || mission < 1)
        return;
    // Mission 6 completes the chapter and mission 5 does not. The flag is only set here; the Store
    // below saves it together with the mission's own.
    if (chapter == 1 && mission >= MissionsInChapterOne)
        preferences_.SetBool(ChapterCompletedKey(1), true);
    Store(preferences_, StoryMissionCompletedKey(chapter, mission), true);
}

} // namespace zentara::missions

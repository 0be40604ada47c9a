/*
 * Maps chapters to their enemy commanders and keeps the active enemy and the introduced ones in
 * the preferences. Meeting an enemy goes through MarkIntroduced, which also makes that enemy
 * active.
 */
#include "missions/StoryEnemyCatalog.h"

#include "core/Preferences.h"
#include "missions/CharacterProfile.h"

#include <array>

namespace zentara::missions {
namespace {

constexpr std::string_view ActiveEnemyPrefKey = "Zentaris.StoryEnemyCommander";

std::string IntroducedKey(int index) {
    return "Zentaris.StoryEnemyIntroduced." + std::to_string(index);
}

} // namespace

int StoryEnemyCatalog::ChapterOpponent(int chapter) {
    constexpr std::array Opponents{KaelDraven, NyxVar, VarekThorne, SeleneKrynn, MaraVex, CassianVeyr};
    // Chapter 1 reads element 0, KaelDraven; chapter 6 reads element 5, CassianVeyr; 0 and 7 give
    // None.
    return chapter >= 1 && chapter <= std::ssize(Opponents) ? Opponents[static_cast<std::size_t>(chapter - 1)] : None;
}

int StoryEnemyCatalog::ActiveEnemy() const {
    return preferences_.GetInt(ActiveEnemyPrefKey, None);
}

void StoryEnemyCatalog::SetActiveEnemy(int index) {
    if (!IsBuiltInCharacter(index))
        return;
    preferences_.SetInt(ActiveEnemyPrefKey, index);
    preferences_.Save();
}

bool StoryEnemyCatalog::IsIntroduced(int index) const {
    return preferences_.GetBool(IntroducedKey(index));
}

void StoryEnemyCatalog::MarkIntroduced(int index) {
    preferences_.SetBool(IntroducedKey(index), true);
    // Comes after the flag is set, because the save inside SetActiveEnemy then writes both values.
    SetActiveEnemy(index);
}

} // namespace zentara::missions

#pragma once

namespace zentara::core {
class Preferences;
}

namespace zentara::missions {

/// Which Didurizi commander opposes the player in which chapter, and whom the player has met.
class StoryEnemyCatalog {
public:
    static constexpr int None = -1;
    static constexpr int CassianVeyr = 0;
    static constexpr int KaelDraven = 1;
    static constexpr int VarekThorne = 2;
    static constexpr int NyxVar = 3;
    static constexpr int SeleneKrynn = 4;
    static constexpr int MaraVex = 5;

    explicit StoryEnemyCatalog(core::Preferences& preferences) : preferences_(preferences) {}

    /// None for a number that is no chapter.
    static int ChapterOpponent(int chapter);

    int ActiveEnemy() const;
    /// An index that is no enemy's changes nothing.
    void SetActiveEnemy(int index);

    bool IsIntroduced(int index) const;
    /// The player has read the dossier; this enemy also becomes the active one.
    void MarkIntroduced(int index);

private:
    core::Preferences& preferences_;
};

} // namespace zentara::missions

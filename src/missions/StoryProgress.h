#pragma once

namespace zentara::core {
class Preferences;
}

namespace zentara::missions {

/// How far the player has come in the campaign, and what that opens. Chapters and missions count from 1.
/// Every change is saved at once.
class StoryProgress {
public:
    static constexpr int ChapterCount = 6;

    explicit StoryProgress(core::Preferences& preferences) : preferences_(preferences) {}

    bool StoryIntroConfirmed() const;
    void ConfirmStoryIntro();

    /// The administrator's switch that opens every chapter and mission.
    bool AdminMissionsUnlocked() const;
    void SetAdminMissionsUnlocked(bool unlocked);

    bool EpilogueSeen() const;
    void MarkEpilogueSeen();

    bool IsChapterCompleted(int chapter) const;
    bool IsChapterUnlocked(int chapter) const;
    bool IsStoryMissionCompleted(int chapter, int mission) const;
    bool IsStoryMissionUnlocked(int chapter, int mission) const;
    void RecordStoryMissionCompleted(int chapter, int mission);

private:
    core::Preferences& preferences_;
};

} // namespace zentara::missions

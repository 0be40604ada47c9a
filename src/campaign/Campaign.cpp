/*
 * Steers the story popups and starts missions from them. The prologue leads to the roster, and a
 * mission leads through the enemy's dossier, if that enemy is still new, to the briefing and then
 * into the match. Prologue, epilogue, dossiers and briefings share one document popup, so opening
 * one replaces another, and the callbacks in each document carry the flow onward. TopPopup decides
 * which popup gets input, Escape and drawing.
 */
#include "campaign/Campaign.h"

#include "assets/Assets.h"
#include "campaign/ObjectiveTexts.h"
#include "core/Text.h"
#include "match/MatchStarter.h"
#include "match/MatchState.h"
#include "missions/MissionLibrary.h"
#include "ui/Gui.h"

namespace zentara::campaign {
namespace {

using missions::MissionDefinition;

/// The later chapters are announced in the menu, but have no missions.
constexpr int PlayableChapter = 1;
constexpr int ScriptedMission = 1;

// The language is picked before the test for blank text, so a mission whose story is missing only
// in the current language shows the chapter's story instead. Names are filled in last, which
// covers both sources.
std::string BriefingText(const MissionDefinition& mission, const Cast& cast) {
    std::string text = T(mission.StoryGerman, mission.StoryEnglish);
    if (core::IsBlank(text))
        text = T(mission.ChapterStoryGerman, mission.ChapterStoryEnglish);
    return cast.ResolveCreatorStoryReferences(
        core::ReplaceAll(text, missions::CommanderToken, cast.SelectedStoryCommanderName()));
}

} // namespace

// prologue_ and missionList_ are built from texts_ and progress_, so those must stay declared
// before them. The callbacks capture this, so the object has to stay where it was built.
Campaign::Campaign(match::MatchState& state, match::MatchStarter& starter, missions::MissionLibraryStorage& library,
                   const Cast& cast, core::Preferences& preferences, const core::ResourceFolder& resources,
                   const assets::Assets& assets)
    : state_(state), starter_(starter), library_(library), cast_(cast), texts_(resources),
      prologue_(preferences, texts_), progress_(preferences), enemies_(preferences),
      missionList_(progress_, [this](int chapter, int number) { return TryOpenMission(chapter, number); }),
      roster_(cast, assets.pictures, [this](bool enemy, int index) { document_.Open(ProfileDocument(enemy, index)); }),
      panel_(state, assets.terrain) {}

// Only confirming records the intro and opens the roster; closing the prologue does neither.
void Campaign::OpenStoryPopup() {
    const auto confirm = [this] {
        progress_.ConfirmStoryIntro();
        roster_.Open();
    };
    document_.Open({.title = T("DIE GESCHICHTE", "THE STORY"),
                    .text = prologue_.Text(Localization::Current()),
                    .closeLabel = T("SCHLIESSEN", "CLOSE"),
                    .confirmLabel = T("BESTÄTIGEN", "CONFIRM"),
                    .onConfirm = confirm});
}

void Campaign::OpenEpilogueIfDue() {
    if (!progress_.IsChapterCompleted(missions::StoryProgress::ChapterCount) || progress_.EpilogueSeen())
        return;
    // The epilogue counts as seen when it is closed, by button or Escape, and not when it opens.
    // Until then it stays due.
    document_.Open({.title = T("EPILOG", "EPILOGUE"),
                    .text = texts_.Epilogue(Localization::Current()),
                    .look = EpilogueLook,
                    .veil = DarkVeil,
                    .buttons = DocumentButtons::Chamfered,
                    .closeLabel = T("KAMPAGNE BEENDEN", "FINISH CAMPAIGN"),
                    .onClose = [this] { progress_.MarkEpilogueSeen(); }});
}

void Campaign::Close() {
    document_.Close();
    missionList_.Close();
    roster_.Close();
}

// Returns false when there is no such mission to open. True means that a dossier or briefing is
// showing, not that the match has begun. The chapter is checked first, so the library is asked
// only for the playable one.
bool Campaign::TryOpenMission(int chapter, int number) {
    const auto mission = chapter == PlayableChapter ? library_.TryResolveStoryMission(chapter, number) : std::nullopt;
    if (!mission)
        return false;
    const int enemy = missions::StoryEnemyCatalog::ChapterOpponent(chapter);
    if (enemies_.IsIntroduced(enemy)) {
        enemies_.SetActiveEnemy(enemy);
        OpenBriefing(*mission);
    } else {
        OpenEnemyIntroduction(enemy, *mission);
    }
    return true;
}

void Campaign::OpenEnemyIntroduction(int enemy, const MissionDefinition& mission) {
    Document dossier = ProfileDocument(true, enemy);
    dossier.confirmLabel = T("WEITER", "CONTINUE");
    // The mission is captured by value, because the caller's copy is gone by the time the player
    // presses the button. Going back instead leaves the enemy unintroduced, so the dossier comes
    // again next time.
    dossier.onConfirm = [this, enemy, mission] {
        enemies_.MarkIntroduced(enemy);
        OpenBriefing(mission);
    };
    document_.Open(std::move(dossier));
}

void Campaign::OpenBriefing(const MissionDefinition& mission) {
    // The chapter number is fixed in the title, which holds as long as TryOpenMission lets only
    // chapter 1 through.
    document_.Open({.title = T("KAPITEL 1 · MISSION {0}", "CHAPTER 1 · MISSION {0}", mission.Mission),
                    .text = BriefingText(mission, cast_),
                    .closeLabel = T("SCHLIESSEN", "CLOSE"),
                    .confirmLabel = T("EINSATZ STARTEN", "START MISSION"),
                    .onConfirm = [this, mission] { StartMission(mission); }});
}

void Campaign::StartMission(const MissionDefinition& mission) {
    // Mission 1 has a start of its own; the others are started from their definition, against the
    // computer.
    if (mission.Mission == ScriptedMission)
        return starter_.StartChapterOneMission();
    state_.options.versusComputer = true;
    starter_.StartStoryMission(mission);
}

// Has no confirm label, so it shows a single button. OpenEnemyIntroduction adds the second one,
// and OpenOfficerProfile renames the first.
Document Campaign::ProfileDocument(bool enemy, int index) const {
    return {.title = enemy ? T("GEGNER-DOSSIER", "ENEMY DOSSIER") : T("KOMMANDANTENPROFIL", "COMMANDER PROFILE"),
            .text = cast_.CharacterProfile(enemy, index, Localization::Current()),
            .look = enemy ? DiduriziLook : AllianceLook,
            .veil = enemy ? DarkVeil : MediumVeil,
            .portrait = PortraitOf(enemy, index),
            .buttons = DocumentButtons::Chamfered,
            .closeLabel = T("ZURÜCK", "BACK")};
}

platform::Sprite Campaign::PortraitOf(bool enemy, int index) const {
    const Cast::Character* character = cast_.CharacterAt(enemy, index);
    return character ? cast_.CharacterPortrait(*character) : platform::Sprite();
}

// The order is from top to bottom. A profile opened from the roster takes input and Escape first,
// and the roster gets them back once the profile is closed. Null when nothing is open.
ui::Popup* Campaign::TopPopup() {
    for (ui::Popup* popup : std::initializer_list<ui::Popup*>{&document_, &missionList_, &roster_}) {
        if (popup->IsOpen())
            return popup;
    }
    return nullptr;
}

void Campaign::UpdateInput(ui::Input& input) {
    if (ui::Popup* popup = TopPopup())
        popup->UpdateInput(input);
}

void Campaign::OnEscape() {
    if (ui::Popup* popup = TopPopup())
        popup->OnEscape();
}

void Campaign::Draw(ui::Gui& gui) {
    if (roster_.IsOpen() && document_.IsOpen()) {
        // The roster stays visible under a profile but disabled. The guard ends with this block,
        // so the document on top is drawn enabled.
        const auto beneath = gui.EnabledIf(false);
        roster_.Draw(gui);
    }
    if (ui::Popup* popup = TopPopup())
        popup->Draw(gui);
}

void Campaign::DrawMissionPanel(ui::Gui& gui, const board::InfoCards& cards, board::StatusBox& statusBox) {
    panel_.Draw(gui, cards, statusBox);
}

std::optional<board::StoryGoal> Campaign::TryGetActiveStoryGoal(rules::GridPos cell) const {
    return state_.activeStoryMission ? TryGetStoryGoal(state_.model, *state_.activeStoryMission, cell) : std::nullopt;
}

void Campaign::OpenOfficerProfile(bool enemy, int index) {
    Document profile = ProfileDocument(enemy, index);
    profile.closeLabel = T("SCHLIESSEN", "CLOSE");
    document_.Open(std::move(profile));
}

void Campaign::DrawVictoryEnemyPortrait(ui::Gui& gui, Rect bounds, int enemy) {
    // The picture is inset by 3 to stay clear of the border, which is 2 wide.
    gui.DrawPixelFrame(bounds, DiduriziLook.portraitFill, DiduriziLook.portraitBorder, 2);
    assets::DrawSpriteFitted(gui, bounds.Inset(3), PortraitOf(true, enemy));
}

} // namespace zentara::campaign

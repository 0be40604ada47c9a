/*
 * Paints the side panel from the match state on every Draw and keeps nothing between calls. The
 * round bar comes first; then a chosen cell gets its card with the guidance below it, while
 * without one the objectives appear, with the mission status in the room they leave. IsScripted
 * makes the other main choice: the scripted mission takes its texts from state_.chapterOneMission,
 * any other from state_.activeStoryMission, which must then hold a value.
 */
#include "campaign/MissionPanel.h"

#include "assets/TerrainArt.h"
#include "assets/TileSignals.h"
#include "board/InfoCards.h"
#include "board/StatusBox.h"
#include "campaign/ObjectiveTexts.h"
#include "core/Localization.h"
#include "core/Text.h"
#include "match/MatchState.h"
#include "ui/Gui.h"

namespace zentara::campaign {
namespace {

using board::MissionCard;

constexpr Rect RoundBarRect{620, 68, 642, 42};
constexpr Rect RoundRect{632, 70, 210, 38};
constexpr Rect MissionNameRect{850, 76, 400, 28};

constexpr Rect CardRect{620, MissionCard.top, 642, 238};
constexpr Rect UlvaneSubtitleRect{778, MissionCard.top + 62, 454, 40};
constexpr Rect GuidanceRect{620, 364, 642, 286};

constexpr Rect ObjectivesFrameRect{620, 118, 642, 532};
constexpr Rect ObjectivesTitleRect{638, 132, 602, 36};
constexpr Rect ScriptedObjectivesRect{638, 180, 602, 112};
constexpr Rect ReinforcementsRect{638, 304, 602, 48};
// Ends at 362 + 274 = 636, the same lower edge that DrawStoryMissionObjectives keeps for its
// status box.
constexpr Rect ScriptedStatusRect{632, 362, 618, 274};
constexpr Rect LargestObjectivesRect{638, 176, 602, 218};
constexpr float LeastObjectivesHeight = 60;

constexpr Color UlvaneCyan = Rgb(37, 221, 255);

void DrawFrame(ui::Gui& gui, Rect rect) {
    gui.DrawChamferedFrame(rect, Rgb(3, 20, 32), Rgb(23, 64, 86), 3, 10);
}

std::string_view Tick(bool done) {
    return done ? "✓" : "–";
}

// Returns one of its arguments by reference. Callers that pass temporaries must copy the result
// within the same statement, as those here do by storing it in a std::string.
const std::string& OrElse(const std::string& text, const std::string& otherwise) {
    return core::IsBlank(text) ? otherwise : text;
}

/// The objectives on the board; for a mission without any, what its author wrote.
std::string ObjectiveList(const match::MatchState& state) {
    const missions::MissionDefinition& mission = *state.activeStoryMission;
    // The author's objectives come before the briefing, which serves only when they are blank in
    // the current language.
    const std::string written = OrElse(T(mission.ObjectivesGerman, mission.ObjectivesEnglish),
                                       T(mission.BriefingGerman, mission.BriefingEnglish));
    const std::string list = OrElse(BuildFieldMissionObjectiveText(state), written);
    // The separator with its space goes first, or the space would be left at the start of the next
    // line: "A; B;C" becomes three lines, none of them indented.
    return core::ReplaceAll(core::ReplaceAll(list, "; ", "\n"), ";", "\n");
}

} // namespace

void MissionPanel::Draw(ui::Gui& gui, const board::InfoCards& cards, board::StatusBox& statusBox) const {
    DrawRoundBar(gui);
    // A chosen cell replaces the objectives entirely, so the guidance box below the card has to
    // carry the mission status too.
    if (const auto cell = state_.TryGetBoardDetail()) {
        DrawCard(gui, cards, *cell);
        const std::string heading = T("AKTUELLER HINWEIS · MISSIONSLAGE", "CURRENT GUIDANCE · MISSION STATUS");
        statusBox.DrawBoardStatusPanel(gui, GuidanceRect, heading, Guidance(), ui::Cyan, true);
        return;
    }
    DrawFrame(gui, ObjectivesFrameRect);
    gui.Label(ObjectivesTitleRect, T("MISSIONSZIELE", "MISSION OBJECTIVES"), ui::BoardUnitNameStyle);
    // The objectives are drawn first because their height can decide where the status box begins.
    const Rect rest = IsScripted() ? DrawChapterOneObjectives(gui) : DrawStoryMissionObjectives(gui);
    statusBox.DrawBoardStatusPanel(gui, rest, T("MISSIONSLAGE", "MISSION STATUS"), MissionStatus(), ui::Cyan, true);
}

bool MissionPanel::IsScripted() const {
    return state_.chapterOneMission.Active();
}

std::string MissionPanel::MissionStatus() const {
    if (IsScripted())
        return state_.chapterOneMission.Status();
    return T(state_.activeStoryMission->StatusGerman, state_.activeStoryMission->StatusEnglish);
}

// Puts the latest status message above the standing mission status. A blank message, or one that
// equals the standing status, is dropped so that the same text doesn't appear twice.
std::string MissionPanel::Guidance() const {
    const std::string standing = MissionStatus();
    const std::string status = state_.status.Text();
    const bool hasNews = !core::IsBlank(status) && status != standing;
    return hasNews ? status + "\n\n" + standing : standing;
}

void MissionPanel::DrawRoundBar(ui::Gui& gui) const {
    gui.DrawChamferedFrame(RoundBarRect, Rgb(6, 25, 39), Rgb(29, 66, 87), 3, 8);
    // The round is padded to two digits, so round 3 reads "ROUND 03".
    const std::string round = fmt::format("{0} {1:02}", T("RUNDE", "ROUND"), state_.model.Round());
    if (IsScripted()) {
        const missions::ChapterOneMissionSnapshot& mission = state_.chapterOneMission.State();
        const std::string outlook = mission.UlvaneDiscovered
                                        ? T(" · ABZUG IN {0}", " · WITHDRAWAL IN {0}", mission.WithdrawalTurns)
                                        : T(" · ULVANE-SIGNAL UNBEKANNT", " · ULVANE SIGNAL UNKNOWN");
        // The scripted mission shows no name, so round and outlook share one label over the whole
        // bar; the countdown appears only once the complex is discovered.
        gui.Label(RoundBarRect, round + outlook, ui::BoardRoundStyle);
        return;
    }
    const missions::MissionDefinition& mission = *state_.activeStoryMission;
    // A title that is blank in the current language falls back to the mission's plain name.
    const std::string name = OrElse(T(mission.TitleGerman, mission.TitleEnglish), mission.Name);
    gui.Label(RoundRect, round, ui::BoardRoundStyle);
    gui.Label(MissionNameRect, fmt::format("MISSION {0} · {1}", mission.Mission, core::ToUpper(name)),
              ui::ControlHintStyle);
}

void MissionPanel::DrawCard(ui::Gui& gui, const board::InfoCards& cards, rules::GridPos cell) const {
    DrawFrame(gui, CardRect);
    // The map's Ulvane tile has a meaning only in the scripted mission; elsewhere the same cell
    // gets the ordinary card.
    if (IsScripted() && missions::ChapterOneMap::IsUlvaneTile(cell))
        DrawUlvaneInfoCard(gui);
    else
        cards.DrawInfoCard(gui, cell);
}

// Builds the card by hand on the shared MissionCard layout. UlvaneDiscovered switches both the
// state line and the description, so the two have to change together.
void MissionPanel::DrawUlvaneInfoCard(ui::Gui& gui) const {
    constexpr Bilingual Active{
        "DER ULVANE-KOMPLEX IST AKTIV. DAS DIDURIZI ZIEHT SICH NACH ABLAUF DES COUNTDOWNS MIT DEN ULVANE-DATEN ZURÜCK.",
        "THE ULVANE COMPLEX IS ACTIVE. THE DIDURIZI WITHDRAWS WITH THE ULVANE DATA WHEN THE COUNTDOWN EXPIRES."};
    constexpr Bilingual Dormant{
        "ERREICHT EINE DIDURIZI-EINHEIT X, WIRD DER ULVANE-KOMPLEX ENTDECKT UND DER FINALE RÜCKZUGS-COUNTDOWN BEGINNT.",
        "WHEN A DIDURIZI UNIT REACHES X, THE ULVANE COMPLEX IS DISCOVERED AND THE FINAL WITHDRAWAL COUNTDOWN BEGINS."};
    const missions::ChapterOneMissionSnapshot& mission = state_.chapterOneMission.State();

    board::DrawCardPictureFrame(gui, MissionCard, UlvaneCyan);
    // The fill goes down before the texture and the signal, since a later draw would cover them.
    gui.DrawSolidRect(MissionCard.Picture(), Rgb(6, 32, 44));
    gui.DrawTexture(MissionCard.Picture(), terrain_.StoryTexture(assets::StoryTile::Ulvane));
    assets::DrawUlvaneSignal(gui, MissionCard.Picture());

    gui.Label(MissionCard.Title(), T("ULVANE-KOMPLEX X", "ULVANE COMPLEX X"),
              ui::BoardUnitNameStyle.WithColor(UlvaneCyan));
    gui.Label(UlvaneSubtitleRect, T("Uralter Zugang zum Ulvane-Netz", "Ancient Ulvane Network access"));
    const std::string stateLine =
        mission.UlvaneDiscovered
            ? T("ENTDECKT · RÜCKZUG IN {0}", "DISCOVERED · WITHDRAWAL IN {0}", mission.WithdrawalTurns)
            : T("VERBORGENES MISSIONSZIEL", "HIDDEN MISSION OBJECTIVE");
    gui.Label(MissionCard.InfoLine(), stateLine, ui::ControlHintStyle);
    board::DrawCardDescription(gui, MissionCard.DescriptionBox(false),
                               (mission.UlvaneDiscovered ? Active : Dormant).Text());
}

// Uses fixed boxes, unlike the other missions: the list is not measured, so its text has to fit
// the 112 units of ScriptedObjectivesRect.
Rect MissionPanel::DrawChapterOneObjectives(ui::Gui& gui) const {
    const missions::ChapterOneMissionSnapshot& mission = state_.chapterOneMission.State();
    gui.Label(ScriptedObjectivesRect, BuildFieldMissionObjectiveText(state_), ui::StoryObjectiveStyle);
    // Each tick tells whether that reinforcement source has been secured, not whether its units
    // have arrived.
    gui.Label(ReinforcementsRect,
              T("VERSTÄRKUNG: P1 Infanterie {0} · P2 Artillerie {1} · P3 Panzer {2}",
                "REINFORCEMENTS: P1 Infantry {0} · P2 Artillery {1} · P3 Tank {2}", Tick(mission.SupplySecured),
                Tick(mission.ArtillerySecured), Tick(mission.RefinerySecured)),
              ui::ControlHintStyle);
    return ScriptedStatusRect;
}

// Fits the box to the measured text, so that a short list leaves more room for the status.
Rect MissionPanel::DrawStoryMissionObjectives(ui::Gui& gui) const {
    const std::string list = ObjectiveList(state_);
    Rect box = LargestObjectivesRect;
    // The upper limit is read before the assignment, while box.height is still the largest, 218. A
    // text 40 high gets 60, one of 150 keeps 150, and one of 300 gets 218.
    box.height =
        core::Clamp(gui.TextHeight(list, ui::StoryObjectiveStyle, box.width), LeastObjectivesHeight, box.height);
    gui.Label(box, list, ui::StoryObjectiveStyle);
    // Starts 14 below the list, which begins at 176, and always ends at 636: a list 60 high leaves
    // y 250 and height 386, one of 218 leaves y 408 and height 228.
    return {632, 190 + box.height, 618, 446 - box.height};
}

} // namespace zentara::campaign

/*
 * Lets the player edit the shared draft and sends it as a new alliance or, for a leader, as an
 * update. Each UpdateInput and each Draw first brings the two text fields in line with the draft,
 * position and busy state; then choices go straight into the draft. Validation comes from the
 * state's panel error, which decides both the status text and whether sending is possible. Every
 * rectangle goes through Placed, so drawing and hit-testing agree when the column moves up for a
 * leader.
 */
#include "rankings/AllianceForm.h"

#include "assets/Pictures.h"
#include "core/Text.h"
#include "protocol/AllianceRules.h"
#include "rankings/AllianceLayout.h"
#include "rankings/AllianceTexts.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::rankings {

using protocol::AllianceFaction;
using Recruitment = protocol::AllianceRecruitmentStatus;

namespace {

// The order here sets only the order of drawing and testing. A button's place comes from its enum
// value through ButtonOf.
constexpr AllianceFaction Factions[] = {AllianceFaction::VudeduConfederation, AllianceFaction::DiduriziVeyra};
constexpr Recruitment Recruitments[] = {Recruitment::Open, Recruitment::Application, Recruitment::Closed};
constexpr ui::Style CaptionStyle = ui::RankingHeaderStyle.WithSize(12);
constexpr Color ReadyColor = Rgb(100, 225, 150);

// Uses the enum's number as the position, so renumbering the factions would move their buttons.
constexpr Rect ButtonOf(AllianceFaction faction) {
    return AllianceFactionChoiceRect(static_cast<int>(faction));
}

constexpr Rect ButtonOf(Recruitment recruitment) {
    return AllianceRecruitmentRect(static_cast<int>(recruitment));
}

} // namespace

// The callbacks capture this form, and the focus group holds pointers to its fields. A copied or
// moved form would still refer to the old one, so it has to stay where it was built.
AllianceForm::AllianceForm(AllianceState& state, const assets::Pictures& pictures)
    : state_(state), draft_(state.Draft()), pictures_(pictures),
      name_(AllianceNameRect, ui::RankingInputStyle,
            {.limit = protocol::MaxAllianceNameLength, .onChange = [this] { draft_.name = name_.Text(); }}),
      tag_(AllianceTagRect, ui::RankingInputStyle,
           {.limit = protocol::MaxAllianceTagLength, .filter = SanitizeAllianceTag, .onChange = [this] {
                draft_.tag = tag_.Text();
            }}) {}

// The order matters: fields are placed before they receive input, and CanSend is asked after the
// choices have been applied, so it judges the draft as it stands after this press.
void AllianceForm::UpdateInput(const ui::Input& input) {
    FollowDraft();
    fields_.Update(input);
    if (!state_.IsBusy())
        PressChoices(input);
    if (!input.Pressed(Placed(AllianceCreateRect)) || !CanSend())
        return;
    // The role is read at the moment of sending, the same test that picks the button's label in
    // DrawStatusAndSend.
    if (state_.IsPlayerAllianceLeader())
        state_.UpdateAlliance();
    else
        state_.CreateAlliance();
}

// The draft can also change outside these fields, for example through TakeFrom or Clear, and the
// column shifts when the player becomes or stops being leader. Both are picked up here instead of
// through notifications.
void AllianceForm::FollowDraft() {
    name_.Follow(draft_.name);
    name_.SetRect(Placed(AllianceNameRect));
    name_.SetEnabled(!state_.IsBusy());
    tag_.Follow(draft_.tag);
    tag_.SetRect(Placed(AllianceTagRect));
    tag_.SetEnabled(!state_.IsBusy());
}

void AllianceForm::PressChoices(const ui::Input& input) {
    // Takes unshifted layout rectangles and places them itself; passing one that is already placed
    // would shift it twice.
    const auto pressed = [&](Rect rect) { return input.Pressed(Placed(rect)); };
    for (const AllianceFaction faction : Factions) {
        if (pressed(ButtonOf(faction)))
            draft_.faction = faction;
    }
    for (int emblem = 0; emblem < protocol::AllianceEmblemCount; ++emblem) {
        if (pressed(AllianceEmblemRect(emblem)))
            draft_.emblem = emblem;
    }
    for (const Recruitment recruitment : Recruitments) {
        if (pressed(ButtonOf(recruitment)))
            draft_.recruitment = recruitment;
    }
    // The limit buttons react only while bots are allowed, matching the disabled look that
    // DrawBots gives them.
    if (pressed(AllianceAllowBotsRect))
        draft_.ToggleBots();
    else if (draft_.allowBots && pressed(AllianceBotLimitMinusRect))
        draft_.ChangeMaxBots(-1);
    else if (draft_.allowBots && pressed(AllianceBotLimitPlusRect))
        draft_.ChangeMaxBots(1);
}

// Used for the press and for the button's look, so the two cannot disagree. An incomplete or
// unchanged draft blocks sending through the panel error.
bool AllianceForm::CanSend() const {
    return !state_.IsLoading() && !state_.IsFounding() && !state_.IsBusy() && state_.AlliancePanelError().empty();
}

// The first match wins: running work hides errors, and the state's error comes before what is
// wrong with the draft. Founding is asked before busy so that its more specific text is not lost
// should both hold.
std::string AllianceForm::StatusText(const std::string& draftError) const {
    if (state_.IsFounding())
        return T("Allianz wird gegründet …", "Founding alliance …");
    if (state_.IsBusy())
        return T("Allianz wird aktualisiert …", "Updating alliance …");
    if (state_.IsLoading())
        return T("Allianzen werden geladen …", "Loading alliances …");
    if (!state_.Error().empty())
        return state_.Error();
    if (!draftError.empty())
        return draftError;
    return state_.IsPlayerAllianceLeader() ? T("Änderungen bitte speichern", "Please save your changes")
                                           : T("Bereit zur Gründung", "Ready to found");
}

void AllianceForm::Draw(ui::Gui& gui) {
    FollowDraft();
    {
        // The block ends this guard before the status and the send button are drawn; the latter is
        // switched by CanSend alone.
        const auto editable = gui.EnabledIf(!state_.IsBusy());
        DrawCaption(gui, 280, T("Allianzname", "Alliance name"));
        name_.Draw(gui);
        DrawCaption(gui, 331, T("Allianz-Tag (2–5)", "Alliance tag (2–5)"));
        tag_.Draw(gui);
        DrawFactions(gui);
        DrawEmblems(gui);
        DrawRecruitment(gui);
        DrawBots(gui);
    }
    DrawStatusAndSend(gui);
}

void AllianceForm::DrawCaption(ui::Gui& gui, float top, std::string_view text) const {
    gui.Label(Placed({940, top, 220, 18}), text, CaptionStyle);
}

void AllianceForm::DrawFactions(ui::Gui& gui) const {
    DrawCaption(gui, 381, T("Fraktion wählen", "Choose faction"));
    // As long as no faction is chosen, the optional equals neither entry and no button is
    // highlighted.
    for (const AllianceFaction faction : Factions)
        gui.Button(Placed(ButtonOf(faction)), core::ToUpper(protocol::FactionKey(faction)),
                   OptionStyle(draft_.faction == faction).WithSize(16));
}

void AllianceForm::DrawEmblems(ui::Gui& gui) const {
    DrawCaption(gui, 432, T("Emblem wählen", "Choose emblem"));
    // The emblem id depends on the faction, so there are no pictures to offer before one is
    // chosen.
    if (!draft_.faction)
        return gui.Label(Placed({940, 459, 220, 28}), T("Zuerst Fraktion wählen", "Choose a faction first"),
                         ui::RankingMutedStyle);

    for (int index = 0; index < protocol::AllianceEmblemCount; ++index) {
        const Rect button = Placed(AllianceEmblemRect(index));
        const platform::Texture emblem =
            pictures_.AllianceEmblemTexture(protocol::AllianceEmblemId(*draft_.faction, index));
        // Without a picture the button shows its number counted from 1, so index 0 reads "1".
        gui.Button(button, emblem ? "" : std::to_string(index + 1), OptionStyle(index == draft_.emblem));
        // The picture is drawn separately from the button, so it needs its own dimming to match
        // while the form is disabled.
        const auto dimmed = gui.DimmedIfDisabled();
        gui.DrawTextureFitted(button.Inset(2), emblem);
    }
}

void AllianceForm::DrawRecruitment(ui::Gui& gui) const {
    DrawCaption(gui, 515, T("Rekrutierung", "Recruitment"));
    for (const Recruitment recruitment : Recruitments)
        gui.Button(Placed(ButtonOf(recruitment)), AllianceRecruitmentChoiceName(recruitment),
                   OptionStyle(draft_.recruitment == recruitment).WithSize(12));
}

void AllianceForm::DrawBots(ui::Gui& gui) const {
    gui.Label(Placed({940, 568, 92, 24}), T("Bots erlauben", "Allow bots"), CaptionStyle);
    gui.Button(Placed(AllianceAllowBotsRect), draft_.allowBots ? T("JA", "YES") : T("NEIN", "NO"),
               OptionStyle(draft_.allowBots));

    // Lasts to the end of the function and covers the limit and its two buttons. The yes/no button
    // is drawn before it, or bots could not be switched on again.
    const auto limited = gui.EnabledIf(draft_.allowBots);
    gui.Button(Placed(AllianceBotLimitMinusRect), "−", OptionStyle(false));
    gui.Label(Placed({1121, 568, 26, 23}), std::to_string(draft_.maxBots),
              ui::RankingHeaderStyle.Aligned(ui::Align::MiddleCenter));
    gui.Button(Placed(AllianceBotLimitPlusRect), "+", OptionStyle(false));
}

void AllianceForm::DrawStatusAndSend(ui::Gui& gui) const {
    // Fetched once for both colour and text. The ready colour needs both errors to be empty,
    // whichever text StatusText picks.
    const std::string draftError = state_.AlliancePanelError();
    const Color color = draftError.empty() && state_.Error().empty() ? ReadyColor : ui::MenuRed;
    gui.Label(Placed({940, 596, 230, 26}), StatusText(draftError), ColumnStatusStyle.WithColor(color));

    const std::string label = state_.IsPlayerAllianceLeader() ? T("ALLIANZ SPEICHERN", "SAVE ALLIANCE")
                                                              : T("ALLIANZ GRÜNDEN", "FOUND ALLIANCE");
    gui.Button(Placed(AllianceCreateRect), label, OptionStyle(true), CanSend());
}

} // namespace zentara::rankings

/*
 * Edits a draft of the viewed profile and hands it to the viewed player for saving. Open copies
 * the portrait id, bio and tags into the draft, input changes only that draft, and the save button
 * passes all three on at once. Cancelling just closes the page, as the next Open overwrites what
 * is left of the draft. While a save is running, input is ignored.
 */
#include "social/ProfileEditor.h"

#include "protocol/PlayerRules.h"
#include "social/IdList.h"
#include "social/ProfileDialog.h"
#include "social/ProfileWidgets.h"
#include "social/ViewedPlayer.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::social {
namespace {

using namespace protocol::PlayerProfileRules;

constexpr Rect PlayerProfileBioRect{500, 306, 520, 140};
constexpr Rect PlayerProfileCancelRect{560, 585, 200, 48};
constexpr Rect PlayerProfileEditRect{800, 585, 220, 48};

constexpr ui::Style BioStyle = ui::RankingInputStyle.Wrapped().Aligned(ui::Align::UpperLeft);

/// With it the server may announce the player outside the game.
constexpr std::string_view TagThatNeedsConsent = "discord";

// Tags fill rows of four, left to right. Index 5 is column 1 of row 1, so it lies at x = 250 + 190
// = 440 and y = 485 + 40 = 525.
constexpr Rect PlayerProfileTagRect(std::size_t index) {
    constexpr std::size_t Columns = 4;
    const std::size_t row = index / Columns;
    return {250 + 190 * static_cast<float>(index % Columns), 485 + 40 * static_cast<float>(row), 178, 32};
}

} // namespace

ProfileEditor::ProfileEditor(ViewedPlayer& viewed, ProfileDialog& dialog, const assets::Pictures& pictures)
    : viewed_(viewed), dialog_(dialog), portrait_(pictures),
      bio_(PlayerProfileBioRect, BioStyle, {.limit = MaxBioLength, .multiLine = true}) {}

void ProfileEditor::Open() {
    if (!viewed_.CanEdit())
        return;
    const PlayerProfileData& profile = viewed_.Profile();
    open_ = true;
    // The backers' portraits are offered by the rewards unlocked in this profile; the picker also
    // checks that their pictures exist.
    portrait_.Begin(profile.CommanderProfileId, Holds(profile.UnlockedRewardIds, VanguardRewardId));
    bio_.SetText(profile.Bio);
    tags_ = profile.Tags;
    // Clears a message left from earlier, which Draw would otherwise show on the fresh page.
    viewed_.SetMessage({});
}

void ProfileEditor::Close() {
    open_ = false;
    bio_.Blur();
}

void ProfileEditor::UpdateInput(ui::Input& input) {
    // Keeps the draft as it was sent, and prevents a second save or a cancel while the first is
    // under way.
    if (viewed_.IsSaving())
        return;
    bio_.Update(input);
    portrait_.Update(input);
    for (std::size_t index = 0; index < AllowedTags.size(); ++index) {
        if (input.Pressed(PlayerProfileTagRect(index)))
            PressTag(AllowedTags[index]);
    }

    if (input.Pressed(PlayerProfileCancelRect)) {
        Close();
        viewed_.SetMessage({});
    } else if (input.Pressed(PlayerProfileEditRect)) {
        // The editor is not closed here but by the callback, which captures this, so the editor
        // must still exist when it is called.
        viewed_.SavePlayerProfile(portrait_.Chosen(), bio_.Text(), tags_, [this] { Close(); });
    }
}

void ProfileEditor::OnTextInput(char32_t character) {
    // Typed characters arrive apart from UpdateInput and need their own check to keep the bio
    // unchanged during a save.
    if (!viewed_.IsSaving())
        bio_.Type(character);
}

void ProfileEditor::PressTag(std::string_view tag) {
    // Adding this tag waits for a yes in the dialog; until then the draft stays as it is. Removing
    // it needs no question and toggles like the other tags.
    if (tag == TagThatNeedsConsent && !Holds(tags_, tag))
        dialog_.AskForDiscordConsent([this] { tags_.emplace_back(TagThatNeedsConsent); });
    else
        Toggle(tags_, tag);
}

void ProfileEditor::Draw(ui::Gui& gui) {
    portrait_.Draw(gui);
    gui.Label({500, 280, 300, 22}, T("BIO (MAX. 200 ZEICHEN)", "BIO (MAX. 200 CHARACTERS)"), ui::RankingHeaderStyle);
    bio_.Draw(gui);
    gui.Label({500, 451, 500, 20},
              T("Keine E-Mail, Telefonnummern oder externen Links eingeben.",
                "Do not enter email, phone numbers, or external links."),
              ui::RankingMutedStyle);
    // The index into AllowedTags sets the place of a tag both here and in UpdateInput, so the two
    // loops must run over the same list in the same order.
    for (std::size_t index = 0; index < AllowedTags.size(); ++index) {
        gui.Button(PlayerProfileTagRect(index), PlayerProfileTagLabel(AllowedTags[index]),
                   ui::OptionStyle(Holds(tags_, AllowedTags[index])));
    }
    gui.Label(PlayerProfileStatusRect, viewed_.Message(), ui::RankingMutedStyle);

    const bool saving = viewed_.IsSaving();
    gui.Button(PlayerProfileCancelRect, T("ABBRECHEN", "CANCEL"), ui::DifficultyButtonStyle, !saving);
    gui.Button(PlayerProfileEditRect, saving ? T("SPEICHERT …", "SAVING …") : T("SPEICHERN", "SAVE"),
               ui::DifficultySelectedStyle, !saving);
}

} // namespace zentara::social

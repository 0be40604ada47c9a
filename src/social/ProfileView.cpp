/*
 * Turns the state of the viewed player into one page of labels, pictures and buttons, and maps
 * presses back to what they hit. The view keeps no state of its own: each call reads the viewed
 * player, the profile service and the own account afresh. Drawing and hit testing share Buttons()
 * and TopAwards(), so a press is tested against the same list that is drawn. Requests are not
 * started here; a press only yields an action or an award for the caller.
 */
#include "social/ProfileView.h"

#include "assets/Pictures.h"
#include "core/DateText.h"
#include "core/Text.h"
#include "protocol/PlayerRules.h"
#include "social/IdList.h"
#include "social/OwnAccount.h"
#include "social/ProfileWidgets.h"
#include "social/ViewedPlayer.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::social {
namespace {

using enum ProfileAction;

constexpr Rect PlayerProfileDeleteAccountIconRect{946, 82, 46, 42};
constexpr Rect PlayerProfileChatRect{825, 150, 220, 42};
constexpr Rect PlayerArmyDesignerRect{590, 490, 430, 34};
constexpr Rect PlayerHonorsButtonRect{590, 535, 280, 29};
constexpr Rect PlayerProfileViewEditRect{880, 535, 140, 29};
// Covers the places of the rewards and ban buttons (x 250 to 530 against 250 to 430 and 440 to
// 620). That works because Buttons() offers account access only on the own profile and the others
// only on another player's.
constexpr Rect PlayerAccountAccessRect{250, 585, 280, 48};
constexpr Rect PlayerProfileRewardsRect{250, 585, 180, 48};
constexpr Rect PlayerProfileBanRect{440, 585, 180, 48};
constexpr Rect PlayerProfileModeratorRect{630, 585, 190, 48};
constexpr Rect PlayerProfileDeleteRect{830, 585, 190, 48};
constexpr Rect BioRect{500, 260, 510, 72};
// Lies exactly over the bottom row of buttons, so a tooltip hides that row while it is up.
constexpr Rect TooltipRect{250, 585, 770, 48};

constexpr std::size_t TopAwardCount = 5;
constexpr Bilingual PleaseWait{"BITTE WARTEN …", "PLEASE WAIT …"};
// Buttons hold a pointer to their style, so a style must outlive the list; these two are objects
// of namespace scope.
constexpr const ui::Style* Plain = &ui::DifficultyButtonStyle;
constexpr const ui::Style* Highlighted = &ui::DifficultySelectedStyle;

// The step of 76 is a width of 66 and a gap of 10. The fifth icon, index 4, starts at 590 + 304 =
// 894 and ends at 960.
constexpr Rect TopAwardRect(std::size_t index) {
    return {590 + 76 * static_cast<float>(index), 391, 66, 76};
}

/// Four rows end above the status line.
constexpr Rect TagRect(std::size_t index) {
    // Even indices go left, odd ones right. Index 7 gives row 3 in the right column, at y 451 + 84
    // = 535, and ends at 560, while the status line begins at 564.
    const std::size_t row = index / 2;
    return {index % 2 == 0 ? 250.0f : 420.0f, 451 + 28 * static_cast<float>(row), 160, 25};
}

} // namespace

// Goes through the same list that DrawButtons draws, so a new button needs no hit test of its own.
std::optional<ProfileAction> ProfileView::PressedAction(const ui::Input& input) const {
    for (const Button& button : Buttons()) {
        // A disabled button is visible but must not act, such as the chat button for a player who
        // is too young for it.
        if (button.enabled && input.Pressed(button.rect))
            return button.action;
    }
    return std::nullopt;
}

// Returns the definition that the entry points to, not the entry itself, which dies with the local
// list.
const AwardDefinition* ProfileView::PressedAward(const ui::Input& input) const {
    const std::vector<ProfileAward> awards = TopAwards();
    for (std::size_t index = 0; index < awards.size(); ++index) {
        if (input.Pressed(TopAwardRect(index)))
            return awards[index].definition;
    }
    return nullptr;
}

// Decides which buttons exist at this moment. The honors button is there in every state; a cleared
// view has nothing else.
std::vector<ProfileView::Button> ProfileView::Buttons() const {
    std::vector<Button> buttons{{OpenHonors, PlayerHonorsButtonRect, T("EHRUNGEN", "HALL OF HONOR"), Highlighted}};
    if (viewed_.IsOwn()) {
        AddOwnButtons(buttons);
        // Leaving here keeps the administrator buttons off the own profile, even when a status
        // with such rights is present.
        return buttons;
    }
    // Without an id there is nobody to write to.
    if (!viewed_.Profile().PlayerId.empty()) {
        const bool mayChat = profiles_.IsChatAgeEligible();
        const std::string label = mayChat ? T("NACHRICHT SENDEN", "SEND MESSAGE") : T("CHAT AB 16", "CHAT 16+");
        // Below the age limit the button stays in place, disabled, and its label gives the reason.
        buttons.push_back({SendMessage, PlayerProfileChatRect, label, Highlighted, mayChat});
    }
    if (viewed_.AdminStatus())
        AddAdministratorButtons(buttons);
    return buttons;
}

void ProfileView::AddOwnButtons(std::vector<Button>& buttons) const {
    // No label, because DrawButtons lays a picture over this button.
    buttons.push_back({DeleteOwnAccount, PlayerProfileDeleteAccountIconRect, "", &ui::ButtonStyle});
    // Visible from the start but disabled until the profile has really been loaded.
    buttons.push_back({Edit, PlayerProfileViewEditRect, T("BEARBEITEN", "EDIT"), Highlighted, viewed_.CanEdit()});
    if (Holds(viewed_.Profile().UnlockedRewardIds, protocol::PlayerProfileRules::ArmyColorsRewardId))
        buttons.push_back({DesignArmy, PlayerArmyDesignerRect, "SET YOUR ARMY COLORS", Highlighted});

    // Sign-in and linking share one place and one busy label. The button stays enabled while busy;
    // a press then does no harm, since ViewedPlayer returns at once while accountBusy_ is set.
    const auto addAccess = [&](ProfileAction action, const std::string& label) {
        buttons.push_back(
            {action, PlayerAccountAccessRect, viewed_.IsAccountBusy() ? PleaseWait.Text() : label, Highlighted});
    };
    // Only one of the two can use the shared place, so linking goes before sign-in when both
    // conditions hold.
    if (viewed_.AdminStatus() && viewed_.AdminStatus()->IsSuperAdministrator) {
        // Once linked, the button only reports that; LinkSuperadminAccess returns early in this
        // case.
        addAccess(LinkAccount, account_.IsLinked() ? T("SUPERADMIN VERKNÜPFT", "SUPERADMIN LINKED")
                                                   : T("SUPERADMIN-ZUGANG VERKNÜPFEN", "LINK SUPERADMIN ACCESS"));
    } else if (profiles_.NeedsProfileSetup()) {
        addAccess(SignIn, T("BESTEHENDES KONTO ANMELDEN", "SIGN IN TO EXISTING ACCOUNT"));
    }
}

// Needs a present AdminStatus(), which Buttons() checks first. Each button hangs on its own right
// in the status, so a moderator may see some of them and not others.
void ProfileView::AddAdministratorButtons(std::vector<Button>& buttons) const {
    const protocol::AdminPlayerAccountStatusData& status = *viewed_.AdminStatus();
    // Changes the label only. Presses during a running request are dropped by ViewedPlayer::Run,
    // which refuses to start a second one.
    const auto unlessBusy = [&](const std::string& label, Bilingual busyLabel = PleaseWait) {
        return viewed_.IsAdminBusy() ? busyLabel.Text() : label;
    };

    if (status.CanManageRewards)
        buttons.push_back({ManageRewards, PlayerProfileRewardsRect, "REWARDS", Highlighted});
    if (status.CanBan) {
        // IsBanned() asks with the current time, so this label is judged anew for each list.
        const std::string label =
            viewed_.IsBanned() ? T("SPERRE ÄNDERN", "CHANGE BAN") : T("SPIELER SPERREN", "BAN PLAYER");
        buttons.push_back({Ban, PlayerProfileBanRect, unlessBusy(label), Plain});
    }
    if (status.CanManageModerator) {
        const std::string label = status.IsModerator ? T("MODERATOR ENTZIEHEN", "REMOVE MODERATOR")
                                                     : T("ZUM MODERATOR MACHEN", "MAKE MODERATOR");
        buttons.push_back({ToggleModerator, PlayerProfileModeratorRect, unlessBusy(label), Highlighted});
    }
    if (status.CanDelete) {
        const std::string label = unlessBusy(T("SPIELER LÖSCHEN", "DELETE PLAYER"), {"WIRD GELÖSCHT …", "DELETING …"});
        buttons.push_back({DeletePlayer, PlayerProfileDeleteRect, label, Plain});
    }
}

std::vector<ProfileAward> ProfileView::TopAwards() const {
    std::vector<ProfileAward> awards = ProfileAwardsByPriority(viewed_.Profile());
    // The smaller of the two sizes is needed because resize also grows: with 3 awards, a plain
    // resize to 5 would add two entries that stand for no award. With 8 awards it keeps the first
    // 5.
    awards.resize(std::min(awards.size(), TopAwardCount));
    return awards;
}

// Like the administrator buttons, this may only be called when AdminStatus() holds a value.
std::string ProfileView::AccountLine() const {
    const protocol::AdminPlayerAccountStatusData& status = *viewed_.AdminStatus();
    std::string ban = T("nicht gesperrt", "not banned");
    // The permanent case must come before the temporary one, which dereferences BanExpiresAtUtc
    // and so relies on the ban having an end.
    if (status.IsPermanentlyBanned)
        ban = T("dauerhaft gesperrt", "permanently banned");
    else if (viewed_.IsBanned())
        ban = T("gesperrt bis {}", "banned until {}", core::FormatLocalDateTime(*status.BanExpiresAtUtc));
    const std::string lastSeen = status.LastSeenAtUtc ? core::FormatLocalDateTime(*status.LastSeenAtUtc) : "—";
    return T("Zuletzt online: {} · {}", "Last online: {} · {}", lastSeen, ban);
}

void ProfileView::Draw(ui::Gui& gui) const {
    const PlayerProfileData& profile = viewed_.Profile();
    pictures_.DrawCommanderProfileImage(gui, PlayerProfilePortraitRect, profile.CommanderProfileId);
    gui.Label({515, 84, 420, 44}, profile.DisplayName, ui::PopupTitleStyle.Wrapped(false));
    DrawAlliance(gui);
    gui.Label({500, 201, 520, 33}, core::Join(ProfilePrestigeTitleLabels(profile), " · "),
              ui::RankingMutedStyle.WithSize(14).Wrapped());

    gui.Label({500, 235, 480, 22}, "BIO", ui::RankingHeaderStyle);
    DrawBio(gui);
    if (viewed_.AdminStatus())
        gui.Label({500, 335, 500, 24}, AccountLine(), ui::RankingMutedStyle);

    DrawTags(gui);
    DrawTopAwards(gui);
    gui.Label(PlayerProfileStatusRect, viewed_.Message(), ui::RankingMutedStyle);
    DrawButtons(gui);
    // Comes last for two reasons: the icons hand over their tooltips in DrawTopAwards, and the
    // band has to cover the buttons drawn just before.
    DrawAwardTooltip(gui, TooltipRect);
}

void ProfileView::DrawBio(ui::Gui& gui) const {
    // A copy, because the line breaks may be replaced below for display; the profile keeps its
    // text as written.
    std::string bio = viewed_.Profile().Bio;
    if (core::IsBlank(bio))
        bio = T("Keine Bio angegeben.", "No bio provided.");
    // However small it is drawn, a bio of many short lines would run out of its box.
    if (gui.TextHeight(bio, ParagraphStyle, BioRect.width) > BioRect.height)
        bio = core::ReplaceAll(core::ReplaceAll(bio, "\n", " "), "\t", " ");
    gui.Label(BioRect, bio, ParagraphStyle);
}

void ProfileView::DrawAlliance(ui::Gui& gui) const {
    const auto& alliance = viewed_.Profile().Alliance;
    if (!alliance)
        return gui.Label({500, 150, 315, 32}, T("Keine Allianz", "No alliance"), ui::RankingMutedStyle);
    gui.DrawTextureFitted({500, 145, 54, 54}, pictures_.AllianceEmblemTexture(alliance->EmblemId));
    gui.Label({566, 150, 250, 38}, fmt::format("[{}] {}", alliance->Tag, alliance->Name), ui::PopupLabelStyle);
}

// Tags fill the grid in the order of the profile, two to a row.
void ProfileView::DrawTags(ui::Gui& gui) const {
    gui.Label({250, 426, 230, 22}, T("SPIELPRÄFERENZEN", "PLAY PREFERENCES"), ui::RankingHeaderStyle);
    const std::vector<std::string>& tags = viewed_.Profile().Tags;
    for (std::size_t index = 0; index < tags.size(); ++index)
        gui.Label(TagRect(index), PlayerProfileTagLabel(tags[index]), ui::DifficultySelectedStyle);
}

void ProfileView::DrawTopAwards(ui::Gui& gui) const {
    gui.Label({590, 365, 390, 22}, T("WICHTIGSTE AUSZEICHNUNGEN", "TOP AWARDS"), ui::RankingHeaderStyle);
    // The same list and the same rectangles as in PressedAward, so index and position agree
    // between drawing and pressing.
    const std::vector<ProfileAward> awards = TopAwards();
    for (std::size_t index = 0; index < awards.size(); ++index)
        DrawAwardIcon(gui, pictures_, TopAwardRect(index), awards[index], false);
    if (awards.empty())
        gui.Label({590, 400, 390, 30}, T("Noch keine Auszeichnungen.", "No awards earned yet."), ui::RankingMutedStyle);
}

// The picture goes on after its button, or the button's background would cover it.
void ProfileView::DrawButtons(ui::Gui& gui) const {
    for (const Button& button : Buttons()) {
        gui.Button(button.rect, button.label, *button.style, button.enabled);
        if (button.action == DeleteOwnAccount)
            gui.DrawTexture(button.rect.Inset(9, 8), pictures_.Get(assets::Picture::DeleteAccount));
    }
}

} // namespace zentara::social

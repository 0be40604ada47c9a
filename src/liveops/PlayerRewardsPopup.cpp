/*
 * Draws one toggle for each entry of the Rewards table and passes a press on to the viewed player
 * as a grant or a withdrawal. The popup keeps no reward state of its own: Holds looks it up in the
 * player's status each time, so a mark changes only when that status does. Messages about a change
 * come from the player object as well.
 */
#include "liveops/PlayerRewardsPopup.h"

#include "liveops/AdminLook.h"
#include "protocol/PlayerRules.h"
#include "social/ViewedPlayer.h"
#include "ui/Gui.h"
#include "ui/Input.h"

#include <algorithm>

namespace zentara::liveops {
namespace {

namespace Rules = protocol::PlayerProfileRules;

constexpr Rect PlayerRewardsPopupRect{350, 100, 580, 530};
// The rows start 110 apart. In the last one, button 50, gap 7 and description 42 end at 514, just
// above the message line at 518.
constexpr Rect PlayerRewardsVanguardRect{390, 195, 500, 50};
constexpr Rect PlayerRewardsFounderRect{390, 305, 500, 50};
constexpr Rect PlayerRewardsArmyColorsRect{390, 415, 500, 50};
constexpr Rect PlayerRewardsCloseRect{530, 555, 220, 48};

// The id is what the player's status is searched for, the name goes along with a change, and the
// caption is the text on the button.
struct Reward {
    std::string_view id;
    Rect rect;
    const char* name;
    const char* caption;
    Bilingual description;
};

// Input and drawing both walk this table, so a further reward needs an entry here and a rectangle
// that fits the panel. The captions begin with two spaces to set them off from the mark drawn in
// front.
constexpr Reward Rewards[] = {
    {Rules::VanguardRewardId,
     PlayerRewardsVanguardRect,
     "Zentara Vanguard",
     "  VANGUARD (KICKSTARTER)",
     {"Schaltet zusätzliche exklusive Profilbilder frei.", "Unlocks additional exclusive profile pictures."}},
    {Rules::FounderRewardId,
     PlayerRewardsFounderRect,
     "Founder Badge",
     "  FOUNDER BADGE (KICKSTARTER)",
     {"Founder-Auszeichnung für Hall of Honor, Profil und Liga.",
      "Founder award for Hall of Honor, profile and league."}},
    {Rules::ArmyColorsRewardId,
     PlayerRewardsArmyColorsRect,
     "Set Your Army Colors",
     "  SET YOUR ARMY COLORS (KICKSTARTER)",
     {"Schaltet den Army Designer für eigene Armeefarben frei.", "Unlocks the Army Designer for custom army colors."}},
};

} // namespace

void PlayerRewardsPopup::UpdateInput(ui::Input& input) {
    // A press asks for the opposite of the present state: a held reward is passed on with false,
    // one not held with true.
    for (const Reward& reward : Rewards)
        if (input.Pressed(reward.rect))
            player_.SetViewedPlayerReward(std::string(reward.id), reward.name, !Holds(reward.id));
    if (input.Pressed(PlayerRewardsCloseRect))
        Close();
}

void PlayerRewardsPopup::Draw(ui::Gui& gui) {
    gui.DrawVeil(0.78f);
    gui.DrawSignalWindowFrame(PlayerRewardsPopupRect);
    gui.Label({425, 125, 430, 50}, "REWARDS", ui::PopupTitleStyle);
    for (const Reward& reward : Rewards) {
        // Looked up once per row, so the mark and the button style agree.
        const bool held = Holds(reward.id);
        gui.Button(reward.rect, std::string(held ? "✓" : "□") + reward.caption, OptionStyle(held));
        gui.Label({reward.rect.x, reward.rect.Bottom() + 7, reward.rect.width, 42}, reward.description.Text(),
                  ui::RankingMutedStyle);
    }
    // The profile's own status line lies under the veil.
    gui.Label({390, 518, 500, 30}, player_.Message(), ui::ControlHintStyle);
    gui.Button(PlayerRewardsCloseRect, CloseCaption.Text(), ui::DifficultyButtonStyle);
}

// Without a status no reward counts as held. The check has to come first, because the search
// dereferences the status.
bool PlayerRewardsPopup::Holds(std::string_view rewardId) const {
    const social::AccountStatus& status = player_.AdminStatus();
    return status && std::find(status->RewardIds.begin(), status->RewardIds.end(), rewardId) != status->RewardIds.end();
}

} // namespace zentara::liveops

/*
 * Declares the page as a read-only view: the methods are const, and the result of a press goes
 * back to the caller as a ProfileAction or an award. The private helpers build the lists and texts
 * that drawing and hit testing have in common.
 */
#pragma once

#include "social/ProfileAwards.h"
#include "ui/Style.h"

#include <optional>
#include <string>
#include <vector>

namespace zentara::services {
class IPlayerProfileService;
}
namespace zentara::ui {
class Gui;
class Input;
} // namespace zentara::ui

namespace zentara::social {

class OwnAccount;
class ViewedPlayer;

// SignIn and LinkAccount are never offered together.
enum class ProfileAction {
    OpenHonors,
    SendMessage,
    Edit,
    DesignArmy,
    DeleteOwnAccount,
    SignIn,
    LinkAccount,
    ManageRewards,
    Ban,
    ToggleModerator,
    DeletePlayer,
};

/// The first page of the profile popup. It shows the player and says what was pressed; the popup acts on that.
class ProfileView {
public:
    // Keeps references only, so all four objects must outlive the view.
    ProfileView(const ViewedPlayer& viewed, const services::IPlayerProfileService& profiles, const OwnAccount& account,
                const assets::Pictures& pictures)
        : viewed_(viewed), profiles_(profiles), account_(account), pictures_(pictures) {}

    // Empty when no enabled button was pressed.
    std::optional<ProfileAction> PressedAction(const ui::Input& input) const;
    /// One of the top awards, or null.
    const AwardDefinition* PressedAward(const ui::Input& input) const;
    void Draw(ui::Gui& gui) const;

private:
    // Made anew for every call and thrown away after it, so it can carry a finished label in the
    // current language.
    struct Button {
        ProfileAction action;
        Rect rect;
        std::string label;
        // Must not be null; DrawButtons dereferences it without a check.
        const ui::Style* style;
        bool enabled = true;
    };

    std::vector<Button> Buttons() const;
    void AddOwnButtons(std::vector<Button>& buttons) const;
    // Call only while the viewed player has an AdminStatus(); the same holds for AccountLine().
    void AddAdministratorButtons(std::vector<Button>& buttons) const;
    std::vector<ProfileAward> TopAwards() const;
    std::string AccountLine() const;

    void DrawAlliance(ui::Gui& gui) const;
    void DrawBio(ui::Gui& gui) const;
    void DrawTags(ui::Gui& gui) const;
    void DrawTopAwards(ui::Gui& gui) const;
    void DrawButtons(ui::Gui& gui) const;

    const ViewedPlayer& viewed_;
    const services::IPlayerProfileService& profiles_;
    const OwnAccount& account_;
    const assets::Pictures& pictures_;
};

} // namespace zentara::social

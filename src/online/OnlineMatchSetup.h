#pragma once

#include <string>

namespace zentara::match {
struct MatchState;
}

namespace zentara::ui {
class Gui;
class Input;
} // namespace zentara::ui

namespace zentara::online {

class GuestSetup;
class HostSetup;
class MatchLaunch;
class OnlineSession;
struct OnlineState;

/// The online popup's second page: the host chooses map, duels and its officers, and the guest its own officers.
class OnlineMatchSetup {
public:
    OnlineMatchSetup(const OnlineState& state, match::MatchState& match, const OnlineSession& session, HostSetup& host,
                     GuestSetup& guest, MatchLaunch& launch)
        : state_(state), match_(match), session_(session), host_(host), guest_(guest), launch_(launch) {}

    /// All but CLOSE, which is the popup's.
    void UpdateInput(const ui::Input& input);
    void Draw(ui::Gui& gui) const;

private:
    struct ActionButton {
        std::string label;
        bool enabled;
    };

    void UpdateHostInput(const ui::Input& input);
    void UpdateGuestInput(const ui::Input& input);
    bool TryChangeOptions(const ui::Input& input);

    void DrawHeading(ui::Gui& gui) const;
    void DrawMapChoices(ui::Gui& gui) const;
    void DrawArenaChoices(ui::Gui& gui) const;
    void DrawSides(ui::Gui& gui) const;
    std::string Hint() const;
    ActionButton CurrentAction() const;

    const OnlineState& state_;
    match::MatchState& match_;
    const OnlineSession& session_;
    HostSetup& host_;
    GuestSetup& guest_;
    MatchLaunch& launch_;
};

} // namespace zentara::online

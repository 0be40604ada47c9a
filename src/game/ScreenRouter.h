#pragma once

#include "ui/Navigation.h"
#include "ui/Screen.h"

#include <functional>
#include <map>
#include <vector>

namespace zentara::game {

enum class PopupId {
    CommanderSetup,
    Announcement,
    IncomingChallenge,
    Chat,
    BugReport,
    AwardOverview,
    Rankings,
    Online,
    MatchSetup,
    Story,
    Confirmation,
    GateChoice,
    Sound,
    Factory,
};

/// Decides who gets a frame's input and in which order things are drawn. The two orders are the tables in its source.
class ScreenRouter {
public:
    explicit ScreenRouter(const ui::Navigation& navigation) : navigation_(navigation) {}

    /// `beneath` is drawn first, such as the board under the victory screen.
    void Register(ui::ScreenMode mode, ui::Screen& screen, std::function<void(ui::Gui&)> beneath = {});
    void Register(PopupId id, ui::Popup& popup) { popups_[id] = &popup; }

    bool IsOpen(PopupId id) const { return OpenPopup(id) != nullptr; }
    bool IsAnyPopupOpen() const;

    /// Gives the whole frame's input to the first open popup; false when there is none.
    bool RouteToPopup(ui::Input& input) const;

    /// Escape comes apart from the rest, since it belongs to whichever screen is shown after that.
    void RouteToScreen(ui::Input& input) const;
    void RouteEscapeToScreen(const ui::Input& input) const;

    /// Not necessarily the navigation's screen: a new one may wait for its pictures (see ShownScreen).
    void DrawScreen(ui::Gui& gui, ui::ScreenMode mode) const;
    void DrawPopups(ui::Gui& gui) const;

private:
    struct Layers {
        ui::Screen* screen;
        std::function<void(ui::Gui&)> beneath;
    };

    ui::Popup* OpenPopup(PopupId id) const;
    const Layers* FindScreen(ui::ScreenMode mode) const;
    const Layers* CurrentScreen() const { return FindScreen(navigation_.Current()); }

    const ui::Navigation& navigation_;
    std::map<ui::ScreenMode, Layers> screens_;
    std::map<PopupId, ui::Popup*> popups_;
};

} // namespace zentara::game

#pragma once

#include "ui/Screen.h"
#include "ui/TextEditor.h"

#include <functional>

namespace zentara::online {

class Departure;
class Matchmaking;
class OnlineMatchSetup;
struct OnlineState;

/// The door to online play. Once this device has a role in a match to come, it shows the match setup instead.
class OnlinePopup final : public ui::Popup {
public:
    OnlinePopup(OnlineState& state, Matchmaking& matchmaking, Departure& departure, OnlineMatchSetup& setup,
                std::function<void()> openLocalPvp);

    void Open();
    bool IsOpen() const override;

    void UpdateInput(ui::Input& input) override;
    void OnTextInput(char32_t character) override;
    void OnEscape() override { Close(); }
    void Draw(ui::Gui& gui) override;

private:
    void Close();
    void Join();
    void PressMatchType(const ui::Input& input);
    void DrawMatchTypes(ui::Gui& gui);

    OnlineState& state_;
    Matchmaking& matchmaking_;
    Departure& departure_;
    OnlineMatchSetup& setup_;
    std::function<void()> openLocalPvp_;
    ui::TextEditor joinCode_;
};

} // namespace zentara::online

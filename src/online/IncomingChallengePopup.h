#pragma once

#include "ui/Screen.h"

namespace zentara::online {

class DirectChallenges;

/// Shows who asks for a match, until the player accepts, declines or blocks.
class IncomingChallengePopup final : public ui::Popup {
public:
    explicit IncomingChallengePopup(DirectChallenges& challenges) : challenges_(challenges) {}

    bool IsOpen() const override;
    void UpdateInput(ui::Input& input) override;
    void Draw(ui::Gui& gui) override;

private:
    DirectChallenges& challenges_;
};

} // namespace zentara::online

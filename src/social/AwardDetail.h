#pragma once

#include "social/ProfileAwards.h"
#include "ui/Screen.h"

namespace zentara::social {

/// One award over the profile popup: what it is for, and how often and when the player earned it.
class AwardDetail final : public ui::Popup {
public:
    AwardDetail(const protocol::PlayerProfileData& profile, const assets::Pictures& pictures)
        : profile_(profile), pictures_(pictures) {}

    void Open(const AwardDefinition& award) { award_ = &award; }
    void Close() { award_ = nullptr; }

    bool IsOpen() const override { return award_ != nullptr; }
    void UpdateInput(ui::Input& input) override;
    void Draw(ui::Gui& gui) override;

private:
    const protocol::PlayerProfileData& profile_;
    const assets::Pictures& pictures_;
    const AwardDefinition* award_ = nullptr;
};

} // namespace zentara::social

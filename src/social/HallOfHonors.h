#pragma once

#include "social/ProfileAwards.h"
#include "ui/Screen.h"
#include "ui/ScrollArea.h"

#include <functional>
#include <string>
#include <vector>

namespace zentara::social {

class AwardDetail;
class ViewedPlayer;

/// The page of the profile popup that shows every award. Its owner chooses the prestige titles here.
class HallOfHonors final : public ui::Popup {
public:
    HallOfHonors(ViewedPlayer& viewed, AwardDetail& detail, const assets::Pictures& pictures);

    void Open();
    void Close() { open_ = false; }

    bool IsOpen() const override { return open_; }
    void UpdateInput(ui::Input& input) override;
    void Draw(ui::Gui& gui) override;

private:
    /// The mouse scrolls by the wheel and the bar's strip, a finger by dragging the content, and a finger that
    /// hardly moved taps. True when a touch took the frame.
    bool UpdatePlayerHonorsScrolling(const ui::Input& input, float contentHeight, const std::function<void(Vec2)>& tap);
    void UpdateMouseScrolling(const ui::Input& input, float contentHeight);
    bool UpdateTouchScrolling(const ui::Input& input, const std::function<void(Vec2)>& tap);
    bool OffersFounderVisibility() const;
    void PressTitlesButton();
    void PressAward(const ProfileAward& award);
    void DrawAwards(ui::Gui& gui);
    void DrawButtons(ui::Gui& gui) const;

    ViewedPlayer& viewed_;
    AwardDetail& detail_;
    const assets::Pictures& pictures_;
    bool open_ = false;
    bool selectsTitles_ = false;
    std::vector<std::string> titles_;
    ui::ScrollArea list_;
    bool scrollDragging_ = false;
    float scrollLastPointerY_ = 0;
    bool touchScrolling_ = false;
    bool touchMoved_ = false;
    Vec2 touchStart_;
    float touchLastPointerY_ = 0;
};

} // namespace zentara::social

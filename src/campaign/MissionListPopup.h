#pragma once

#include "ui/Screen.h"

#include <functional>
#include <optional>

namespace zentara::missions {
class StoryProgress;
}

namespace zentara::campaign {

/// The six missions of one chapter.
class MissionListPopup final : public ui::Popup {
public:
    /// Asked for a press on an unlocked row; true when the mission opens, which closes the list.
    using MissionHandler = std::function<bool(int chapter, int mission)>;

    MissionListPopup(const missions::StoryProgress& progress, MissionHandler tryOpenMission)
        : progress_(progress), tryOpenMission_(std::move(tryOpenMission)) {}

    /// A number beyond the menu's three chapters opens the nearest.
    void Open(int chapter);
    void Close() { chapter_.reset(); }

    bool IsOpen() const override { return chapter_.has_value(); }
    void UpdateInput(ui::Input& input) override;
    void OnEscape() override { Close(); }
    void Draw(ui::Gui& gui) override;

private:
    const missions::StoryProgress& progress_;
    MissionHandler tryOpenMission_;
    std::optional<int> chapter_;
};

} // namespace zentara::campaign

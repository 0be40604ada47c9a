#pragma once

#include "core/Geometry.h"
#include "core/Task.h"

#include <optional>
#include <string>
#include <vector>

namespace zentara::services {
class IPlayerProfileService;
}
namespace zentara::ui {
class Gui;
}

namespace zentara::liveops {

/// The backers' names, as the server keeps them and the main menu scrolls them.
class KickstarterCredits {
public:
    using Names = std::vector<std::string>;

    explicit KickstarterCredits(services::IPlayerProfileService& profile) : profile_(profile) {}

    /// None until a load has succeeded.
    const std::optional<Names>& GetNames() const { return names_; }

    /// A failure is only logged.
    Task<> RefreshKickstarterCredits();
    Task<> SaveKickstarterCredits(Names names);

    /// The heading takes the colour of the arena option.
    void Draw(ui::Gui& gui, Rect panel, bool arenaOn) const;

private:
    void DrawNames(ui::Gui& gui, Rect area) const;

    services::IPlayerProfileService& profile_;
    std::optional<Names> names_;
};

} // namespace zentara::liveops

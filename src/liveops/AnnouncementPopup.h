#pragma once

#include "liveops/AnnouncementMessage.h"
#include "ui/Screen.h"
#include "ui/ScrollArea.h"

namespace zentara::assets {
class Pictures;
}
namespace zentara::protocol {
struct ZentaraAnnouncement;
}

namespace zentara::liveops {

class AnnouncementFeed;

/// Its own icon, or else that of its type.
std::string_view ResolveAnnouncementIcon(const protocol::ZentaraAnnouncement& announcement);

/// Shows the feed's current announcement until the player confirms it.
class AnnouncementPopup final : public ui::Popup {
public:
    AnnouncementPopup(AnnouncementFeed& feed, const assets::Pictures& pictures);

    bool IsOpen() const override;
    void UpdateInput(ui::Input& input) override;
    void Draw(ui::Gui& gui) override;

private:
    void LayOutMessage(const ui::Gui& gui);
    void DrawAnnouncementMessage(ui::Gui& gui) const;

    AnnouncementFeed& feed_;
    const assets::Pictures& pictures_;
    AnnouncementMessage message_;
    int laidOutShowCount_ = 0;
    ui::ScrollArea scroll_;
};

} // namespace zentara::liveops

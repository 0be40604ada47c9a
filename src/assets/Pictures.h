#pragma once

#include "platform/Texture.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace zentara::platform {
class Resources;
}
namespace zentara::ui {
class Gui;
}

namespace zentara::assets {

enum class Picture : int32_t {
    MenuBackdrop, ///< For upright windows.
    MenuLandscapeBackdrop,
    DevelopmentLink,
    DiscordLink,
    KickstarterLink,
    YoutubeLink,
    ZentaraWebsite,
    ReportBug,
    DeleteAccount,
    PvpPopupButton, ///< The blank plate of most buttons and of the board's side panel.
    SignalFramePanelChrome,
    SignalFramePopupChrome,
    SignalFrameRosterChrome,
    SignalOfficerFrameChrome,
    BoardPanelHandle,
    BoardStatIcons,   ///< From the top: heart, sword, shield, boot.
    BoardActionIcons, ///< From the top: swords, castle, speaker.
    Count,
};

/// The pictures of menus, panels and profiles.
class Pictures {
public:
    static constexpr int AwardAtlasCells = 27;

    explicit Pictures(platform::Resources& resources);

    platform::Texture Get(Picture picture) const;

    /// "hel1" to "hel10" and "dom1" to "dom10"; none for any other id.
    platform::Texture AllianceEmblemTexture(std::string_view emblemId) const;

    // A sprite without a texture is none.

    platform::Sprite AnnouncementIcon(std::string_view iconId) const;
    /// The face of a player's commander, by ids such as "vudedu-12".
    platform::Sprite CommanderPortrait(std::string_view profileId) const;
    /// One of the six built-in story characters of a side; the first three are men.
    platform::Sprite StoryPortrait(bool enemy, int index) const;
    platform::Sprite AwardIcon(int atlasIndex) const;
    platform::Sprite FounderBadge() const;

    /// The commander's face in its frame; a note in its place when the id has none.
    void DrawCommanderProfileImage(ui::Gui& gui, Rect rect, std::string_view profileId) const;

private:
    platform::Resources& resources_;
    std::map<std::string, platform::Sprite, std::less<>> announcementIcons_;
    std::map<std::string, platform::Texture, std::less<>> allianceEmblems_;
};

/// The resource that holds a story character's portrait, such as "StoryMode/enemy-male-concepts".
std::string_view ConceptSheetPath(bool enemy, int index);

void DrawSprite(ui::Gui& gui, Rect rect, const platform::Sprite& sprite, Color tint = core::White);
/// As large as fits, centred and undistorted.
void DrawSpriteFitted(ui::Gui& gui, Rect rect, const platform::Sprite& sprite, Color tint = core::White);

} // namespace zentara::assets

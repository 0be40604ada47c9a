/*
 * Supplies the pictures of menus, panels and profiles, either as whole textures or as parts cut
 * from shared sheets. Announcement icons and alliance emblems are gathered into maps at
 * construction, while the others are requested from the resources at each call. Portraits and
 * awards are found by turning an id or index into a sheet and a cell, given as fractions of the
 * sheet. The free functions at the end draw such parts, stretched or fitted.
 */
#include "assets/Pictures.h"

#include "core/Localization.h"
#include "core/Numbers.h"
#include "platform/Resources.h"
#include "protocol/AllianceRules.h"
#include "ui/Gui.h"

#include <array>

namespace zentara::assets {
namespace {

using platform::Sprite;
using platform::Texture;

// Must follow the order of `Picture`, whose number is the index.
constexpr std::array<std::string_view, static_cast<std::size_t>(Picture::Count)> PicturePaths{
    "game_menu_screen_v2",
    "game_menu_screen_landscape",
    "UI/zentara-development",
    "UI/discord-link",
    "UI/kickstarter-justlaunched",
    "UI/youtube-logo",
    "UI/zentara-social",
    "UI/report-a-bug",
    "UI/delete-account",
    "UI/player-vs-player-button",
    "UI/signal-frame-panel",
    "UI/signal-frame-popup",
    "UI/signal-frame-popup-roster",
    "UI/officer-overview-frame",
    "UI/tactical-map-panel-handle",
    "UI/board-stat-icons",
    "UI/board-action-icons",
};

/// Pixel art stays sharp when it is drawn larger than it is.
bool IsPixelArt(Picture picture) {
    return picture == Picture::PvpPopupButton || picture == Picture::BoardStatIcons ||
           picture == Picture::BoardActionIcons;
}

/// The commanders of one faction whose faces share a sheet, by their numbers.
struct CommanderSheet {
    std::string_view idPrefix;
    int first;
    int last;
    std::string_view path;
};

// A faction may have several sheets, each with its own range of numbers. The last range ends at 8,
// so "vanguard-9" has no portrait.
constexpr CommanderSheet CommanderSheets[] = {
    {"vudedu-", 1, 10, "commander-profile/vudedu-commander-1-10"},
    {"vudedu-", 11, 20, "commander-profile/vudedu-commander-11-20"},
    {"didurizi-", 1, 10, "commander-profile/didurizi-commander-1-10"},
    {"didurizi-", 11, 20, "commander-profile/didurizi-commander-11-20"},
    {"vanguard-", 1, 8, "commander-profile/vanguard-commander-1-10"},
};
constexpr int CommanderColumns = 5;
constexpr int CommanderRows = 2;

constexpr int PortraitsPerConceptSheet = 3;

/// The award atlas is laid out for this size, whatever size its file has.
constexpr Vec2 AwardAtlasSize{1536, 1024};

// One row of awards, measured in pixels of `AwardAtlasSize`. The cells are not evenly spaced, so
// each has its own horizontal centre.
struct AwardRow {
    int firstIndex;
    float top;
    Vec2 cellSize;
    std::array<float, 10> centres;
};

// Highest first index first, because `AwardIcon` takes the first row that starts at or before its
// index. In the opposite order the row starting at 0 would claim them all.
constexpr AwardRow AwardRowsFromBottom[] = {
    {18, 734, {155, 175}, {105, 275, 435, 600, 750, 910, 1070, 1230, 1410}},
    {8, 429, {140, 190}, {85, 220, 365, 510, 655, 815, 965, 1135, 1285, 1445}},
    {0, 109, {170, 225}, {105, 295, 445, 625, 815, 1020, 1225, 1430}},
};

Sprite PartOf(const Texture& sheet, Rect source) {
    return {sheet.Name(), sheet, source};
}

// Cells count along the rows from 0. In a grid of 5 by 2, index 7 is column 2 of row 1, which
// gives {0.4, 0.5, 0.2, 0.5}.
Rect GridCell(int index, int columns, int rows) {
    const float width = 1.0f / static_cast<float>(columns);
    const float height = 1.0f / static_cast<float>(rows);
    const int row = index / columns;
    return {static_cast<float>(index % columns) * width, static_cast<float>(row) * height, width, height};
}

// Index 8 is the first of its row: centre 85 less half of 140 puts its left edge at 15, or about
// 0.01 of the width of 1536. Dividing by the layout size keeps this right for a file of another
// size.
Rect AwardCell(const AwardRow& row, int atlasIndex) {
    const float left = row.centres.at(static_cast<std::size_t>(atlasIndex - row.firstIndex)) - row.cellSize.x / 2;
    return {left / AwardAtlasSize.x, row.top / AwardAtlasSize.y, row.cellSize.x / AwardAtlasSize.x,
            row.cellSize.y / AwardAtlasSize.y};
}

} // namespace

Pictures::Pictures(platform::Resources& resources) : resources_(resources) {
    for (const Sprite& icon : resources.LoadSprites("UI/iconset-server-messages")) {
        announcementIcons_[icon.name] = icon;
    }
    // Only these ids enter the map, so an unknown id is never turned into a resource path.
    for (int number = 1; number <= protocol::AllianceEmblemCount; ++number) {
        for (const std::string& id : {fmt::format("hel{}", number), fmt::format("dom{}", number)}) {
            allianceEmblems_[id] = resources.LoadTexture("alliance-emblem/" + id);
        }
    }
}

// `Count` or a number beyond it throws, as `at` checks the range.
Texture Pictures::Get(Picture picture) const {
    return resources_.LoadTexture(PicturePaths.at(static_cast<std::size_t>(picture)),
                                  IsPixelArt(picture) ? platform::Filter::Point : platform::Filter::Bilinear);
}

Texture Pictures::AllianceEmblemTexture(std::string_view emblemId) const {
    const auto found = allianceEmblems_.find(emblemId);
    return found == allianceEmblems_.end() ? Texture() : found->second;
}

Sprite Pictures::AnnouncementIcon(std::string_view iconId) const {
    const auto found = announcementIcons_.find(iconId);
    return found == announcementIcons_.end() ? Sprite() : found->second;
}

Sprite Pictures::CommanderPortrait(std::string_view profileId) const {
    for (const CommanderSheet& sheet : CommanderSheets) {
        if (!profileId.starts_with(sheet.idPrefix)) {
            continue;
        }
        // Text that is no number becomes 0, which lies in no sheet's range. "vudedu-12" fails the
        // first range, then matches the second and takes cell 12 - 11 = 1.
        const int number = core::ParseInt(profileId.substr(sheet.idPrefix.size())).value_or(0);
        if (number >= sheet.first && number <= sheet.last) {
            return PartOf(resources_.LoadTexture(sheet.path),
                          GridCell(number - sheet.first, CommanderColumns, CommanderRows));
        }
    }
    return {};
}

Sprite Pictures::StoryPortrait(bool enemy, int index) const {
    if (index < 0) {
        return {};
    }
    // The sheet depends on the half and the cell on the remainder: index 4 is cell 1 of the second
    // sheet. Larger indices repeat that sheet, so 7 shows the same face as 4.
    return PartOf(resources_.LoadTexture(ConceptSheetPath(enemy, index), platform::Filter::Point),
                  GridCell(index % PortraitsPerConceptSheet, PortraitsPerConceptSheet, 1));
}

Sprite Pictures::AwardIcon(int atlasIndex) const {
    for (const AwardRow& row : AwardRowsFromBottom) {
        // The upper limit matters for the row from 18, which has only nine awards, up to index 26.
        // A negative index matches no row.
        if (atlasIndex >= row.firstIndex && atlasIndex < AwardAtlasCells) {
            return PartOf(resources_.LoadTexture("pokale-auszeichnungen/Zentara-Pokale-Auszeichnungen"),
                          AwardCell(row, atlasIndex));
        }
    }
    return {};
}

Sprite Pictures::FounderBadge() const {
    return PartOf(resources_.LoadTexture("pokale-auszeichnungen/founder-badge"), platform::WholeTexture);
}

void Pictures::DrawCommanderProfileImage(ui::Gui& gui, Rect rect, std::string_view profileId) const {
    gui.DrawChamferedFrame(rect, Rgb(2, 16, 27), Rgb(24, 91, 139), 1, 5);
    const Sprite face = CommanderPortrait(profileId);
    if (face.texture) {
        // The inset keeps the face from covering the frame drawn before it.
        DrawSprite(gui, rect.Inset(2), face);
    } else {
        gui.Label(rect, T("KEIN BILD", "NO IMAGE"), ui::ControlHintStyle);
    }
}

std::string_view ConceptSheetPath(bool enemy, int index) {
    const bool male = index < PortraitsPerConceptSheet;
    if (enemy) {
        return male ? "StoryMode/enemy-male-concepts" : "StoryMode/enemy-female-concepts";
    }
    return male ? "StoryMode/commander-male-concepts" : "StoryMode/commander-female-concepts";
}

void DrawSprite(ui::Gui& gui, Rect rect, const Sprite& sprite, Color tint) {
    gui.DrawTexturePart(rect, sprite.texture, sprite.source, tint);
}

void DrawSpriteFitted(ui::Gui& gui, Rect rect, const Sprite& sprite, Color tint) {
    if (sprite.texture) {
        // The source is in fractions of the texture, so its own proportions must be scaled by the
        // sheet's. A cell of 0.2 by 0.5 in a sheet of aspect 2.5 is square.
        const float aspect = sprite.texture.Aspect() * sprite.source.width / sprite.source.height;
        DrawSprite(gui, ui::AspectFitRect(rect, aspect), sprite, tint);
    }
}

} // namespace zentara::assets

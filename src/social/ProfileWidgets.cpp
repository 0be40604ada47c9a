/*
 * Holds the pieces that draw tags and awards for the profile popup. DrawAwardIcon registers a
 * tooltip for its rectangle, and DrawAwardTooltip later paints whichever one the gui reports as
 * current, so the icons have to be drawn first.
 */
#include "social/ProfileWidgets.h"

#include "assets/Pictures.h"
#include "ui/Gui.h"

namespace zentara::social {
namespace {

struct TagLabel {
    std::string_view tag;
    Bilingual label;
};

// Tags are compared exactly, including case. One that is missing here still shows, as its raw
// text.
constexpr TagLabel TagLabels[] = {
    {"pvp", {"PvP", "PvP"}},
    {"arena", {"Arenakampf", "Arena Fight"}},
    {"casual", {"Gelegenheitsspieler", "Casual"}},
    {"competitive", {"Kompetitiv", "Competitive"}},
    {"discord", {"Discord", "Discord"}},
    {"looking-alliance", {"Sucht Allianz", "Looking for alliance"}},
    {"looking-players", {"Sucht Mitspieler", "Looking for players"}},
};

constexpr float AwardNameHeight = 34;
constexpr float AwardNameOverhang = 4; ///< On either side of the picture.
constexpr float UnearnedAlpha = 0.28f;
constexpr ui::Style AwardNameStyle = ui::ControlHintStyle.WithSize(12).Aligned(ui::Align::UpperCenter).Wrapped();
constexpr ui::Style UnearnedNameStyle = AwardNameStyle.WithColor(Rgb(151, 178, 194));
constexpr ui::Style TooltipStyle =
    ui::RankingMutedStyle.WithSize(13).Aligned(ui::Align::UpperLeft).Wrapped().Padded(8, 8, 4, 4);

} // namespace

std::string PlayerProfileTagLabel(std::string_view tag) {
    for (const TagLabel& known : TagLabels) {
        if (known.tag == tag)
            return known.label.Text();
    }
    return std::string(tag);
}

void DrawAwardIcon(ui::Gui& gui, const assets::Pictures& pictures, Rect rect, const ProfileAward& award,
                   bool showName) {
    // The name takes its height from the bottom of the rectangle: 110 high leaves 76 for the
    // picture, while without a name the picture gets all of it.
    const Rect iconRect{rect.x, rect.y, rect.width, rect.height - (showName ? AwardNameHeight : 0)};
    assets::DrawSpriteFitted(gui, iconRect, award.definition->Sprite(pictures),
                             ui::White.WithAlpha(award.IsEarned() ? 1 : UnearnedAlpha));

    std::string title = award.definition->Name.Text();
    if (showName) {
        gui.Label({rect.x - AwardNameOverhang, iconRect.Bottom(), rect.width + 2 * AwardNameOverhang, AwardNameHeight},
                  title, award.IsEarned() ? AwardNameStyle : UnearnedNameStyle);
    }
    // A badge for a single award would say nothing, so it starts at two.
    if (award.record.Count > 1) {
        const std::string count = fmt::format("×{}", award.record.Count);
        const Rect countRect{rect.Right() - 30, rect.y + 3, 30, 22};
        gui.DrawRoundedRect(countRect, ui::PopupFill.WithAlpha(0.85f), 6);
        gui.Label(countRect, count, ui::PopupLabelStyle.Aligned(ui::Align::MiddleCenter));
        // Added after the name was drawn, so the count reaches the tooltip but not the label below
        // the picture.
        title += " " + count;
    }
    // Covers the whole rectangle, so pointing at the name works as well as pointing at the
    // picture.
    gui.Tooltip(rect, title + "\n" + award.definition->Description.Text());
}

void DrawAwardTooltip(ui::Gui& gui, Rect band) {
    if (gui.CurrentTooltip().empty())
        return;
    gui.DrawSolidRect(band, Rgb(4, 22, 35, 245));
    gui.Label(band, gui.CurrentTooltip(), TooltipStyle);
}

} // namespace zentara::social

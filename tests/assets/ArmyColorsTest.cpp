/*
 * Checks how sprites are repainted in an army's colours and which units get them. The Recolor
 * tests send one-row or tiny sprites through a fresh texture cache and compare exact pixels. The
 * Armies tests drive ArmyColors, whose answer for a unit depends on the local scheme, the received
 * online schemes, the reward and whether a match is online. They change that state step by step,
 * so the order of the calls within a test matters.
 */
#include "assets/ArmyColors.h"

#include "rules/OfficerCatalog.h"
#include "rules/UnitState.h"

#include <gtest/gtest.h>

namespace zentara::assets {
namespace {

using platform::Image;
using platform::Pixel;
using platform::Texture;
using protocol::ArmyColorRegionData;
using protocol::ArmyColorSchemeData;
using rules::Player;
using rules::UnitState;
using rules::UnitType;

// One sample for each way the recolouring treats a pixel: Armour takes the primary colour, Joint
// the secondary, Lamp the accent, and the dark Shadow stays as it is.
constexpr Pixel Armour{180, 190, 210, 255};
constexpr Pixel Joint{90, 80, 70, 255};
constexpr Pixel Lamp{20, 200, 250, 255};
constexpr Pixel Shadow{4, 5, 8, 120};
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Green{0, 255, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

Image Row(std::initializer_list<Pixel> pixels) {
    Image image(static_cast<int>(pixels.size()), 1);
    std::copy(pixels.begin(), pixels.end(), image.Pixels().begin());
    return image;
}

ArmyColorSchemeData Scheme(std::string primary) {
    return {.UseOriginalColors = false, .Primary = {primary}, .Secondary = {"#00FF00"}, .Accent = {"#0000FF"}};
}

// The cache is a temporary, so no result of an earlier call can be handed back here.
Image Painted(const Image& sprite, const ArmyColorSchemeData& scheme) {
    return ArmyColorTextureCache().Get(Texture(sprite), UnitType::Tank, scheme).Pixels();
}

TEST(Recolor, PaintsTheThreeFamiliesAndLeavesOutlineAndAlpha) {
    EXPECT_EQ(Painted(Row({Armour, Joint, Lamp, Shadow, {}}), Scheme("#FF0000")), Row({Red, Green, Blue, Shadow, {}}));
    // Text that is no colour paints white, and the pixel keeps its alpha of 40.
    EXPECT_EQ(Painted(Row({{180, 190, 210, 40}}), Scheme("no colour")), Row({{255, 255, 255, 40}}));
}

TEST(Recolor, KeepsTheShadingOnLightAndDarkArmourAlike) {
    const Image light = Painted(Row({{100, 110, 120, 255}, {200, 220, 240, 255}}), Scheme("#900000"));
    // Each channel here is half of that in the light sprite (50 to 100, 60 to 120), so equal
    // results show that shading follows a pixel's brightness relative to its sprite.
    const Image dark = Painted(Row({{50, 55, 60, 255}, {100, 110, 120, 255}}), Scheme("#900000"));
    EXPECT_EQ(light, dark);
    // 96 is two thirds of 0x90 (144), just as the pixel's green of 110 is two thirds of 165, the
    // mean of 110 and 220.
    EXPECT_EQ(light.At(0, 0), (Pixel{96, 0, 0, 255}));
    EXPECT_GT(light.At(1, 0).r, 190);
}

TEST(Recolor, AGradientRunsAcrossTheRegionInItsDirection) {
    struct Case {
        int direction;
        Pixel topLeft;
        Pixel bottomRight;
    };
    constexpr Pixel Between{128, 0, 128, 255};
    // Direction 0 runs from bottom to top, 1 from left to right and 2 along the diagonal, which
    // leaves the other two corners halfway at 128. Direction 3 gives the same picture as 0.
    for (const Case& expected : {Case{0, Blue, Red}, {1, Red, Blue}, {2, Between, Between}, {3, Blue, Red}}) {
        ArmyColorSchemeData scheme = Scheme("");
        scheme.Primary = {"#FF0000", "#0000FF", true, expected.direction};
        const Image image = Painted(Image(2, 2, Armour), scheme);
        EXPECT_NEAR(image.At(0, 0).r, expected.topLeft.r, 1) << expected.direction;
        EXPECT_NEAR(image.At(1, 1).r, expected.bottomRight.r, 1) << expected.direction;
        // Bottom left and top right are the two ends of the gradient in all four cases, so they
        // can be compared exactly.
        EXPECT_EQ(image.At(0, 1), Red);
        EXPECT_EQ(image.At(1, 0), Blue);
    }
}

TEST(ParseColor, ReadsTheFormsOfHtml) {
    EXPECT_EQ(ParseColor("#1976d2"), Rgb(0x19, 0x76, 0xD2));
    // Short forms double each digit, and a fourth digit is the alpha: F, 8, 0, 8 become FF, 88,
    // 00, 88.
    EXPECT_EQ(ParseColor("#F808"), Rgb(0xFF, 0x88, 0, 0x88));
    EXPECT_EQ(ParseColor("Teal"), Rgb(0, 0x80, 0x80));
    // "#-1-1-1" has the length of a valid colour, so it fails only if signs are refused as digits.
    // The last text shows that a trailing space is not trimmed.
    for (const std::string_view text : {"", "#", "1976D2", "#1976D", "#1976DG", "#-1-1-1", "#1976D2 "}) {
        EXPECT_FALSE(ParseColor(text)) << text;
    }
}

class Armies : public testing::Test {
protected:
    Pixel ArmourOf(const UnitState& unit) const { return colors.ArmyColorTextureFor(unit, sprite).Pixels().At(0, 0); }

    ArmyColors colors;
    const Texture sprite{Row({Armour, Joint})};
    UnitState own{Player::P1, UnitType::Tank};
    UnitState enemy{Player::P2, UnitType::Tank};
};

TEST_F(Armies, OfflineOnlyPlayerOneWearsColoursAndOnlyWithTheReward) {
    colors.LoadLocalArmyColorScheme(Scheme("#FF0000").ToJson());
    // These colours must stay without effect, because no online match has been set.
    colors.ReceiveOnlineArmyColors(Scheme("#0000FF").ToJson(), Scheme("#0000FF").ToJson());
    EXPECT_EQ(ArmourOf(own), Armour);
    EXPECT_EQ(colors.OnlineLocalArmyColorsJson(), "");

    colors.SetArmyColorsReward(true);
    EXPECT_EQ(ArmourOf(own), Red);
    EXPECT_EQ(ArmourOf(enemy), Armour);
    EXPECT_EQ(colors.OnlineLocalArmyColorsJson(), Scheme("#FF0000").ToJson());
    EXPECT_EQ(colors.ArmyColorTextureFor(own, sprite), colors.ArmyColorTextureFor(own, sprite));

    colors.SetLocalScheme({});
    // A default scheme gives back the sprite itself, not a repainted copy.
    EXPECT_EQ(colors.ArmyColorTextureFor(own, sprite), sprite);
}

TEST_F(Armies, OnlineEachSideWearsWhatItSent) {
    colors.SetLocalScheme(Scheme("#FF0000"));
    // The blank first text stands for player one, who thus sent no colours.
    colors.ReceiveOnlineArmyColors(" ", Scheme("#0000FF").ToJson());
    colors.SetOnlineMatch(true);
    EXPECT_EQ(ArmourOf(enemy), Blue);
    colors.SetArmyColorsReward(true);
    // Even with the reward, the local red is not used online: player one sent nothing and keeps
    // the original armour.
    EXPECT_EQ(ArmourOf(own), Armour);
}

TEST_F(Armies, AnOverrideAppliesToItsUnitTypeButNotToOfficers) {
    ArmyColorSchemeData scheme = Scheme("#FF0000");
    // Only a primary is overridden, so the joints keep the scheme's green. The lower-case "mech"
    // does not match its unit type, and the mech below stays red.
    scheme.UnitOverrides = {{.UnitId = "Tank", .Primary = ArmyColorRegionData{"#0000FF"}},
                            {.UnitId = "mech", .Primary = ArmyColorRegionData{"#0000FF"}}};
    colors.SetLocalScheme(scheme);
    colors.SetArmyColorsReward(true);
    EXPECT_EQ(colors.ArmyColorTextureFor(own, sprite).Pixels(), Row({Blue, Green}));
    EXPECT_EQ(ArmourOf(UnitState(Player::P1, UnitType::Mech)), Red);
    own.ApplyOfficer(rules::OfficerCatalog::Create(rules::OfficerCatalog::JarekTal));
    EXPECT_EQ(ArmourOf(own), Red);
}

} // namespace
} // namespace zentara::assets

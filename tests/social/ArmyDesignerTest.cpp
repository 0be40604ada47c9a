/*
 * Plays the army colour screen through clicks, keys and visible texts, then tests the draft behind
 * it and the colour conversion directly. Edits stay in the draft until a save succeeds; the worn
 * scheme is read separately to show that.
 */
#include "assets/ArmyColors.h"
#include "protocol/PlayerRules.h"
#include "social/Social.h"
#include "support/backend/SocialFixtures.h"
#include "support/game/SocialDriver.h"

#include <gtest/gtest.h>

namespace zentara::social {
namespace {

using namespace support;
using ui::ScreenMode;

constexpr Vec2 HexField{1040, 270};

/// The reward comes while the game is running.
class ArmyDesigner : public testing::Test, public SocialDriver {
protected:
    // The reward must be given before the profile is read and the designer opened. The closing
    // frame draws the screen, so that the first click finds something.
    ArmyDesigner() {
        GiveReward(Server(), Id(), protocol::PlayerProfileRules::ArmyColorsRewardId);
        const auto profile = StoredProfile();
        Social().profile.Open(profile, std::nullopt);
        Social().armyDesigner.Open();
        Frame();
    }

    std::string WornColor() { return Colors().LocalScheme().Primary.ColorAHex; }
};

TEST_F(ArmyDesigner, TakesColorsFromThePickersAndTheHexField) {
    Click(625, 310);
    EXPECT_TRUE(Shows("#FFFFFF"));
    // This press picks a hue while the colour is still white, where it cannot be seen. The next
    // one moves to full saturation and brings it out, so the hue must be kept apart from the
    // colour.
    Click(912, 390);
    Click(879.9f, 310);
    EXPECT_TRUE(Shows("#00FF00")) << "white keeps the hue that was picked";

    // Four digits are no colour, so the previous one stays.
    FillCode(HexField, "#1234\n");
    EXPECT_TRUE(Shows("Invalid HEX color.") && Shows("#00FF00"));
    Click(HexField);
    Press(platform::Key::Backspace);
    // Backspace leaves "#00FF0". The "a" fills the sixth digit and the "b" no longer fits.
    Type("ab\n");
    EXPECT_TRUE(Shows("#00FF0A")) << "a press goes on from the end of the code";
    // The "x" and the inner "#" are dropped, leaving C6282A. No Enter follows, so the save has to
    // take up the typed code itself.
    FillCode(HexField, "c6x28#2a");
    FailNext("SaveArmyColors");
    ClickText("SAVE");
    EXPECT_TRUE(Shows("Could not save army colors."));
    EXPECT_TRUE(Colors().LocalScheme().UseOriginalColors);
    ClickText("SAVE");
    EXPECT_EQ(WornColor(), "#C6282A");

    ClickText("ORIGINAL COLORS");
    ClickText("SAVE");
    EXPECT_EQ(Colors().LocalScheme(), protocol::ArmyColorSchemeData{});
}

TEST_F(ArmyDesigner, ASaveThatEndsAfterLeavingCountsFromTheNextStart) {
    FillCode(HexField, "C62828\n");
    const auto answer = Transport().HoldNext("SaveArmyColors");
    ClickText("SAVE");
    ClickText("BACK");
    answer.Resolve();
    EXPECT_EQ(CurrentScreen(), ScreenMode::Menu);
    // The late answer does not change the colours of the running game, though the server has
    // stored them.
    EXPECT_TRUE(Colors().LocalScheme().UseOriginalColors);
    Restart();
    EXPECT_EQ(WornColor(), "#C62828");
    EXPECT_TRUE(Colors().HasArmyColorsReward());
}

TEST(ArmyDraft, ArmyWideEditsOverwriteOnlyTheirRegionOfEachUnit) {
    ArmyDraft draft({.UnitOverrides = {{.UnitId = "HQ", .Enabled = false}}});
    draft.EditUnit();
    EXPECT_FALSE(draft.Scheme().UseOriginalColors);
    draft.SetColor("#111111");
    draft.SelectRegion(1);
    draft.SetColor("#222222");
    EXPECT_EQ(draft.Scheme().Primary, ArmyDraft::Region{});

    // The HQ has an entry, but a disabled one, so the edits that follow count for the whole army.
    draft.ShiftUnit(-1);
    EXPECT_FALSE(draft.EditsUnit()) << "the HQ's own colours are switched off";
    draft.SelectColor(true);
    draft.SetColor("#333333");
    const auto& overrides = draft.Scheme().UnitOverrides;
    EXPECT_EQ(overrides.at(0).Secondary, draft.Scheme().Secondary);
    // The unit's first colour was #222222. The army-wide edit replaces its entire second region,
    // not just the colour that was changed, and leaves the first region at #111111.
    EXPECT_EQ(overrides.at(1).Secondary->ColorAHex, "#172432");
    EXPECT_EQ(overrides.at(1).Secondary->ColorBHex, "#333333");
    EXPECT_EQ(overrides.at(1).Primary->ColorAHex, "#111111");

    // Removes the entry of the HQ, the unit now selected, which leaves one override.
    draft.ResetUnit();
    draft.ShiftUnit(1);
    draft.EditUnit();
    draft.SelectRegion(0);
    EXPECT_EQ(overrides.size(), 1u);
    EXPECT_EQ(draft.CurrentRegion().ColorAHex, "#111111") << "its colours are taken up again, not reset";
}

TEST(Hsv, GivesEveryColorBack) {
    // Black and greys have no hue and still must come back digit for digit.
    for (const char* hex : {"#000000", "#808080", "#FF0000", "#C628A0", "#1976D2", "#40C020", "#FFD54F"})
        EXPECT_EQ(ToHex(Hsv::Of(assets::ParseColor(hex).value()).ToColor()), hex);
}

} // namespace
} // namespace zentara::social

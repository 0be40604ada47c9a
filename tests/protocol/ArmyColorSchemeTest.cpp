/*
 * Checks that colour schemes read from JSON fall back to defaults, as a whole or by region, and
 * how overrides for units are found and revived.
 */
#include "protocol/ArmyColorScheme.h"

#include <gtest/gtest.h>

namespace zentara::protocol {
namespace {

TEST(ArmyColorScheme, TextThatCannotBeUnderstoodGivesTheDefault) {
    for (const std::string_view json :
         {"", " ", "null", "[]", "{", R"({"Version":2,"UseOriginalColors":false})", R"({"Primary":7})"}) {
        EXPECT_EQ(ArmyColorSchemeData::FromJson(json), ArmyColorSchemeData()) << json;
    }
}

TEST(ArmyColorScheme, MissingRegionsArePlainBlueAndNullOverridesHarmless) {
    // A null region counts as missing and a null override is skipped. An override that does not
    // mention Enabled is active.
    const auto scheme = ArmyColorSchemeData::FromJson(
        R"({"Version":1,"UseOriginalColors":false,"Accent":null,"UnitOverrides":[null,{"UnitId":"Tank"}]})");
    EXPECT_FALSE(scheme.UseOriginalColors);
    EXPECT_EQ(scheme.Secondary.ColorAHex, "#1976D2");
    EXPECT_EQ(scheme.Accent.ColorBHex, "#0D2742");
    ASSERT_TRUE(scheme.FindOverride("Tank"));
    EXPECT_EQ(ArmyColorSchemeData::FromJson(scheme.ToJson()), scheme);
}

TEST(ArmyColorScheme, ADisabledOverrideIsRevivedWithTheArmysColours) {
    ArmyColorSchemeData scheme;
    scheme.UnitOverrides = {{.UnitId = "Tank", .Enabled = false, .Accent = ArmyColorRegionData{"#000000"}}};
    EXPECT_FALSE(scheme.FindOverride("Tank"));
    // Black differs from the army's accent, so equality proves the reset. The old entry is reused,
    // which keeps the count at one.
    EXPECT_EQ(scheme.EnsureOverride("Tank").Accent, scheme.Accent);
    EXPECT_TRUE(scheme.FindOverride("Tank"));
    EXPECT_EQ(scheme.UnitOverrides.size(), 1U);
}

} // namespace
} // namespace zentara::protocol

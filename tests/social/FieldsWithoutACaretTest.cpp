/*
 * Runs one script against two code fields, join code and army colour: empty the field, type, try
 * caret, selection and clipboard keys, then read what is left. The same field is then tapped on a
 * touch device to see which keyboard comes up. Each case gets a driver of its own, so nothing
 * carries over from one field to the other.
 */
#include "protocol/PlayerRules.h"
#include "social/Social.h"
#include "support/backend/SocialFixtures.h"
#include "support/game/SocialDriver.h"

#include <gtest/gtest.h>

#include <functional>

namespace zentara::social {
namespace {

using platform::Key;
using namespace support;

// Codes are typed and taken back at their end: no key moves into them, selects them or pastes.
TEST(FieldsWithoutACaret, EditOnlyAtTheEndAndEraseOnlyByBackspace) {
    struct Case {
        const char* field;
        std::function<void(SocialDriver&)> open;
        Vec2 point;
    };
    const Case cases[] = {
        {"join code", [](SocialDriver& driver) { driver.ClickText("PLAYER VS PLAYER"); }, {530, 504}},
        {"army colour",
         [](SocialDriver& driver) {
             // The reward is stored before the profile is read, so the designer opens with a
             // profile that already holds it.
             GiveReward(driver.Server(), driver.Id(), protocol::PlayerProfileRules::ArmyColorsRewardId);
             driver.Social().profile.Open(driver.StoredProfile(), std::nullopt);
             driver.Social().armyDesigner.Open();
         },
         {1040, 270}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.field);
        SocialDriver driver;
        test.open(driver);
        driver.Click(test.point);
        for (int stroke = 0; stroke < 8; ++stroke)
            driver.Press(Key::Backspace);
        driver.Type("ab12");
        for (const Key key : {Key::Home, Key::Left})
            driver.Press(key);
        driver.Press(Key::A, {Key::LeftCtrl});
        driver.GetPlatform().GetClipboard().SetText("99");
        driver.Press(Key::V, {Key::LeftCtrl});
        // "AB12" loses its 2 here, Delete then takes nothing, and "e" makes "AB1E". A working
        // Home, select-all or paste would leave other text.
        driver.Press(Key::Backspace);
        driver.Press(Key::Delete);
        driver.Type("e");
        EXPECT_TRUE(driver.Shows("AB1E")) << driver.AllText();

        driver.BecomeTouchDevice();
        driver.Tap(test.point);
        const auto keyboard = driver.GetPlatform().GetKeyboard().VisibleSession();
        ASSERT_TRUE(keyboard);
        EXPECT_EQ(keyboard->layout, platform::KeyboardLayout::AsciiCapable);
    }
}

} // namespace
} // namespace zentara::social

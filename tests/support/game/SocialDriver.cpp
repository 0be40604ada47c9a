/*
 * Gives tests the game's social parts, and builds text entry from the base driver's clicks and key
 * presses. Server failures and call counts go through the transport, which holds prepared answers
 * and a list of the functions called.
 */
#include "support/game/SocialDriver.h"

#include "game/GameParts.h"

#include <algorithm>

namespace zentara::support {

social::Social& SocialDriver::Social() {
    return Game().Parts().social;
}

assets::ArmyColors& SocialDriver::Colors() {
    return Game().Parts().assets.units.Colors();
}

std::string SocialDriver::Id() {
    return Game().GetServices().profile.PlayerId();
}

protocol::PlayerProfileData SocialDriver::StoredProfile() {
    // Asked before the frame and read after it, so the answer has to arrive within that one frame.
    const auto profile = Game().GetServices().profile.GetProfileAsync(Id());
    Frame();
    return profile.Result();
}

void SocialDriver::ShowProfile(const std::string& playerId) {
    Game().Parts().router.Register(game::PopupId::Rankings, Social().profile);
    Social().profile.Open(playerId);
    Frame();
}

void SocialDriver::OpenChat() {
    ClickText("CHAT");
    Frame();
}

void SocialDriver::Fill(Vec2 field, std::string_view text) {
    Click(field);
    Press(platform::Key::A, {platform::Key::LeftCtrl});
    Type(text);
}

void SocialDriver::FillCode(Vec2 field, std::string_view text) {
    constexpr int LongestCode = 12;
    Click(field);
    // All 12 strokes go out whatever the field holds; a longer code would keep its beginning.
    for (int stroke = 0; stroke < LongestCode; ++stroke)
        Press(platform::Key::Backspace);
    Type(text);
}

void SocialDriver::FailNext(const std::string& function) {
    Transport().AnswerNext(function, {500, "{}"});
}

int SocialDriver::CallsOf(std::string_view function) {
    return static_cast<int>(std::count(Transport().functions.begin(), Transport().functions.end(), function));
}

} // namespace zentara::support

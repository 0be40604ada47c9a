#pragma once

#include "support/game/GameDriver.h"

namespace zentara::assets {
class ArmyColors;
}
namespace zentara::social {
struct Social;
}

namespace zentara::support {

/// A GameDriver that reaches the profile, the chat and the army colours.
class SocialDriver : public GameDriver {
public:
    using GameDriver::GameDriver;

    social::Social& Social();
    assets::ArmyColors& Colors();
    std::string Id();
    /// As the server has it now.
    protocol::PlayerProfileData StoredProfile();

    /// Shows the profile popup by itself, in the place of the rankings that hold it in the game.
    void ShowProfile(const std::string& playerId);
    void OpenChat();
    /// Replaces the text of the field at that point.
    void Fill(Vec2 field, std::string_view text);
    /// The same for a short code in a field without a caret, which is taken back from its end.
    void FillCode(Vec2 field, std::string_view text);
    /// The next request for the function fails.
    void FailNext(const std::string& function);
    int CallsOf(std::string_view function);
};

} // namespace zentara::support

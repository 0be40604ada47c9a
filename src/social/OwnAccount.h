#pragma once

#include "core/Task.h"

namespace zentara::assets {
class ArmyColors;
}
namespace zentara::protocol {
struct PlayerProfileData;
}
namespace zentara::services {
struct Services;
}
namespace zentara::ui {
class Navigation;
}

namespace zentara::social {

struct OwnPlayer;

/// The account that this device plays on: signing in, linking and deleting it, and what follows from each.
class OwnAccount {
public:
    OwnAccount(services::Services& services, OwnPlayer& player, assets::ArmyColors& colors, ui::Navigation& navigation)
        : services_(services), player_(player), colors_(colors), navigation_(navigation) {}

    /// Signs in, loads the profile and puts on its army colours.
    Task<> InitializeAsync();
    /// Becomes the player of the account chosen in the browser.
    Task<> SignInExistingAsync();
    /// Ties the account chosen in the browser to this player.
    Task<> LinkAsync();
    bool IsLinked() const;
    /// Quits the game once the server has verified the deletion.
    Task<> DeleteAsync();

    /// Takes over the rewards and the badge of a newer copy of the own profile.
    void Adopt(const protocol::PlayerProfileData& profile);

private:
    services::Services& services_;
    OwnPlayer& player_;
    assets::ArmyColors& colors_;
    ui::Navigation& navigation_;
};

} // namespace zentara::social

#pragma once

#include "protocol/Chat.h"
#include "ui/Screen.h"

#include <functional>
#include <string>

namespace zentara::social {

/// A window that another part of the game lays over the profile popup, which draws it and hands it the input.
class ProfileOverlay : public ui::Popup {
public:
    virtual void Open() = 0;
    virtual void Close() = 0;
};

/// What the profile popup tells the rest of the game. Any may stay empty.
struct ProfileHooks {
    std::function<void()> closed;
    /// An account was deleted or the device has signed in to another, so the rankings on show are out of date.
    std::function<void()> rankingsChanged;
    /// The own ranking row already has the new value.
    std::function<void(const std::string& playerId, bool visible)> founderVisibilityChanged;
    /// After a sign-in to another account: first false, then whether it is a super administrator's.
    std::function<void(bool authorized)> adminAccessChanged;

    std::function<void(const protocol::ChatPlayer&)> openPrivateChat;
    std::function<void()> openArmyDesigner;
    ProfileOverlay* rewards = nullptr;
};

/// Calls a hook that may be empty.
template <class Hook, class... Arguments>
void Notify(const Hook& hook, const Arguments&... arguments) {
    if (hook)
        hook(arguments...);
}

} // namespace zentara::social

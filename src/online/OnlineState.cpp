/*
 * Changes the state that online jobs share; an operation marks it busy from construction to
 * destruction.
 */
#include "online/OnlineState.h"

namespace zentara::online {

void OnlineState::ShowOnlinePopup(bool open) {
    onlinePopupOpen = open;
    adminTest = {};
}

bool OnlineState::HasQuickMatchSetupCountdown() const {
    return session.quickMatchSession && !session.matchStarted && matchSetup.SetupDeadlineUnixMilliseconds > 0;
}

Operation::Operation(OnlineState& state, StatusLine status)
    : state_(state), generation_(state.onlineOperationGeneration) {
    state_.busy = true;
    state_.status = std::move(status);
}

Operation::~Operation() {
    // After a cleanup the flag may already belong to a newer operation.
    if (IsCurrent())
        state_.busy = false;
}

} // namespace zentara::online

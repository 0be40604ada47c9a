#pragma once

#include "core/LocalizedFailure.h"
#include "missions/CustomMapDefinition.h"
#include "online/MatchTimes.h"
#include "online/SetupRecords.h"

#include <optional>
#include <string>
#include <string_view>

namespace zentara::online {

/// The guest's one action that awaits the host's answer.
struct PendingAction {
    std::int64_t sequence = 0;
    int unitId = 0;
    rules::MatchActionType type = rules::MatchActionType::MoveUnit;
};

/// What lasts as long as one session, or one setup against the fallback opponent, which has no session.
struct SessionState {
    bool isHost = false;
    bool isClientOnly = false;
    bool quickMatchSession = false; ///< Two officers a side, a countdown, and ranked.
    bool botFallbackSetup = false;
    bool matchStarted = false;
    bool forfeitSubmissionStarted = false; ///< This player is leaving, and waits for the server to note it.
    bool opponentDeparturePending = false; ///< The board is frozen.
    /// The relay shed this player's own connection to spare itself; it is dialled again after a wait.
    bool serverBusy = false;
    std::optional<PendingAction> pendingAction;
    MatchTimes times;
};

/// An administrator's quick match on a 3x3 map.
struct AdminTest {
    static constexpr int MapSize = 3;

    bool entered = false; ///< This player came by one of the test's entries.
    std::optional<missions::CustomMapDefinition> pendingMap;
};

/// The status line of online play, kept in both languages so that it is said in the one on show and turns with it.
/// Words that come finished, such as a peer's, stay as they came.
struct StatusLine : core::TextPair {
    StatusLine() = default;
    StatusLine(core::TextPair text) : TextPair(std::move(text)) {}
    StatusLine(Bilingual text) : TextPair(text) {}
    StatusLine(std::string words) : TextPair(Untranslated(std::move(words))) {}
    StatusLine(const char* words) : StatusLine(std::string(words)) {}

    bool empty() const { return german.empty() && english.empty(); }
    void clear() { *this = {}; }
    /// What it says now, in the language on show.
    bool operator==(std::string_view words) const { return Text() == words; }
};

/// What the jobs of online play share. What only one of them needs is its own.
struct OnlineState {
    StatusLine status;
    bool busy = false;
    bool cleanupInProgress = false;

    /// Grows with every cleanup and cancelled search. An operation that finds it moved after a wait writes nothing.
    int onlineOperationGeneration = 0;

    SessionState session;
    OnlineMatchSetupState matchSetup;
    AdminTest adminTest;
    bool onlinePopupOpen = false;

    /// A test map lasts only as long as the opening of the popup that brought it.
    void ShowOnlinePopup(bool open);

    /// There is a session, or a setup against the fallback opponent.
    bool HasRole() const { return session.isHost || session.isClientOnly; }
    bool CanBeginOperation() const { return !busy && !cleanupInProgress && !HasRole(); }
    bool HasQuickMatchSetupCountdown() const;
};

/// Keeps online play busy while a way into a session is under way, unless a cleanup overtakes it.
class Operation {
public:
    Operation(OnlineState& state, StatusLine status);
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;
    ~Operation();

    /// Ask after every wait.
    bool IsCurrent() const { return state_.onlineOperationGeneration == generation_; }

private:
    OnlineState& state_;
    int generation_;
};

} // namespace zentara::online

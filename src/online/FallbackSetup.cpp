/*
 * Fills the guest's seat with a bot and opens the host's setup for it. After a fruitless search, a
 * placeholder is seated first and replaced once the server has answered; a direct challenge comes
 * with its registration and needs one step. The match id decides whether the match is ranked.
 */
#include "online/FallbackSetup.h"

#include "core/Localization.h"
#include "core/Log.h"
#include "core/Text.h"
#include "match/MatchState.h"
#include "online/HostSetup.h"
#include "online/MatchBridge.h"
#include "online/OnlineState.h"
#include "services/IZentaraMatchResultBackend.h"

#include <algorithm>

namespace zentara::online {

using protocol::ZentaraFallbackMatchResponse;

Task<> FallbackSetup::PrepareQuickMatchBotFallbackAsync() {
    const Operation operation(state_,
                              core::TextPair("Bot wird für das Match vorbereitet …", "Preparing bot for the match …"));
    setup_.BeginBotFallbackSetup();
    // Overwrites the bot of an earlier match, so its id cannot linger while the request runs.
    SeatOpponent({});

    ZentaraFallbackMatchResponse registered;
    try {
        const ZentaraFallbackMatchResponse answer = co_await backend_.CreateFallbackMatchAsync();
        // A refusal is thrown into the same handler as a network error: `registered` stays empty,
        // and the match goes on unranked.
        if (!IsRegistered(answer))
            throw std::runtime_error("Ranked fallback match could not be created.");
        registered = answer;
    } catch (const std::exception& error) {
        Log::Warning("[RANKING] Bot fallback is unranked because registration failed: {}", error.what());
    }
    if (!operation.IsCurrent())
        co_return;
    SeatOpponent(registered);
    state_.status = core::TextPair("Bot gefunden und eingecheckt. Konfiguriere das Match.",
                                   "Bot found and checked in. Configure the match.");
}

void FallbackSetup::PrepareDirectBotChallenge(const ZentaraFallbackMatchResponse& registered) {
    setup_.BeginBotFallbackSetup();
    SeatOpponent(registered);
}

bool FallbackSetup::IsRegistered(const ZentaraFallbackMatchResponse& answer) {
    return core::EqualsIgnoreCase(answer.Status, protocol::RankedStatus::Created) && !core::IsBlank(answer.MatchId);
}

void FallbackSetup::SeatOpponent(const ZentaraFallbackMatchResponse& registered) {
    // Replaces the whole record. A blank name becomes "Bot", and a rating of -20 becomes 0.
    game_.Fallback() = {
        .quickMatchBotOpponentName = core::IsBlank(registered.OpponentName) ? "Bot" : registered.OpponentName,
        .quickMatchBotRating = std::max<std::int64_t>(0, registered.OpponentRating),
        .rankedFallbackMatchId = registered.MatchId,
    };
}

} // namespace zentara::online

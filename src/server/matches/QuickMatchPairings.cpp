#include "server/matches/QuickMatchPairings.h"

#include "protocol/Relay.h"
#include "server/Context.h"
#include "server/limits/RateLimiter.h"
#include "server/limits/ServerLimits.h"

#include <algorithm>
#include <cmath>

namespace zentara::server {
namespace {

/// Longer than the game gives the two players to find each other and to choose, so that a player left behind still
/// has the head place when its game gives up on the other and searches again.
constexpr double HeadPlaceSeconds = 120;
/// A pairing whose match has not begun by then is no longer a found match that one may leave before it begins.
constexpr double PairingSeconds = 600;

} // namespace

LeavingWaits& QuickMatchPairings::Waits() const {
    return memory_.Get<LeavingWaits>();
}

double QuickMatchPairings::WaitFor(const Searcher& searcher, UtcTime now) const {
    LeavingWaits& waits = Waits();
    return std::max(waits.byAccount.WaitFor(searcher.playerId, now),
                    waits.byAddress.WaitFor(searcher.clientAddress, now));
}

void QuickMatchPairings::RefuseWhileWaiting(const Searcher& searcher, UtcTime now) const {
    const double wait = WaitFor(searcher, now);
    if (wait > 0) {
        throw Throttled(protocol::FailureReason::TooManyRequests,
                        protocol::LeftMatchRefusal(static_cast<int>(std::ceil(wait))), wait);
    }
}

bool QuickMatchPairings::TakeHeadPlace(const std::string& playerId, UtcTime now) {
    const auto found = leftBehind_.find(playerId);
    if (found == leftBehind_.end())
        return false;
    const bool isCurrent = now < found->second;
    leftBehind_.erase(found);
    return isCurrent;
}

void QuickMatchPairings::NotePaired(const std::string& sessionId, const Searcher& host, const Searcher& guest,
                                    UtcTime now) {
    ForgetOld(now);
    pairings_.insert_or_assign(sessionId, Pairing{host, guest, now});
}

void QuickMatchPairings::NoteLeaving(const std::string& sessionId, const std::string& playerId, bool hasBegun,
                                     UtcTime now) {
    const auto found = pairings_.find(sessionId);
    if (found == pairings_.end())
        return;
    const Pairing pairing = found->second;
    // Only the first to go left the other; once the match has begun, leaving is the forfeit's business.
    pairings_.erase(found);
    if (hasBegun)
        return;
    const bool hostLeft = pairing.host.playerId == playerId;
    const Searcher& leaving = hostLeft ? pairing.host : pairing.guest;
    const Searcher& left = hostLeft ? pairing.guest : pairing.host;
    const ServerLimits& limits = memory_.Get<ServerLimits>();
    const DoublingWait::Span span{limits.leftMatchWaitSeconds, limits.longestLeftMatchWaitSeconds};
    LeavingWaits& waits = Waits();
    waits.byAccount.Earn(leaving.playerId, span, now);
    waits.byAddress.Earn(leaving.clientAddress, span, now);
    leftBehind_.insert_or_assign(left.playerId, now.AddSeconds(HeadPlaceSeconds));
}

// Now and then, so that a pairing costs the same however many there are.
void QuickMatchPairings::ForgetOld(UtcTime now) {
    if (pairings_.size() + leftBehind_.size() < forgetAtSize_)
        return;
    std::erase_if(pairings_,
                  [&](const auto& entry) { return now.SecondsSince(entry.second.pairedAt) >= PairingSeconds; });
    std::erase_if(leftBehind_, [&](const auto& entry) { return !(now < entry.second); });
    forgetAtSize_ = std::max<size_t>(1024, (pairings_.size() + leftBehind_.size()) * 2);
}

} // namespace zentara::server

#pragma once

#include "missions/CustomMapDefinition.h"
#include "services/RankingDataPage.h"

#include <functional>
#include <optional>
#include <string>

namespace zentara::online {

/// A popup of the main menu from which a player can be challenged.
class ChallengeSource {
public:
    virtual ~ChallengeSource() = default;

    virtual bool IsOpen() const = 0;

    /// Makes way for the waiting room. Called only while the popup is open.
    virtual void CloseForChallenge() = 0;

    /// Why a challenge came to nothing. Called only while the popup is open.
    virtual void ShowChallengeRefusal(const std::string& message) = 0;
};

/// What is built on online play and wants to hear from it. The game sets these; any may stay empty.
struct OnlineHooks {
    ChallengeSource* chat = nullptr;
    ChallengeSource* rankings = nullptr;

    /// The player pressed BLOCK on a challenge, which is declined as well.
    std::function<void(const std::string& playerId, const std::string& displayName)> blockChallenger;

    /// A result has changed the rankings; this is the player's row now.
    std::function<void(const std::optional<services::PlayerRankingEntry>&)> ownRankingChanged;
};

/// What the other screens may ask of online play.
class OnlinePlay {
public:
    virtual ~OnlinePlay() = default;

    /// No operation or search runs, and there is neither a session nor a result on its way to the server.
    virtual bool IsIdle() const = 0;
    virtual bool IsOnlinePopupOpen() const = 0;

    /// Returns at once. It ends in the waiting room or in `ChallengeSource::ShowChallengeRefusal`.
    /// Of the row it reads `PlayerId`, `PlayerName` and `IsBot`.
    virtual void StartDirectChallenge(const services::PlayerRankingEntry& target) = 0;

    /// For administrators: shows the main menu with the online popup and searches a quick match on a 3x3 map. With
    /// none, this device joins as the partner of one that brings the map.
    virtual void StartAdminQuickMatchTest(std::optional<missions::CustomMapDefinition> map) = 0;

    /// Maintenance has begun: stops a search or a setup, and leaves a running match alone.
    virtual void ApplyMaintenanceBlock() = 0;
    /// Maintenance is over: the notice that it stopped the search goes.
    virtual void LiftMaintenanceBlock() = 0;
};

} // namespace zentara::online

#include "support/backend/SocialFixtures.h"

#include "core/Random.h"
#include "protocol/PlayerRules.h"
#include "support/backend/TestServer.h"

namespace zentara::support {

void GiveReward(TestServer& server, const std::string& playerId, std::string_view rewardId) {
    server.Store().Execute("INSERT INTO rewards (player_id, reward_id) VALUES (?, ?)", playerId, rewardId);
    if (rewardId == protocol::PlayerProfileRules::FounderRewardId)
        GiveAward(server, playerId, rewardId);
}

void GiveAward(TestServer& server, const std::string& playerId, std::string_view awardId, std::optional<int> year,
               std::optional<int> month) {
    server.Store().Execute(
        "INSERT INTO award_grants (player_id, award_id, granted_at, year, month) VALUES (?, ?, ?, ?, ?)", playerId,
        awardId, server.Now(), year, month);
}

std::string FoundAlliance(TestServer& server, TestPlayer& leader, const std::string& name, const std::string& tag) {
    const protocol::AllianceSettings settings{.name = name, .tag = tag, .emblemId = "hel3"};
    return server.Await(leader.services.alliances.CreateAllianceAsync(settings)).value().AllianceId;
}

void Say(TestServer& server, TestPlayer& sender, const std::string& text, const std::string& recipientId,
         bool toAlliance) {
    const protocol::ChatSendResponse answer =
        server.Await(sender.services.chat.SendAsync(core::IdSource().NewId(), text, recipientId, toAlliance));
    if (!answer.Message)
        throw std::runtime_error("The message was refused: " + answer.Error);
    server.SetTime(server.Now().AddSeconds(3));
}

} // namespace zentara::support

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zentara::support {

class TestServer;
struct TestPlayer;

/// Stores a backer's reward as an administrator's grant would, the founder's award included.
void GiveReward(TestServer& server, const std::string& playerId, std::string_view rewardId);
void GiveAward(TestServer& server, const std::string& playerId, std::string_view awardId, std::optional<int> year = {},
               std::optional<int> month = {});

/// An open alliance led by the player; gives its id.
std::string FoundAlliance(TestServer& server, TestPlayer& leader, const std::string& name, const std::string& tag);

/// Sends a chat message and waits out the pause that the server wants before the next.
void Say(TestServer& server, TestPlayer& sender, const std::string& text, const std::string& recipientId = "",
         bool toAlliance = false);

} // namespace zentara::support

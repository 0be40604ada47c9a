#pragma once

#include "Account.h"

#include <span>
#include <string>

namespace zentara::load {

/// What a chat flood left: so many world messages of so many accounts, and as many private ones of theirs to one
/// player, as one message every 3 seconds of each account stores in hours.
struct ChatFloodSettings {
    int senders = 50;
    int messages = 200'000;
    /// Feeds read one after the other, for each reader.
    int samples = 200;
};

/// Accounts that the flood needs: the senders, a reader of world chat and the player whom the senders write to.
inline int ChatFloodAccounts(const ChatFloodSettings& settings) {
    return settings.senders + 2;
}

/// Writes what the flood sent straight into the database of a server that is not running.
void StoreChatFlood(const ChatFloodSettings& settings, const std::string& dataFolder,
                    std::span<const Account> accounts);

/// Lets the flood go on for a few messages of each sender, as the server takes them, and times the feeds of the
/// reader and of the player written to, before and after each blocks the senders.
void TimeFeedsAfterChatFlood(const ChatFloodSettings& settings, const std::string& url, const std::string& dataFolder,
                             std::span<const Account> accounts);

} // namespace zentara::load

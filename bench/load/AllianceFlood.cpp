#include "AllianceFlood.h"

#include "core/Text.h"
#include "protocol/AllianceRules.h"
#include "support/backend/RawConnection.h"

#include <fmt/format.h>

#include <stdexcept>

namespace zentara::load {
namespace {

constexpr size_t TagLength = 5;
constexpr size_t NameIdLength = 12;

/// Name and tag from the account's id, which is hexadecimal: a tag of capitals, one of about a million.
protocol::AllianceSettings SettingsOf(const Account& account) {
    std::string tag;
    for (size_t index = 0; index < TagLength && index < account.id.size(); ++index) {
        const char digit = account.id[index];
        tag += static_cast<char>('A' + (digit <= '9' ? digit - '0' : digit - 'a' + 10));
    }
    const std::string text(protocol::MaxAllianceTextLength, 'x');
    return {.name = fmt::format("Band {}", account.id.substr(0, NameIdLength)),
            .tag = tag,
            .description = text,
            .messageToAll = text,
            .emblemId = protocol::AllianceEmblemId(protocol::AllianceFaction::VudeduConfederation, 0)};
}

} // namespace

std::string UnchangedAlliance(const Account& account) {
    return protocol::AllianceSettingsArguments(SettingsOf(account)).Text();
}

void FoundAlliances(const std::string& url, std::span<const Account> accounts) {
    support::RawConnection connection(url);
    for (const Account& account : accounts) {
        connection.Send(support::RawCall("ZentaraBackend/CreateAlliance", UnchangedAlliance(account), account.token));
        const std::string response = connection.ReceiveResponse();
        // Two ids that begin alike leave one account without an alliance, whose updates are refused at once.
        if (!response.starts_with("HTTP/1.1 200") || !core::Contains(response, R"("Success":true)"))
            throw std::runtime_error(fmt::format("An alliance of the flood could not be founded: {}", response));
    }
}

} // namespace zentara::load

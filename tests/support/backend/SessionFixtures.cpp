#include "support/backend/SessionFixtures.h"

#include "support/backend/TestServer.h"

namespace zentara::support {

SessionPair MeetByCode(TestServer& server, TestPlayer& host, TestPlayer& guest) {
    SessionPair pair;
    pair.host = server.Await(host.services.sessions.CreateAsync());
    pair.guest = server.Await(guest.services.sessions.JoinByCodeAsync(pair.host->Code()));
    server.Settle();
    return pair;
}

SessionPair MeetInQueue(TestServer& server, TestPlayer& host, TestPlayer& guest) {
    const auto waiting = host.services.sessions.MatchmakeAsync();
    server.Settle();
    const auto arriving = guest.services.sessions.MatchmakeAsync();
    server.Settle();
    return {server.Await(waiting), server.Await(arriving)};
}

void PassSeconds(TestServer& server, int seconds) {
    for (int second = 0; second < seconds; ++second) {
        server.Advance(1);
        server.Settle();
    }
}

} // namespace zentara::support

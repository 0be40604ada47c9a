#pragma once

#include "net/Session.h"

namespace zentara::support {

class TestServer;
struct TestPlayer;

/// The two seats of one session.
struct SessionPair {
    std::shared_ptr<net::Session> host;
    std::shared_ptr<net::Session> guest;
};

/// Both return with the two players connected to each other.
SessionPair MeetByCode(TestServer& server, TestPlayer& host, TestPlayer& guest);
SessionPair MeetInQueue(TestServer& server, TestPlayer& host, TestPlayer& guest);

/// Lets the time pass second by second, and the traffic of each second arrive.
void PassSeconds(TestServer& server, int seconds);

} // namespace zentara::support

#pragma once

#include <string>
#include <vector>

namespace zentara::load {

class ServerProcess;

/// Relay seats that ask for large echoes and never read them, on a line so slow that what is sent to them stays with
/// the server, while one fair caller goes on calling. Reports how far the server's memory rose and how the caller
/// fared. Each token seats up to four.
void MeasureUnreadSeats(const ServerProcess& server, const std::vector<std::string>& tokens, int seats,
                        const std::string& fairToken);

} // namespace zentara::load

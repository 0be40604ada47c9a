#pragma once

#include "server/http/HttpServer.h"
#include "server/limits/ServerLimits.h"

#include <string>
#include <string_view>
#include <sys/types.h>

namespace zentara::load {

/// The server's defaults, but with the limits per client address lifted, since every player of the load shares one.
server::ServerLimits LoadLimits();

/// The server in a process of its own, so that its memory and processor time can be told from the load's.
/// Make it while this process has no other thread and no open database.
class ServerProcess {
public:
    /// `tls` names the certificate and key files, if the server is to speak TLS.
    ServerProcess(const std::string& dataFolder, int servingThreads, const server::ServerLimits& limits = LoadLimits(),
                  const server::ListenOptions& tls = {});
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    const std::string& Url() const { return url_; }
    double PeakMebibytes() const;
    double ResidentMebibytes() const;
    double ProcessorSeconds() const;

private:
    /// A size from the server's /proc status, such as "VmRSS:".
    double StatusMebibytes(std::string_view field) const;

    pid_t id_ = 0;
    int link_ = -1;
    std::string url_;
};

} // namespace zentara::load

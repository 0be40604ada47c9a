#pragma once

#include "core/Files.h"
#include "protocol/SignIn.h"

#include <optional>
#include <string>

namespace zentara::net {

/// Where this device keeps what signs it in.
struct DeviceSettings {
    /// Holds the cached sessions.
    std::string dataFolder;
    /// Holds the device id: apart from the data, so that a reinstall finds the account again.
    std::string configFolder;
    /// Each profile is a player of its own on the same device.
    std::string profile;
};

/// The file of the device id is there but cannot be read, or holds no id. It is left as it is: another id in its
/// place would lose the account that the old one signs in to.
class DeviceIdUnreadable : public core::FileError {
public:
    DeviceIdUnreadable(std::string file, const std::string& message)
        : core::FileError(message), file_(std::move(file)) {}
    const std::string& File() const { return file_; }

private:
    std::string file_;
};

/// The two secrets that this device holds for one server, each in an owner-only file.
class DeviceSecrets {
public:
    DeviceSecrets(DeviceSettings settings, const protocol::ServerAddress& server);

    const std::string& Profile() const { return settings_.profile; }

    /// Random, made once, and different for every server. Throws DeviceIdUnreadable if its file is there but cannot be
    /// read, and FileError, naming that file and the cause, if it cannot be made.
    std::string DeviceId() const;

    std::optional<std::string> CachedSession() const;
    /// A failure is only logged: the session still works, and the device account brings the player back.
    void CacheSession(const std::string& token) const;
    void ForgetSession() const;

private:
    std::string SessionFile() const;

    DeviceSettings settings_;
    std::string serverName_;
};

} // namespace zentara::net

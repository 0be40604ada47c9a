#pragma once

#include "core/UtcTime.h"

#include <mutex>
#include <string>
#include <unordered_map>

namespace zentara::server {

/// A wait that doubles each time its key earns it again, up to a longest, such as an account that keeps leaving what
/// it asked for. A key is forgotten once its wait ended as long ago as the longest wait, or when it is forgiven.
/// Safe to use from any thread.
class DoublingWait {
public:
    /// The first wait, and the longest that doubling reaches.
    struct Span {
        double firstSeconds = 0;
        double longestSeconds = 0;
    };

    /// Seconds until the key may go on; 0 when it may at once.
    double WaitFor(const std::string& key, UtcTime now);
    /// Starts the key's next wait, twice its last, and answers it in seconds.
    double Earn(const std::string& key, const Span& span, UtcTime now);
    void Forgive(const std::string& key);

private:
    struct Entry {
        double lastSeconds = 0;
        UtcTime until;
        double longestSeconds = 0;
    };

    static bool IsOver(const Entry& entry, UtcTime now);
    void ForgetOver(UtcTime now);

    std::mutex mutex_;
    std::unordered_map<std::string, Entry> entries_;
    size_t forgetAtSize_ = 1024;
};

/// The waits of those who left a quick match that was found for them before it began, by account and by address.
/// The relay gives them out; a match played forgives them.
struct LeavingWaits {
    DoublingWait byAccount;
    DoublingWait byAddress;
};

} // namespace zentara::server

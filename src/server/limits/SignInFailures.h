#pragma once

#include "core/UtcTime.h"

#include <compare>
#include <cstdint>
#include <map>
#include <string>

namespace zentara::server {

/// The failed sign-ins of each login from each client address since its last success there. Past the free ones, each
/// attempt waits twice as long as the one before, up to a longest wait. Counting them by address too keeps a
/// stranger's guesses from locking the owner out. Not safe between threads by itself.
class SignInFailures {
public:
    /// A login is named by its kind and its user name, which are unique together.
    struct Key {
        int32_t loginKind = 0;
        std::string userName;
        std::string address;

        auto operator<=>(const Key&) const = default;
    };

    /// The seconds until the next attempt may begin, or 0.
    double WaitSeconds(const Key& key, UtcTime now, int freeAttempts) const;
    /// An attempt counts when it begins, or many guesses could run side by side before the first has failed.
    void Count(const Key& key, UtcTime now);
    /// After a success.
    void Forget(const Key& key);
    /// Forgets the logins whose last attempt is long past.
    void ForgetOld(UtcTime now);

private:
    struct Attempts {
        int count = 0;
        UtcTime lastAt;
    };

    std::map<Key, Attempts> attempts_;
};

} // namespace zentara::server

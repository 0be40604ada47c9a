#pragma once

#include <exception>
#include <optional>
#include <string>

namespace zentara::core {

/// The log of work that is tried again and again, such as a poll: a failure is written when it comes first or in other
/// words, and not again while it only repeats, so that a cause that lasts is one line however often the work is tried.
class RepeatedFailureLog {
public:
    /// `work` starts each line, such as "[CHALLENGE] Presence/poll failed".
    explicit RepeatedFailureLog(std::string work) : work_(std::move(work)) {}

    /// Writes a warning unless the last failure said the same.
    void Failed(const std::exception& error);
    /// After a success the next failure is written again, whatever it says.
    void Succeeded() { last_.reset(); }

private:
    std::string work_;
    std::optional<std::string> last_;
};

} // namespace zentara::core

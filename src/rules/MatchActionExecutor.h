#pragma once

#include "rules/MatchAction.h"

#include <optional>

namespace zentara::core {
class IdSource;
class Random;
} // namespace zentara::core

namespace zentara::rules {

/// The one gate through which a match changes in play, whoever asks: player, computer or peer.
class MatchActionExecutor {
public:
    /// `ids` names Lyra's gate connections.
    MatchActionExecutor(ZentarisModel& model, core::Random& random, core::IdSource& ids)
        : model_(model), random_(random), ids_(ids) {}

    /// Checks the action and carries it out. Whatever it holds, a refusal is a result with an
    /// English reason, and leaves the match as it was.
    MatchActionResult Execute(const std::optional<MatchAction>& action);

private:
    ZentarisModel& model_;
    core::Random& random_;
    core::IdSource& ids_;
};

} // namespace zentara::rules

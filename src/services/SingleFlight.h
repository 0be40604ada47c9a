#pragma once

#include "core/Task.h"

namespace zentara::services {

/// A start that all its callers share: never two at once, never again after a success, anew after a failure.
class SingleFlight {
public:
    template <class Start>
    Task<> Run(Start start) {
        if (!task_ || task_.HasFailed())
            task_ = start();
        return task_;
    }

    /// Lets the next Run start anew even after a success.
    void Reset() { task_ = {}; }

private:
    Task<> task_;
};

} // namespace zentara::services

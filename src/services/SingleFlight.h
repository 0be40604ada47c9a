#pragma once

#include "core/Task.h"

namespace zentara::services {

/// A start that all its callers share: never two at once, never again after a success, anew after a failure.
class SingleFlight {
public:
    template <class Start>
    Task<> Run(Start start) {
        if (task_ && !task_.HasFailed())
            return task_;
        // Shared before it begins: a start runs at once up to its first wait, and what it tells on the way, such as a
        // sign-in that is already there, may reach a caller that asks for the same start.
        const core::Promise<> shared;
        task_ = shared.GetTask();
        starts_.Spawn(RunInto(std::move(start), shared));
        return task_;
    }

    /// Lets the next Run start anew even after a success.
    void Reset() { task_ = {}; }

private:
    template <class Start>
    static Task<> RunInto(Start start, core::Promise<> shared) {
        try {
            co_await start();
            shared.Resolve();
        } catch (...) {
            shared.Reject(std::current_exception());
        }
    }

    Task<> task_;
    core::TaskScope starts_;
};

} // namespace zentara::services

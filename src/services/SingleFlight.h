#pragma once

#include "core/Task.h"

#include <cstdint>
#include <type_traits>

namespace zentara::services {

/// What a flight leaves behind once it has landed well.
enum class AfterSuccess : std::int32_t {
    Keep,      ///< Every later Run gets the same result, as for a start that needs doing once.
    StartAnew, ///< Only those who ask while it runs share it, as for a fetch of what may have changed.
};

/// A start that all its callers share: never two at once, and anew after a failure. After a success it starts again
/// only when so made.
template <class Value = void>
class SingleFlight {
public:
    explicit SingleFlight(AfterSuccess afterSuccess = AfterSuccess::Keep) : afterSuccess_(afterSuccess) {}

    template <class Start>
    Task<Value> Run(Start start) {
        if (IsShared())
            return task_;
        // Shared before it begins: a start runs at once up to its first wait, and what it tells on the way, such as a
        // sign-in that is already there, may reach a caller that asks for the same start.
        const core::Promise<Value> shared;
        task_ = shared.GetTask();
        starts_.Spawn(RunInto(std::move(start), shared));
        return task_;
    }

    /// Lets the next Run start anew even after a success.
    void Reset() { task_ = {}; }

private:
    bool IsShared() const {
        if (!task_ || task_.HasFailed())
            return false;
        return !task_.IsDone() || afterSuccess_ == AfterSuccess::Keep;
    }

    template <class Start>
    static Task<> RunInto(Start start, core::Promise<Value> shared) {
        try {
            if constexpr (std::is_void_v<Value>) {
                co_await start();
                shared.Resolve();
            } else {
                shared.Resolve(co_await start());
            }
        } catch (...) {
            shared.Reject(std::current_exception());
        }
    }

    AfterSuccess afterSuccess_;
    Task<Value> task_;
    /// A start may still be handing its result on while one of those it hands it to asks for the next.
    core::TaskScope starts_;
};

} // namespace zentara::services

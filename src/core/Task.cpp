/*
 * Drives coroutines to their end and hands control on to whoever awaits them. Resume continues a
 * coroutine and, once it is done, Finish resumes its waiters, nested in the same call.
 */
#include "core/Task.h"

#include "core/Log.h"

#include <algorithm>

namespace zentara::core {

detail::TaskState::~TaskState() {
    // A Promise's state has no coroutine. A finished one is still suspended at its end, so its
    // frame is freed here too.
    if (coroutine)
        coroutine.destroy();
}

void detail::TaskState::Finish() {
    const auto self = shared_from_this(); // a waiter may drop the last other reference
    done = true;
    for (const auto& waiter : std::exchange(waiters, {})) {
        // A waiter whose task was dropped no longer locks and is passed over.
        if (const auto alive = waiter.lock())
            alive->Resume();
    }
}

void detail::TaskState::RethrowFailure() const {
    if (failure)
        std::rethrow_exception(failure);
}

void detail::TaskState::Resume() {
    coroutine.resume();
    if (done)
        Finish();
}

namespace {

Task<> LogFailureOf(Task<> task) {
    try {
        co_await task;
    } catch (...) {
        Log::Unhandled("task", std::current_exception());
    }
}

} // namespace

void TaskScope::Spawn(Task<> task) {
    // Finished tasks stay in the list until the next Spawn clears them.
    std::erase_if(tasks_, [](const Task<>& kept) { return kept.IsDone(); });
    tasks_.push_back(LogFailureOf(std::move(task)));
}

void TaskScope::CancelAll() {
    const auto cancelled = std::exchange(tasks_, {}); // their destructors may spawn anew
}

bool TaskScope::IsIdle() const {
    return std::all_of(tasks_.begin(), tasks_.end(), [](const Task<>& task) { return task.IsDone(); });
}

} // namespace zentara::core

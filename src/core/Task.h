#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace zentara::core {

template <class Value>
class Task;

namespace detail {

/// What the copies of one Task share. It owns the coroutine, and knows its waiters only weakly.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    ~TaskState();

    /// Marks the task done and continues its waiters, in the order in which they came.
    void Finish();
    void RethrowFailure() const;

    std::coroutine_handle<> coroutine;
    std::vector<std::weak_ptr<TaskState>> waiters;
    std::exception_ptr failure;
    bool done = false;

private:
    void Resume();
};

struct Nothing {};

template <class Value>
struct TaskResult : TaskState {
    std::optional<std::conditional_t<std::is_void_v<Value>, Nothing, Value>> value;
};

template <class Value>
struct CoroutineBase {
    Task<Value> get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
        state->done = true;
        return {};
    }
    void unhandled_exception() { state->failure = std::current_exception(); }

    TaskResult<Value>* state = nullptr;
};

template <class Value>
struct Coroutine : CoroutineBase<Value> {
    void return_value(Value value) { this->state->value.emplace(std::move(value)); }
};

template <>
struct Coroutine<void> : CoroutineBase<void> {
    void return_void() {}
};

} // namespace detail

/// The result of a coroutine, now or later.
///
/// The coroutine runs at once up to its first wait and goes on in the call that completes what it waits for, which is
/// always on the frame thread. Copies share one result, so several coroutines can await it. When the last copy goes,
/// an unfinished coroutine is destroyed where it waits: keep a task in its owner (see TaskScope) and it can never
/// resume into an owner that is gone. Coroutines take their parameters by value.
template <class Value = void>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Coroutine<Value>;

    /// No task at all.
    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskResult<Value>> state) : state_(std::move(state)) {}

    explicit operator bool() const { return state_ != nullptr; }
    bool operator==(const Task&) const = default;

    bool IsDone() const { return state_ && state_->done; }
    bool HasFailed() const { return IsDone() && state_->failure; }

    /// Of a task that is done: its value, or its exception thrown again. A value that cannot be copied is moved out.
    Value Result() const {
        state_->RethrowFailure();
        if constexpr (std::is_copy_constructible_v<Value>)
            return *state_->value;
        else if constexpr (!std::is_void_v<Value>)
            return std::move(*state_->value);
    }

    struct Awaiter;
    Awaiter operator co_await() const { return Awaiter(*this); }

private:
    std::shared_ptr<detail::TaskResult<Value>> state_;
};

/// Holds its own copy, since the awaited task may be a member that is replaced meanwhile.
template <class Value>
struct Task<Value>::Awaiter {
    explicit Awaiter(Task awaited) : task(std::move(awaited)) {}

    bool await_ready() const { return task.IsDone(); }
    template <class Waiter>
    void await_suspend(std::coroutine_handle<Waiter> waiter) const {
        task.state_->waiters.push_back(waiter.promise().state->weak_from_this());
    }
    Value await_resume() const { return task.Result(); }

    Task task;
};

template <class Value>
Task<Value> detail::CoroutineBase<Value>::get_return_object() {
    auto shared = std::make_shared<TaskResult<Value>>();
    shared->coroutine = std::coroutine_handle<Coroutine<Value>>::from_promise(static_cast<Coroutine<Value>&>(*this));
    state = shared.get();
    return Task<Value>(std::move(shared));
}

/// Completes a Task from plain code, such as a network callback. The first outcome counts; waiters run inside the call.
template <class Value = void>
class Promise {
public:
    Task<Value> GetTask() const { return Task<Value>(state_); }
    bool IsDone() const { return state_->done; }

    template <class... Args>
    void Resolve(Args&&... value) const {
        if (IsDone())
            return;
        state_->value.emplace(std::forward<Args>(value)...);
        state_->Finish();
    }

    void Reject(std::exception_ptr failure) const {
        if (IsDone())
            return;
        state_->failure = std::move(failure);
        state_->Finish();
    }

private:
    std::shared_ptr<detail::TaskResult<Value>> state_ = std::make_shared<detail::TaskResult<Value>>();
};

/// Keeps the tasks that an object starts and does not await. Declare it as the last member, so that they end first.
class TaskScope {
public:
    TaskScope() = default;
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;

    /// An exception that escapes the task is logged.
    void Spawn(Task<> task);

    /// Destroys the unfinished tasks where they wait.
    void CancelAll();
    bool IsIdle() const;

private:
    std::vector<Task<>> tasks_;
};

} // namespace zentara::core

namespace zentara {
using core::Task;
}

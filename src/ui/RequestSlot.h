#pragma once

#include "core/LocalizedFailure.h"
#include "core/Task.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace zentara::ui {

/// What a RequestSlot says about one request. Its lines are kept in both languages, and said in the one on show.
struct RequestOptions {
    core::TextPair working; ///< The status line while it runs.
    /// The status line when it fails. A "{}" in it, as in the default, becomes the error's message: the game's own
    /// words in the language on show, whenever it changes.
    core::TextPair failure = {"{}", "{}"};
    std::string logPrefix; ///< If set, a failure is logged as a warning: this, then the error's message.
    /// Called once the status line is set, for a screen that has more to do or to say.
    std::function<void(const std::exception&)> onFailure;
};

/// A screen's line to the backend: whether a request runs, and the status line about it. Only the latest request
/// counts. An earlier one runs on, but its answer is dropped. Declare the slot as its owner's last member.
class RequestSlot {
public:
    /// When the task succeeds, the slot is freed, the status line emptied and `onAnswer` called with the task's
    /// value, if it has one. A screen that refuses a second request asks IsBusy before it starts the task.
    template <class Value, class OnAnswer>
    void Run(Task<Value> task, RequestOptions options, OnAnswer onAnswer) {
        const std::uint64_t generation = Begin(options.working);
        tasks_.Spawn(Await(std::move(task), generation, std::move(options), std::move(onAnswer)));
    }

    /// Frees the slot, empties the status line and drops the answer to come: for closing or leaving a screen.
    void Reset();
    /// Like Reset, and the requests stop where they wait, so that their answers reach no cache either.
    void Cancel();

    bool IsBusy() const { return busy_; }
    /// The status line in the language on show.
    std::string Status() const;
    bool StatusIsError() const { return statusIsError_; }
    void SetStatus(core::TextPair status);
    void SetError(core::TextPair status);

private:
    template <class Value, class OnAnswer>
    Task<> Await(Task<Value> task, std::uint64_t generation, RequestOptions options, OnAnswer onAnswer) {
        bool answered = false;
        try {
            if constexpr (std::is_void_v<Value>) {
                co_await task;
                answered = true;
                if (TryFinish(generation))
                    onAnswer();
            } else {
                Value answer = co_await task;
                answered = true;
                if (TryFinish(generation))
                    onAnswer(std::move(answer));
            }
        } catch (const std::exception& error) {
            if (answered)
                throw;
            Fail(generation, options, error);
        }
    }

    std::uint64_t Begin(core::TextPair status);
    /// False for a request that no longer counts.
    bool TryFinish(std::uint64_t generation);
    void Fail(std::uint64_t generation, const RequestOptions& options, const std::exception& error);

    std::uint64_t generation_ = 0;
    bool busy_ = false;
    core::TextPair status_;
    /// What a "{}" in the status stands for, after a failure.
    std::optional<core::TextPair> reason_;
    bool statusIsError_ = false;
    core::TaskScope tasks_;
};

} // namespace zentara::ui

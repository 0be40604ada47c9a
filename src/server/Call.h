#pragma once

#include "core/Json.h"
#include "protocol/RemoteCall.h"
#include "server/Context.h"
#include "server/accounts/Players.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zentara::server {

/// These end a call: nothing it wrote is kept, and the caller is shown the message.
[[noreturn]] void Refuse(const std::string& message);
[[noreturn]] void RefuseArgument(const std::string& message);
[[noreturn]] void RefuseAccess(const std::string& message);

/// One call of a remote function, as its handler sees it.
/// Asking for an argument that is missing or of another type refuses the call.
class Call : public Context {
public:
    Call(Context context, Player player, core::JsonView arguments);

    /// The player whose session made the call; without an id in a function that anyone may call.
    const Player caller;

    /// False for an argument that is missing or null.
    bool Has(std::string_view key) const;
    std::string Text(std::string_view key) const;
    int32_t Int(std::string_view key) const;
    int64_t Int64(std::string_view key) const;
    bool Flag(std::string_view key) const;
    std::vector<std::string> TextList(std::string_view key) const;

    /// An argument of any type that core/Json.h reads.
    template <class Value>
    Value Record(std::string_view key) const {
        RequireArgument(key);
        try {
            Value value{};
            core::ReadMember(arguments_, key, value);
            return value;
        } catch (const core::JsonError& error) {
            RefuseArgument(std::string("Invalid argument: ") + error.what());
        }
    }

private:
    void RequireArgument(std::string_view key) const;

    core::JsonView arguments_;
};

class Answer;

/// The rest of a call after its slow work: runs on the writing thread, in a new transaction, with the
/// caller's session and rights checked again.
using Continuation = std::function<Answer(Call&)>;

/// The kinds of slow work have their own threads, so that a dead web site holds up no sign-in, and a flood of new
/// accounts holds up no sign-in of an existing one.
enum class Work { Computing, Checking, Waiting };

/// What a handler returns: a value to send as JSON, or slow work to be done first.
class Answer {
public:
    struct Deferred {
        Work kind = Work::Computing;
        std::function<Continuation()> work;
    };

    template <class Value>
    Answer(const Value& value) : json_(core::ToJson(value)) {}

    static Answer Null() { return {}; }

    /// Commits, then runs `work` on a worker thread. It may refuse, and must not touch the database or the memory.
    static Answer After(Work kind, std::function<Continuation()> work) {
        Answer answer;
        answer.deferred_ = {kind, std::move(work)};
        return answer;
    }

    bool IsDeferred() const { return deferred_.work != nullptr; }
    Deferred TakeDeferred() { return std::move(deferred_); }
    std::string TakeJson() { return std::move(json_); }

private:
    Answer() = default;

    std::string json_ = "null";
    Deferred deferred_;
};

} // namespace zentara::server

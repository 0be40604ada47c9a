#pragma once

#include <span>
#include <string_view>

namespace zentara::server {

class Answer;
class Call;

/// Who may call a function. All but the first need a session.
enum class Access { Anyone, Player, UnbannedPlayer, Moderator, SuperAdministrator };

/// A function that only reads runs beside others on a snapshot of the database, and cannot write.
enum class Effect { Writes, Reads };

struct Function {
    std::string_view module;
    std::string_view name;
    Access access;
    Answer (*handler)(Call&);
    Effect effect = Effect::Writes;
};

/// Everything that can be called on the server.
std::span<const Function> FunctionTable();

} // namespace zentara::server

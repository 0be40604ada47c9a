/*
 * Finds an opponent by creating a private session, joining one by code or searching the quick
 * match queue. The public methods check that online play is free and then spawn a coroutine, which
 * signs in, asks for a session and hands it to OnlineSession. Time passes at each co_await, so the
 * coroutine's Operation tells it afterwards whether it is still the current one. A search also has
 * an end time, which UpdateSearch polls in order to switch to the bot fallback.
 */
#include "online/Matchmaking.h"

#include "core/Clock.h"
#include "core/Localization.h"
#include "core/Log.h"
#include "core/Text.h"
#include "online/FallbackSetup.h"
#include "online/HostSetup.h"
#include "online/MatchBridge.h"
#include "online/OnlineSession.h"
#include "online/OnlineState.h"
#include "online/OnlineTexts.h"
#include "services/Services.h"

namespace zentara::online {

void Matchmaking::CreatePrivateSession() {
    if (MayBegin())
        tasks_.Spawn(CreateAsync());
}

void Matchmaking::JoinPrivateSession(std::string_view joinCode) {
    if (!MayBegin())
        return;
    // The code is normalized before it is used, so that " ab12 " joins as "AB12".
    if (core::IsBlank(joinCode))
        state_.status = core::TextPair("Bitte einen Join-Code eingeben.", "Please enter a join code.");
    else
        tasks_.Spawn(JoinAsync(core::ToUpper(core::Trim(joinCode))));
}

void Matchmaking::StartQuickMatch() {
    if (MayBegin())
        tasks_.Spawn(SearchAsync());
}

void Matchmaking::CancelQuickMatch() {
    if (!IsSearchingQuickMatch())
        return;
    Log::Info("[MATCHMAKING] Search cancellation requested");
    StopSearch();
    state_.status = core::TextPair("Suche abgebrochen.", "Search canceled.");
    Log::Info("[MATCHMAKING] Search cancelled");
}

void Matchmaking::UpdateSearch() {
    // The end time is in unscaled seconds: a search begun at 100 runs out at 115.
    if (!IsSearchingQuickMatch() || clock_.UnscaledTime() < *searchEndsAt_)
        return;
    // Ends the search before the fallback is spawned, so that the fallback starts with busy
    // cleared and a late search result already outdated.
    StopSearch();
    Log::Info("[MATCHMAKING] No player found within {:.0f}s; starting bot fallback", QuickMatchBotFallbackSeconds);
    tasks_.Spawn(fallback_.PrepareQuickMatchBotFallbackAsync());
}

bool Matchmaking::MayBegin() {
    // The order matters: EnsureGameplayAvailable may write the status, so it is not asked while
    // another operation prevents a start.
    return state_.CanBeginOperation() && game_.EnsureGameplayAvailable();
}

void Matchmaking::StopSearch() {
    searchEndsAt_.reset();
    // Makes the running search's Operation outdated. A session that still arrives then goes to
    // LeaveSupersededSession in TryAdopt, and an error ends silently in Fail.
    ++state_.onlineOperationGeneration;
    state_.busy = false;
    services_.sessions.CancelMatchmaking();
}

// The profile's start includes the sign-in, and the setup wants the player's name and consent to duels. A player
// without a name is online nowhere: one whose start-up could not sign in is asked for it only now.
Task<> Matchmaking::CreateAsync() {
    const Operation operation(
        state_, core::TextPair("Online-Dienste werden initialisiert …", "Online services are initializing …"));
    try {
        co_await services_.profile.InitializeAsync();
        if (RefusesWithoutName(operation, "[ONLINE]"))
            co_return;
        const auto created = co_await services_.sessions.CreateAsync();
        if (!TryAdopt(operation, created))
            co_return;
        setup_.BeginPrivateSetup();
        state_.status =
            core::TextPair("Session erstellt. Warte auf Gegner …", "Session created. Waiting for opponent …");
        Log::Info("[ONLINE] Host session created");
        Log::Info("[ONLINE] Join code: {}", created->Code());
    } catch (const std::exception& error) {
        Fail(operation, "[ONLINE]",
             FriendlyError(Bilingual{"Session konnte nicht erstellt werden", "Could not create session"}, error));
    }
}

// Takes the code by value, because a coroutine keeps its parameters in its frame; a view of the
// caller's text could dangle after the first suspension.
Task<> Matchmaking::JoinAsync(std::string code) {
    const Operation operation(state_, core::TextPair("Verbindung wird hergestellt …", "Connecting …"));
    try {
        co_await services_.profile.InitializeAsync();
        if (!operation.IsCurrent() || RefusesWithoutName(operation, "[ONLINE]"))
            co_return;
        const auto joined = co_await services_.sessions.JoinByCodeAsync(code);
        if (!TryAdopt(operation, joined))
            co_return;
        state_.status = core::TextPair("Verbunden. Warte auf den Host …", "Connected. Waiting for the host …");
        Log::Info("[ONLINE] Client connected");
        Log::Info("[ONLINE] Player assigned: P2");
    } catch (const std::exception& error) {
        Fail(operation, "[ONLINE]", FriendlyError(Bilingual{"Verbindung fehlgeschlagen", "Connection failed"}, error));
    }
}

// Whoever cancels the search moves the generation first, so that its failure changes nothing.
Task<> Matchmaking::SearchAsync() {
    const Operation operation(state_, core::TextPair("Gegner wird gesucht …", "Searching for opponent …"));
    // Set before the sign-in, so the time that InitializeAsync takes counts towards the 15
    // seconds.
    searchEndsAt_ = clock_.UnscaledTime() + QuickMatchBotFallbackSeconds;
    Log::Info("[MATCHMAKING] Search started: {}", protocol::QuickMatchQueue);
    try {
        co_await services_.profile.InitializeAsync();
        if (!operation.IsCurrent() || RefusesWithoutName(operation, "[MATCHMAKING]"))
            co_return;
        const auto found = co_await services_.sessions.MatchmakeAsync(std::string(protocol::QuickMatchQueue));
        if (!TryAdopt(operation, found))
            co_return;
        // With an opponent found, the end time has to go, or UpdateSearch would later stop this
        // match and bring in the bot.
        searchEndsAt_.reset();
        state_.session.quickMatchSession = true;
        // The guest begins no setup of its own here; it receives the host's as a message.
        if (found->IsHost())
            setup_.BeginQuickMatchSetup();
        state_.status = core::TextPair::Format("Match gefunden. Verbindung als Spieler {0} …",
                                               "Match found. Connecting as Player {0} …", found->IsHost() ? 1 : 2);
        Log::Info("[MATCHMAKING] Match found: {}", found->Id());
        Log::Info("[MATCHMAKING] Role assigned: {}", found->IsHost() ? "Host / P1" : "Client / P2");
    } catch (const std::exception& error) {
        Fail(operation, "[MATCHMAKING]",
             FriendlyError(Bilingual{"Quick Match fehlgeschlagen", "Quick Match failed"}, error));
    }
}

bool Matchmaking::RefusesWithoutName(const Operation& operation, std::string_view logTag) {
    if (!services_.profile.NeedsProfileSetup())
        return false;
    Fail(operation, logTag, NameNeededMessage());
    return true;
}

bool Matchmaking::TryAdopt(const Operation& operation, const std::shared_ptr<net::Session>& session) {
    if (operation.IsCurrent())
        session_.Adopt(session);
    else
        session_.LeaveSupersededSession(session);
    // Asked afresh after the adoption, so the caller also stops if the operation became outdated
    // in the meantime.
    return operation.IsCurrent();
}

void Matchmaking::Fail(const Operation& operation, std::string_view logTag, StatusLine status) {
    // An outdated operation must not clean up, since the session and the status may by now belong
    // to its successor.
    if (!operation.IsCurrent())
        return;
    Log::Error("{} {}", logTag, status.english);
    session_.Cleanup(status);
}

} // namespace zentara::online

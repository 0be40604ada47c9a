/*
 * Moves Lyra's gate through its cycle: wait, open, enter, emerge. UpdateLyraArenaGate has to be
 * called again and again, and takes at most one of the last three steps per call. The state lives
 * in the fighter's lyraGate, where nextGateAt starts as Never, so no gate opens until a time is
 * set. The exit is chosen on entering, but Lyra's position changes only when she emerges.
 */
#include "arena/LyraGate.h"

#include "arena/DuelState.h"

#include <array>

namespace zentara::arena {

namespace {

constexpr double GateDuration = 3;
constexpr double GateInterval = 10;
constexpr double TeleportDuration = 0.3;
constexpr double ExitRiftDuration = 0.55;

// The spots to try, best first: the gate's from Lyra, the exit's from her enemy.
constexpr std::array<float, 2> GateOffsetsRight{58, 88};
// A gate's position is its top left corner and it is 34 wide, so -44 leaves 10 between its right
// edge and Lyra's position.
constexpr std::array<float, 2> GateOffsetsLeft{-44, -74};
constexpr std::array<float, 3> GateOffsetsDown{-10, -66, 46};
constexpr std::array<float, 2> ExitDistances{76, 112};
constexpr std::array<float, 5> ExitOffsetsDown{0, -70, 70, -125, 125};

Vec2 FindLyraArenaGatePosition(const DuelState& duel, const Fighter& lyra) {
    // Binding one reference to either array works only while both have the same length.
    const auto& offsetsAcross = duel.Facing(lyra.side) > 0 ? GateOffsetsRight : GateOffsetsLeft;
    const auto spotAt = [&](Vec2 offset) {
        return ClampInto(RoomOnField(ArenaLyraGateState::GateSize), lyra.position + offset);
    };
    // All three heights are tried at the nearer distance before the farther one gets a turn.
    for (const float across : offsetsAcross) {
        for (const float down : GateOffsetsDown) {
            if (const Vec2 spot = spotAt({across, down}); duel.field.IsClear(ArenaLyraGateState::GateAt(spot)))
                return spot;
        }
    }
    // With no clear spot the first choice is taken untested, so a gate opens in any case.
    return spotAt({offsetsAcross.front(), GateOffsetsDown.front()});
}

Vec2 FindLyraArenaExit(const DuelState& duel, const Fighter& lyra) {
    const Fighter& enemy = duel.EnemyOf(lyra.side);
    for (const float distance : ExitDistances) {
        for (const float down : ExitOffsetsDown) {
            // Lyra's facing points from her towards the enemy, so adding the distance that way
            // lands beyond the enemy.
            const Vec2 spot = ClampInto(WalkableArea, enemy.position + Vec2{distance * duel.Facing(lyra.side), down});
            // Clamping at the edge can push the spot back onto the enemy, hence the overlap test.
            if (!FighterBox(spot).Overlaps(enemy.Box()) && duel.field.IsClear(FighterBox(spot)))
                return spot;
        }
    }
    // Without room behind the enemy she comes out where she went in.
    return lyra.position;
}

void OpenGate(const DuelState& duel, Fighter& lyra) {
    ArenaLyraGateState& gate = lyra.lyraGate;
    gate.gatePosition = FindLyraArenaGatePosition(duel, lyra);
    gate.gateActive = true;
    gate.gateExpiresAt = duel.time.now + GateDuration;
    // Counted from the opening, not the closing: a gate opened at 20 closes by 23, and the next
    // may open at 30.
    gate.nextGateAt = duel.time.now + GateInterval;
}

void EnterGate(const DuelState& duel, Fighter& lyra) {
    ArenaLyraGateState& gate = lyra.lyraGate;
    gate.gateActive = false;
    gate.teleportPending = true;
    gate.exitPosition = FindLyraArenaExit(duel, lyra);
    gate.emergeAt = duel.time.now + TeleportDuration;
    gate.exitRiftUntil = gate.emergeAt + ExitRiftDuration;
}

void Emerge(Fighter& lyra, double now) {
    ArenaLyraGateState& gate = lyra.lyraGate;
    lyra.position = gate.exitPosition;
    gate.teleportPending = false;
    gate.surpriseShotReady = true;
    // Set anew because the update may come later than emergeAt; the rift then still lasts its full
    // time after she appears.
    gate.exitRiftUntil = now + ExitRiftDuration;
}

} // namespace

void UpdateLyraArenaGate(const DuelState& duel, Fighter& lyra) {
    ArenaLyraGateState& gate = lyra.lyraGate;
    const double now = duel.time.now;
    // Runs before the overlap test, so a gate whose time is up can't be entered in the same
    // update.
    if (now >= gate.gateExpiresAt)
        gate.gateActive = false;

    // A pending teleport comes first: until she has emerged, no new gate opens, even if its time
    // has come.
    if (gate.teleportPending) {
        if (now >= gate.emergeAt)
            Emerge(lyra, now);
    } else if (gate.gateActive) {
        if (gate.Gate().Overlaps(lyra.Box()))
            EnterGate(duel, lyra);
    } else if (now >= gate.nextGateAt) {
        OpenGate(duel, lyra);
    }
}

} // namespace zentara::arena

#pragma once

#include "core/Random.h"
#include "support/game/BoardDriver.h"

#include <array>
#include <deque>
#include <map>
#include <string>

namespace zentara::support {

/// Plays the way nobody means to: clicks and taps on whatever is drawn or anywhere, drags, pinches, wheel turns,
/// keys alone and held, text of every kind, resizes, pauses and jumps in time. On the board it also plays a good
/// move now and then, so that its matches come to duels and to an end. One seed makes one game.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random_(seed) {}

    /// One act, which runs at least one frame.
    void Act(BoardDriver& driver);
    /// A long step of time; online, it is passed to every game at once.
    double JumpSeconds();
    bool WantsToJump() { return Chance(0.01f); }

    /// The acts that came before a failure, oldest first.
    std::string LastActs() const;

private:
    void ClickText(BoardDriver& driver);
    void ClickAnywhere(BoardDriver& driver);
    void TouchAnywhere(BoardDriver& driver);
    void Drag(BoardDriver& driver);
    void Pinch(BoardDriver& driver);
    void TurnWheel(BoardDriver& driver);
    void PressKey(BoardDriver& driver);
    void HoldKeys(BoardDriver& driver);
    void TypeText(BoardDriver& driver);
    void Resize(BoardDriver& driver);
    void Wait(BoardDriver& driver);
    void LeaveAndReturn(BoardDriver& driver);
    void PlayMove(BoardDriver& driver);

    struct Kind {
        int weight;
        void (Monkey::*act)(BoardDriver&);
    };
    static const Kind Kinds[];

    bool Chance(float probability) { return random_.Value() < probability; }
    template <typename T, std::size_t N>
    const T& Pick(const std::array<T, N>& choices) {
        return choices[static_cast<std::size_t>(random_.Range(0, static_cast<int>(N)))];
    }
    Vec2 AnyPoint();
    void Note(std::string act);

    core::SeededRandom random_;
    std::deque<std::string> lastActs_;
};

struct MonkeyGame {
    std::uint64_t seed = 1;
    GameLanguage language = GameLanguage::English;
    bool plainMenu = false;
    bool touch = false;
    bool administrator = false;
};

struct MonkeyRun {
    /// Empty when nothing went wrong.
    std::string failure;
    /// Where the monkeys spent their time.
    std::map<ui::ScreenMode, long> actsOn;
};

/// A monkey on a game of its own, against the real server. When it quits the game, the game is started again on
/// the same files, and now and then it is killed and started again.
MonkeyRun PlayAlone(const MonkeyGame& setting, long frames);

/// Two monkeys on the two sides of a private online match, for about so many frames each.
MonkeyRun PlayOnline(std::uint64_t seed, long frames);

} // namespace zentara::support

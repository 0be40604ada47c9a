/*
 * Plays random games and stops at the first sign of trouble. PlayAlone and PlayOnline repeat one
 * cycle: a monkey makes an act or a jump in time, Check looks for logged exceptions and broken
 * match rules, and Survive restarts a game that was quit or is picked to be killed. Act draws a
 * kind of act by weight, and each act notes itself before it touches the driver, so the report of
 * a failure includes the act that led to it. The random choices all come from the seed, which lets
 * a run be repeated.
 */
#include "support/game/Monkey.h"

#include "match/Match.h"
#include "rules/MoveSearch.h"
#include "support/game/OnlineWorld.h"
#include "support/rules/Invariants.h"
#include "ui/Navigation.h"

#include <array>
#include <fmt/core.h>
#include <list>

namespace zentara::support {
namespace {

using platform::Key;
using platform::PixelSize;

// AnyPoint draws from this area whatever window size Resize has chosen.
constexpr float DesignWidth = 1280;
constexpr float DesignHeight = 720;

/// Each act has this chance of being the last before the program is killed and started again.
constexpr float KillChance = 0.002f;

/// Texts that have broken programs before: markup, placeholders, letters of every plane, control characters, paths
/// that are no pictures, and more than any field takes. None of them is an address that would leave this machine.
const std::array<std::string, 16> TrickyTexts{
    "<b>bold</b><i>",
    "{0} {1} %s %n",
    "Ä Ö Ü ß ä ö ü",
    "☺ ♥ ★ ♫ ✓ ▌ ▐ ◆ ◀ ↗",
    "🙂🚀👍🏽",
    "\t\r",
    "\n\n",
    "' OR 1=1 --",
    "a\u0301e\u0301",
    "/dev/zero",
    "/tmp",
    "../../../../etc/passwd",
    std::string(450, 'W'),
    std::string(120, '9'),
    "   ",
    "Name_123",
};

// Wide, 4:3 and upright shapes, from 320x240 up to 2560x1440.
constexpr std::array<PixelSize, 7> WindowSizes{{
    {1280, 720},
    {2560, 1440},
    {720, 1280},
    {800, 600},
    {640, 360},
    {1920, 1080},
    {320, 240},
}};

// The keys of the duel and the board, held for a while.
constexpr std::array<Key, 14> HeldKeys{Key::W,         Key::A,          Key::S,     Key::D,     Key::Up,
                                       Key::Down,      Key::Left,       Key::Right, Key::Space, Key::Enter,
                                       Key::LeftShift, Key::RightShift, Key::R,     Key::Escape};

constexpr std::array<Key, 3> Modifiers{Key::LeftCtrl, Key::LeftShift, Key::LeftAlt};

// Check looks at the model only on these screens, since elsewhere there need be no match in play
// whose rules could hold.
bool ShowsAMatch(ui::ScreenMode screen) {
    return screen == ui::ScreenMode::Board || screen == ui::ScreenMode::Arena || screen == ui::ScreenMode::Victory;
}

/// What must hold after every act: nothing was thrown, and a match on the screen keeps its invariants.
std::string Check(GameDriver& game, const Monkey& monkey, std::string_view who) {
    std::string failure;
    if (game.ExceptionCount() > 0)
        failure = "an exception was logged";
    // A logged exception takes precedence, and the model is then not examined.
    if (failure.empty() && ShowsAMatch(game.CurrentScreen())) {
        try {
            CheckInvariants(game.GetMatch().state.model);
        } catch (const Breach& breach) {
            failure = breach.what();
        }
    }
    if (failure.empty())
        return {};
    return fmt::format("{} after {} frames: {}\nThe acts before:\n{}", who, game.FrameCount(), failure,
                       monkey.LastActs());
}

/// A player who quits starts the game again; now and then it is killed.
void Survive(GameDriver& game, core::Random& fate) {
    // When the player has quit, fate is not asked, so one call restarts the game at most once.
    if (game.GetPlatform().IsQuitRequested()) {
        game.Quit();
        game.Restart();
    } else if (fate.Value() < KillChance) {
        // No Quit comes before this restart, so the game gets no chance to wind up. At a chance of
        // 0.002 this happens about once in 500 acts.
        game.Restart();
    }
}

} // namespace

// The weights are relative and add up to 111, so ClickText comes up in 30 of 111 acts, about 27
// percent. A weight can change without touching the others, because Act sums them anew.
const Monkey::Kind Monkey::Kinds[] = {
    {30, &Monkey::ClickText}, {12, &Monkey::ClickAnywhere}, {8, &Monkey::TouchAnywhere}, {6, &Monkey::Drag},
    {2, &Monkey::Pinch},      {3, &Monkey::TurnWheel},      {14, &Monkey::PressKey},     {6, &Monkey::HoldKeys},
    {8, &Monkey::TypeText},   {1, &Monkey::Resize},         {8, &Monkey::Wait},          {1, &Monkey::LeaveAndReturn},
    {12, &Monkey::PlayMove},
};

void Monkey::Act(BoardDriver& driver) {
    int total = 0;
    for (const Kind& kind : Kinds)
        total += kind.weight;
    // Range leaves out its upper end, which Pick relies on as well, so pick lies between 0 and 110
    // and one of the kinds is bound to match.
    int pick = random_.Range(0, total);
    // Each kind that is passed over takes its weight off pick. A pick of 45 becomes 15 after
    // ClickText and 3 after ClickAnywhere, which is below the 8 of TouchAnywhere, so that act is
    // played.
    for (const Kind& kind : Kinds) {
        if (pick < kind.weight)
            return (this->*kind.act)(driver);
        pick -= kind.weight;
    }
}

// Only draws and notes the length; the caller has to let the time pass, on one game or on the
// whole online world.
double Monkey::JumpSeconds() {
    const double seconds = random_.Range(2.0f, 120.0f);
    Note(fmt::format("jump {:.1f} s", seconds));
    return seconds;
}

std::string Monkey::LastActs() const {
    std::string acts;
    for (const std::string& act : lastActs_)
        acts += "  " + act + "\n";
    return acts;
}

void Monkey::ClickText(BoardDriver& driver) {
    std::vector<platform::DrawnText> texts = driver.Texts();
    // A text without width or height offers no area to hit. If no other is left, the click goes
    // anywhere instead.
    std::erase_if(texts,
                  [](const platform::DrawnText& text) { return text.extent.width <= 0 || text.extent.height <= 0; });
    if (texts.empty())
        return ClickAnywhere(driver);
    // The choice is among drawn texts, not among different words, so a label drawn three times is
    // three times as likely.
    const platform::DrawnText& text = texts[static_cast<std::size_t>(random_.Range(0, static_cast<int>(texts.size())))];
    const bool byTouch = Chance(0.3f);
    Note(fmt::format("{} \"{}\"", byTouch ? "tap" : "click", text.text.substr(0, 40)));
    byTouch ? driver.Tap(text.extent) : driver.Click(text.extent);
}

void Monkey::ClickAnywhere(BoardDriver& driver) {
    const Vec2 point = AnyPoint();
    const bool right = Chance(0.1f);
    Note(fmt::format("{}click {:.0f},{:.0f}", right ? "right-" : "", point.x, point.y));
    right ? driver.RightClick(point) : driver.Click(point);
}

void Monkey::TouchAnywhere(BoardDriver& driver) {
    const Vec2 point = AnyPoint();
    Note(fmt::format("tap {:.0f},{:.0f}", point.x, point.y));
    driver.Tap(point);
}

void Monkey::Drag(BoardDriver& driver) {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    const bool byTouch = Chance(0.5f);
    Note(fmt::format("{} {:.0f},{:.0f} to {:.0f},{:.0f}", byTouch ? "swipe" : "drag", from.x, from.y, to.x, to.y));
    byTouch ? driver.Swipe(from, to) : driver.Drag(from, to);
}

void Monkey::Pinch(BoardDriver& driver) {
    const Vec2 centre = AnyPoint();
    // Both distances are drawn from the same range, so spreading is as likely as closing: 100 to
    // 300 spreads the fingers, 300 to 100 closes them.
    const float from = random_.Range(40.0f, 400.0f);
    const float to = random_.Range(40.0f, 400.0f);
    Note(fmt::format("pinch at {:.0f},{:.0f} from {:.0f} to {:.0f}", centre.x, centre.y, from, to));
    driver.Pinch(centre, from, to);
}

void Monkey::TurnWheel(BoardDriver& driver) {
    const Vec2 point = AnyPoint();
    // The upper end is left out, so this gives -4 to 4, with 0 among them.
    const int notches = random_.Range(-4, 5);
    Note(fmt::format("wheel {} at {:.0f},{:.0f}", notches, point.x, point.y));
    driver.Wheel(point, notches);
}

void Monkey::PressKey(BoardDriver& driver) {
    // Any key can come up, modifiers included, so a modifier may be pressed together with itself.
    const auto key = static_cast<Key>(random_.Range(0, platform::KeyCount));
    if (Chance(0.2f)) {
        const Key modifier = Pick(Modifiers);
        Note(fmt::format("key {} with {}", static_cast<int>(key), static_cast<int>(modifier)));
        return driver.Press(key, {modifier});
    }
    Note(fmt::format("key {}", static_cast<int>(key)));
    driver.Press(key);
}

void Monkey::HoldKeys(BoardDriver& driver) {
    const Key first = Pick(HeldKeys);
    // This may be the same key as the first, which then goes down twice and up twice.
    const Key second = Pick(HeldKeys);
    const double seconds = random_.Range(0.1f, 3.0f);
    Note(fmt::format("hold keys {} and {} for {:.1f} s", static_cast<int>(first), static_cast<int>(second), seconds));
    driver.KeyDown(first);
    driver.KeyDown(second);
    driver.Advance(seconds);
    // Both keys are let go before the act ends, or they would stay down during the acts that
    // follow.
    driver.KeyUp(second);
    driver.KeyUp(first);
}

void Monkey::TypeText(BoardDriver& driver) {
    std::string text;
    if (Chance(0.5f)) {
        text = Pick(TrickyTexts);
    } else {
        // Letters, digits and blanks only, so that no address can come of it.
        constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 _-";
        // Gives 1 to 23 characters, as Range leaves out the 24.
        for (int length = random_.Range(1, 24); length > 0; --length)
            text += Letters[static_cast<std::size_t>(random_.Range(0, static_cast<int>(Letters.size())))];
    }
    Note(fmt::format("type \"{}\"", text.substr(0, 40)));
    driver.Type(text);
}

void Monkey::Resize(BoardDriver& driver) {
    const PixelSize size = Pick(WindowSizes);
    Note(fmt::format("resize to {}x{}", size.width, size.height));
    driver.Resize(size);
}

void Monkey::Wait(BoardDriver& driver) {
    const double seconds = random_.Range(0.05f, 2.5f);
    Note(fmt::format("wait {:.2f} s", seconds));
    driver.Advance(seconds);
}

void Monkey::LeaveAndReturn(BoardDriver& driver) {
    Note("pause and resume");
    // Focus goes before the pause and comes back after it, so the long frame between them runs
    // with the game both paused and out of focus.
    driver.SetFocus(false);
    driver.Pause(true);
    driver.Frame(random_.Range(0.5f, 30.0f));
    driver.Pause(false);
    driver.SetFocus(true);
}

void Monkey::PlayMove(BoardDriver& driver) {
    // Away from the board there is no move to make, so the act becomes a click on some text.
    if (driver.CurrentScreen() != ui::ScreenMode::Board)
        return ClickText(driver);
    const rules::ZentarisModel& model = driver.Model();
    // The search is for the side whose turn it is, even if that is not this player's side. It
    // draws on the monkey's own random source, so it also shifts the acts that follow.
    const auto move = rules::TryFindBestMove(model, model.Turn(), random_);
    const auto layout = driver.Layout();
    const auto from = move ? layout.TryGetVisibleBoardCell(move->From) : std::nullopt;
    const auto to = move ? layout.TryGetVisibleBoardCell(move->To) : std::nullopt;
    // Covers three cases: no move was found, or its start or its target is not visible on the
    // board.
    if (!from || !to)
        return ClickAnywhere(driver);
    Note(fmt::format("move {},{} to {},{}", move->From.Row, move->From.Col, move->To.Row, move->To.Col));
    driver.Click(*from);
    driver.Click(*to);
}

Vec2 Monkey::AnyPoint() {
    return {random_.Range(0.0f, DesignWidth), random_.Range(0.0f, DesignHeight)};
}

void Monkey::Note(std::string act) {
    constexpr std::size_t Remembered = 25;
    lastActs_.push_back(std::move(act));
    // At the 26th act the oldest is dropped, which leaves the latest 25.
    if (lastActs_.size() > Remembered)
        lastActs_.pop_front();
}

MonkeyRun PlayAlone(const MonkeyGame& setting, long frames) {
    using Account = GameDriverOptions::Account;
    BoardDriver game({.language = setting.language,
                      .name = "Monkey",
                      .account = setting.administrator ? Account::Administrator : Account::Player,
                      .seed = setting.seed,
                      .plainMenu = setting.plainMenu});
    if (setting.touch)
        game.BecomeTouchDevice();
    Monkey monkey(setting.seed);
    // Kills draw from a source of their own, so they take no numbers away from the monkey's acts.
    core::SeededRandom fate(setting.seed + 1);
    MonkeyRun run;
    while (game.FrameCount() < frames && run.failure.empty()) {
        // Counted before the act, so it goes to the screen the act started on, not the one it led
        // to.
        ++run.actsOn[game.CurrentScreen()];
        if (monkey.WantsToJump())
            game.Frame(monkey.JumpSeconds());
        else
            monkey.Act(game);
        // The check has to come before Survive, which may replace the very game that failed.
        run.failure = Check(game, monkey, "The monkey");
        Survive(game, fate);
    }
    return run;
}

MonkeyRun PlayOnline(std::uint64_t seed, long frames) {
    OnlineWorld world;
    OnlineGame& host = world.AddGame({.name = "Ann", .seed = seed}, {"arena", "pvp"});
    // AddGame adds the number of games already there, so with a seed of 7 the host's game gets 7
    // and the guest's 7 + 1 + 1 = 9.
    OnlineGame& guest = world.AddGame({.name = "Bob", .seed = seed + 1}, {"arena", "pvp"});
    world.StartPrivateMatch(host, guest);

    struct Side {
        OnlineGame& game;
        Monkey monkey;
        std::string name;
    };
    std::array<Side, 2> sides{Side{host, Monkey(seed), "The host's monkey"},
                              Side{guest, Monkey(seed + 1), "The guest's monkey"}};
    core::SeededRandom fate(seed + 2);
    MonkeyRun run;
    // Only the host's frames are counted. A round under way is finished for both sides, even if
    // the first one has failed.
    while (host.FrameCount() < frames && run.failure.empty()) {
        for (Side& side : sides) {
            ++run.actsOn[side.game.CurrentScreen()];
            if (side.monkey.WantsToJump())
                world.Pass(side.monkey.JumpSeconds());
            else
                side.monkey.Act(side.game);
            // The act may have sent something to the other side; settling brings both games up to
            // date before they are checked.
            world.Settle();
            // Both games are checked after either side's act, as one player's move can upset the
            // other's game. The first failure found is kept.
            for (Side& any : sides) {
                if (run.failure.empty())
                    run.failure = Check(any.game, any.monkey, any.name);
            }
            Survive(side.game, fate);
        }
    }
    return run;
}

} // namespace zentara::support

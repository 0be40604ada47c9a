/*
 * Drives a request slot with promises that the tests resolve or reject by hand, and checks whether
 * it is busy, which status line it shows and which handler it calls. An answer takes effect within
 * the call that settles the promise, or within Run if it was settled before, so the checks follow
 * at once without frames or waiting. The status line also depends on the current language, which
 * is global state that the tests share.
 */
#include "ui/RequestSlot.h"

#include "support/core/LogCapture.h"

#include <gtest/gtest.h>

namespace zentara::ui {
namespace {

std::exception_ptr Offline() {
    return std::make_exception_ptr(std::runtime_error("offline"));
}

TEST(RequestSlot, IsFreeAgainWhenItHandsOverTheAnswer) {
    RequestSlot slot;
    const core::Promise<int> load;
    const core::Promise<> save;
    // The slot is free before it calls the handler, so the handler can start the next request in
    // the same slot. The status goes from Loading to Saving 7 to Saved; freeing the slot only
    // after the handler would drop the second request.
    slot.Run(load.GetTask(), {.working = core::TextPair::Untranslated("Loading")}, [&](int value) {
        EXPECT_FALSE(slot.IsBusy());
        slot.Run(save.GetTask(), {.working = core::TextPair::Untranslated("Saving " + std::to_string(value))},
                 [&] { slot.SetStatus(core::TextPair::Untranslated("Saved")); });
    });
    EXPECT_EQ(slot.Status(), "Loading");
    load.Resolve(7);
    EXPECT_TRUE(slot.IsBusy());
    EXPECT_EQ(slot.Status(), "Saving 7");
    save.Resolve();
    EXPECT_FALSE(slot.IsBusy());
    EXPECT_EQ(slot.Status(), "Saved");
}

TEST(RequestSlot, ShowsAndLogsAFailure) {
    const support::LogCapture log;
    RequestSlot slot;
    const core::Promise<int> load;
    load.Reject(Offline());
    bool told = false;
    // The braces in the failure text take the error's words, here offline. The log gets the prefix
    // and the same words, not the status line.
    slot.Run(load.GetTask(),
             {.failure = core::TextPair::Untranslated("Failed: {}"),
              .logPrefix = "[TEST] ",
              .onFailure = [&](auto&) { told = true; }},
             [](int) { ADD_FAILURE(); });
    EXPECT_FALSE(slot.IsBusy());
    EXPECT_TRUE(slot.StatusIsError() && told);
    EXPECT_EQ(slot.Status(), "Failed: offline");
    EXPECT_TRUE(log.Contains("[TEST] offline"));
}

TEST(RequestSlot, AReasonOfTheGamesOwnFollowsTheLanguageOnShow) {
    RequestSlot slot;
    const core::Promise<int> load, fails;
    slot.Run(load.GetTask(), {.working = {"Lädt …", "Loading …"}}, [](int) {});
    // A status line that was set earlier turns with the language, without another Run.
    Localization::SetCurrent(GameLanguage::German);
    EXPECT_EQ(slot.Status(), "Lädt …");
    Localization::SetCurrent(GameLanguage::English);
    EXPECT_EQ(slot.Status(), "Loading …");

    fails.Reject(std::make_exception_ptr(core::LocalizedError({"Server weg", "Server gone"})));
    slot.Run(fails.GetTask(), {.failure = {"Fehlgeschlagen: {}", "Failed: {}"}}, [](int) { ADD_FAILURE(); });
    Localization::SetCurrent(GameLanguage::German);
    EXPECT_EQ(slot.Status(), "Fehlgeschlagen: Server weg");
    Localization::SetCurrent(GameLanguage::English);
    EXPECT_EQ(slot.Status(), "Failed: Server gone");
    slot.SetError({"Anders", "Other"});
    EXPECT_EQ(slot.Status(), "Other") << "a new status line has no reason of the old";
}

/// A reason that exists in one language only, such as a server's or a library's words, keeps the whole line in that
/// language, so that it never turns half. A line that does not give the reason turns as the game's own words do.
TEST(RequestSlot, AReasonInOneLanguageKeepsTheWholeLineInIt) {
    // An untranslated reason counts as English unless its language is given, so the first case
    // stays English and the second German, whichever language is set. The third has no braces,
    // shows no reason and can turn.
    const core::TextPair withReason{"Fehlgeschlagen: {}", "Failed: {}"};
    const core::TextPair withoutReason{"Nicht gespeichert.", "Not saved."};
    const struct {
        core::TextPair failure;
        core::TextPair reason;
        std::string_view german;
        std::string_view english;
    } cases[] = {
        {withReason, core::TextPair::Untranslated("Couldn't resolve host name"), "Failed: Couldn't resolve host name",
         "Failed: Couldn't resolve host name"},
        {withReason, core::TextPair::Untranslated("Zu viele Konten", GameLanguage::German),
         "Fehlgeschlagen: Zu viele Konten", "Fehlgeschlagen: Zu viele Konten"},
        {withoutReason, core::TextPair::Untranslated("Couldn't resolve host name"), "Nicht gespeichert.", "Not saved."},
    };
    for (const auto& each : cases) {
        RequestSlot slot;
        const core::Promise<int> fails;
        fails.Reject(std::make_exception_ptr(core::LocalizedError(each.reason)));
        slot.Run(fails.GetTask(), {.failure = each.failure}, [](int) { ADD_FAILURE(); });
        for (const GameLanguage language : {GameLanguage::German, GameLanguage::English}) {
            Localization::SetCurrent(language);
            EXPECT_EQ(slot.Status(), language == GameLanguage::German ? each.german : each.english);
        }
    }
    // The language outlives the test, so it is put back for the tests that follow.
    Localization::SetCurrent(GameLanguage::English);
}

TEST(RequestSlot, DropsLateAnswers) {
    // One promise for each way to come too late: replaced by a newer request and then resolved,
    // replaced and then failed, dropped by Reset, and left over when the slot itself is gone.
    const core::Promise<> superseded, failing, abandoned, orphaned;
    const auto never = [] { ADD_FAILURE(); };
    auto slot = std::make_unique<RequestSlot>();
    slot->Run(superseded.GetTask(), {}, never);
    slot->Run(failing.GetTask(), {}, never);
    slot->Run(abandoned.GetTask(), {.working = core::TextPair::Untranslated("Latest")}, never);
    superseded.Resolve();
    failing.Reject(Offline());
    EXPECT_TRUE(slot->IsBusy());
    EXPECT_EQ(slot->Status(), "Latest");

    slot->Reset();
    EXPECT_FALSE(slot->IsBusy());
    abandoned.Resolve();

    slot->Run(orphaned.GetTask(), {}, never);
    slot.reset();
    orphaned.Resolve();
}

} // namespace
} // namespace zentara::ui

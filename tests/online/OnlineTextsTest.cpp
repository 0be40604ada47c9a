#include "online/OnlineTexts.h"

#include "net/RelayRefusals.h"
#include "net/Session.h"

#include <gtest/gtest.h>

namespace zentara::online {
namespace {

/// The game's own reasons turn with the language; words in one language only, such as a relay's reason that the game
/// does not know, keep the whole line in that language.
TEST(OnlineTexts, AFailureIsSaidWholeInEachLanguage) {
    struct Case {
        std::exception_ptr failure;
        std::string german, english;
    };
    const Case cases[] = {
        {std::make_exception_ptr(core::LocalizedError({"Server weg.", "Server gone."})),
         "Verbindung fehlgeschlagen: Server weg.", "Connection failed: Server gone."},
        {std::make_exception_ptr(std::runtime_error("refused by peer")), "Connection failed: refused by peer",
         "Connection failed: refused by peer"},
        {std::make_exception_ptr(std::runtime_error(" ")), "Verbindung fehlgeschlagen: Unbekannter Netzwerkfehler.",
         "Connection failed: Unknown network error."},
        {std::make_exception_ptr(net::SessionError(net::RelayRefusalText("The session is full."))),
         "Verbindung fehlgeschlagen: Die Session ist voll.", "Connection failed: The session is full."},
        {std::make_exception_ptr(net::SessionError(net::RelayRefusalText("Come back on Tuesday."))),
         "Connection failed: Come back on Tuesday.", "Connection failed: Come back on Tuesday."},
    };
    for (const Case& shown : cases) {
        try {
            std::rethrow_exception(shown.failure);
        } catch (const std::exception& error) {
            const core::TextPair line = FriendlyError({"Verbindung fehlgeschlagen", "Connection failed"}, error);
            EXPECT_EQ(line.german, shown.german);
            EXPECT_EQ(line.english, shown.english);
        }
    }
}

} // namespace
} // namespace zentara::online

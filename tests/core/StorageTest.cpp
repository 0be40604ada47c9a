/*
 * Covers what the game keeps on or reads from disk: plain files, preferences, the chosen language
 * and resources, together with the bilingual messages for file failures. The fixture gives each
 * test its own folder, and a restart is played by building a second Preferences on the same path.
 * The current language is shared by the whole process, so tests that change it affect those that
 * run after them.
 */
#include "core/Localization.h"
#include "core/Preferences.h"
#include "core/ResourceFolder.h"
#include "support/core/BlockedFolder.h"
#include "support/core/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace zentara::core {
namespace {

class Storage : public testing::Test {
protected:
    support::TempFolder folder;
    // Built from the folder, so it has to be declared after it.
    Path file = folder / "preferences.json";
};

TEST_F(Storage, ReadingRefusesPipesFoldersAndHugeFiles) {
    // Opening a pipe for reading normally waits for a writer, so it must be refused rather than
    // read.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    ReplaceFile(folder / "a/b/secret", "12345", FileAccess::OwnerOnly);
    EXPECT_EQ(ReadFile(folder / "a/b/secret"), "12345");
    EXPECT_EQ(std::filesystem::status(folder / "a/b/secret").permissions(), std::filesystem::perms{0600});
    // The limit is 4 bytes and the secret has 5, so the file that was read in full above is now
    // refused.
    for (const char* name : {"pipe", "a", "missing", "a/b/secret"})
        EXPECT_THROW(ReadFile(folder / name, 4), FileError) << name;
}

TEST_F(Storage, PreferencesSurviveARestartOnlyWhenSaved) {
    Preferences before(file);
    before.SetInt("name", 1);
    // A key holds one value of one type: the string replaces the number, and GetInt then returns
    // its fallback of -1.
    before.SetString("name", "Jäger");
    before.SetFloat("volume", 0.35f);
    ASSERT_TRUE(before.Save());
    before.SetInt("unsaved", 1);

    const Preferences after(file);
    EXPECT_EQ(after.GetString("name"), "Jäger");
    EXPECT_EQ(after.GetInt("name", -1), -1);
    EXPECT_EQ(after.GetFloat("volume"), 0.35f);
    EXPECT_FALSE(after.HasKey("unsaved"));
}

TEST_F(Storage, UnreadablePreferencesAreSetAsideEachTime) {
    // The second pass finds a .bad file already there and must choose .bad2, or the first set of
    // lost data would be overwritten.
    for (const char* garbage : {"{first", "{second"}) {
        ReplaceFile(file, garbage);
        Preferences preferences(file);
        preferences.SetInt("key", 1);
        // Saving works after the bad file was set aside, and the next pass overwrites this file
        // with new garbage.
        EXPECT_TRUE(preferences.Save());
    }
    EXPECT_EQ(ReadFile(folder / "preferences.json.bad"), "{first");
    EXPECT_EQ(ReadFile(folder / "preferences.json.bad2"), "{second");
}

TEST_F(Storage, AFailedSaveIsReported) {
    ReplaceFile(folder / "blocked", "");
    // Without a writer, Save does the work itself and can return the failure directly.
    Preferences preferences(folder / "blocked/preferences.json");
    preferences.SetInt("key", 1);
    EXPECT_FALSE(preferences.Save());
    EXPECT_FALSE(preferences.SaveError().empty());
}

/// The causes a player meets most are said in the game's words in both languages, with the system's words in the log;
/// any other is the system's words, in their language alone.
TEST_F(Storage, AFileFailureSaysTheCommonCausesInTheGamesWordsAndLogsTheSystems) {
    const Path blocked = folder / "blocked";
    ReplaceFile(blocked / "kept", "");
    support::BlockedFolder blocking(blocked);
    // Runs the action and returns the FileError it throws. If nothing is thrown, the test is
    // marked as failed and an empty error is returned, so that the table below can still be built.
    const auto failureOf = [](auto act) {
        try {
            act();
        } catch (const FileError& error) {
            return error;
        }
        ADD_FAILURE() << "no failure";
        return FileError("");
    };
    const Path missing = folder / "missing";
    const Path denied = folder / "denied";
    const Path full = folder / "full";
    const Path looped = folder / "looped";
    // The first two failures come from real file operations while the folder is blocked. The other
    // two are built from an error code, since a refused permission or a full disk is hard to bring
    // about in a test.
    const struct {
        FileError failure;
        std::string german;
        std::string english;
        std::string logged;
    } cases[] = {
        {failureOf([&] { ReplaceFile(blocked / "new", "x"); }),
         (blocked / "new").string() + ": wo ein Ordner sein sollte, liegt eine Datei",
         (blocked / "new").string() + ": a file stands where a folder should be", "Not a directory"},
        {failureOf([&] { ReadFile(missing); }), missing.string() + ": die Datei oder der Ordner fehlt",
         missing.string() + ": the file or folder is missing", "No such file or directory"},
        {FileError::Of(denied, std::make_error_code(std::errc::operation_not_permitted)),
         denied.string() + ": das ist nicht erlaubt", denied.string() + ": that is not permitted",
         "Operation not permitted"},
        {FileError::Of(full, std::make_error_code(std::errc::no_space_on_device)),
         full.string() + ": auf dem Datenträger ist kein Platz mehr",
         full.string() + ": there is no space left on the disk", "No space left on device"},
    };
    for (const auto& each : cases) {
        const TextPair message = MessageOf(each.failure);
        EXPECT_EQ(message, TextPair(each.german, each.english));
        // Keeps the English line up to and including its first colon and blank, then adds the
        // system's words: "full: there is no space left on the disk" becomes "full: No space left
        // on device".
        EXPECT_EQ(each.failure.what(), each.english.substr(0, each.english.find(": ") + 2) + each.logged);
    }

    // This cause has no words of the game's own, so the message is untranslated.
    const FileError other = FileError::Of(looped, std::make_error_code(std::errc::too_many_symbolic_link_levels));
    EXPECT_EQ(MessageOf(other), TextPair::Untranslated(looped.string() + ": Too many levels of symbolic links"));
    blocking.Mend();
    EXPECT_EQ(ReadFile(blocked / "kept"), "");
}

/// A line that gives words of one language only is said in that language as a whole; one of the game's own turns.
TEST(TextPair, ALineIsInOneLanguageWhateverItsReason) {
    const Bilingual start{"Grund: ", "Reason: "};
    EXPECT_EQ(Prefixed(start, {"voll", "full"}), TextPair("Grund: voll", "Reason: full"));
    EXPECT_EQ(Prefixed(start, TextPair::Untranslated("Disk full")), TextPair::Untranslated("Reason: Disk full"));
    // The reason is marked as German, so the German half of the prefix is taken.
    const TextPair german = Prefixed(start, TextPair::Untranslated("Zu viele Konten", GameLanguage::German));
    EXPECT_EQ(german, TextPair::Untranslated("Grund: Zu viele Konten", GameLanguage::German));
    for (const GameLanguage language : {GameLanguage::English, GameLanguage::German}) {
        Localization::SetCurrent(language);
        // The line is fixed in German by its reason, so another prefix follows it and the current
        // language has no influence.
        EXPECT_EQ(Prefixed({"Fehler: ", "Failure: "}, german).Text(), "Fehler: Grund: Zu viele Konten");
    }
    // Put back because the setting outlives this test.
    Localization::SetCurrent(GameLanguage::English);
}

TEST_F(Storage, TheLanguageStartsEnglishOnceAndIsThenRemembered) {
    Preferences preferences(file);
    preferences.SetInt("Zentaris.Language", 0);
    Localization::Initialize(preferences);
    EXPECT_EQ(T("Runde {}", "Round {}", 2), "Round 2");

    Localization::Choose(GameLanguage::German, preferences);
    // A value without an enumerator falls back to English. SetCurrent does not touch the stored
    // choice, so the restart below still finds German.
    Localization::SetCurrent(GameLanguage{7});
    EXPECT_EQ(T("ja", "yes"), "yes");
    Preferences restarted(file);
    Localization::Initialize(restarted);
    EXPECT_EQ(T("ja", "yes"), "ja");
}

TEST_F(Storage, AResourceNameCannotLeaveTheFolder) {
    ReplaceFile(folder / "outside.txt", "secret");
    ReplaceFile(folder / "resources/Data/inside.json", "{}");
    // Names are given and listed without their extension, relative to this folder.
    const ResourceFolder resources(folder / "resources");
    EXPECT_EQ(resources.ReadText("Data/inside"), "{}");
    EXPECT_EQ(resources.List("Data", {".json"}), std::vector<std::string>{"inside"});
    EXPECT_FALSE(resources.ReadText("../outside"));
    // Joining a path with an absolute one drops the left side, so an absolute name would lead
    // straight out of the folder if it were accepted.
    EXPECT_FALSE(resources.ReadText((folder / "outside").string()));
}

} // namespace
} // namespace zentara::core

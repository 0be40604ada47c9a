#include "core/Localization.h"
#include "core/Preferences.h"
#include "core/ResourceFolder.h"
#include "support/core/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace zentara::core {
namespace {

class Storage : public testing::Test {
protected:
    support::TempFolder folder;
    Path file = folder / "preferences.json";
};

TEST_F(Storage, ReadingRefusesPipesFoldersAndHugeFiles) {
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    ReplaceFile(folder / "a/b/secret", "12345", FileAccess::OwnerOnly);
    EXPECT_EQ(ReadFile(folder / "a/b/secret"), "12345");
    EXPECT_EQ(std::filesystem::status(folder / "a/b/secret").permissions(), std::filesystem::perms{0600});
    for (const char* name : {"pipe", "a", "missing", "a/b/secret"})
        EXPECT_THROW(ReadFile(folder / name, 4), FileError) << name;
}

TEST_F(Storage, PreferencesSurviveARestartOnlyWhenSaved) {
    Preferences before(file);
    before.SetInt("name", 1);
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
    for (const char* garbage : {"{first", "{second"}) {
        ReplaceFile(file, garbage);
        Preferences preferences(file);
        preferences.SetInt("key", 1);
        EXPECT_TRUE(preferences.Save());
    }
    EXPECT_EQ(ReadFile(folder / "preferences.json.bad"), "{first");
    EXPECT_EQ(ReadFile(folder / "preferences.json.bad2"), "{second");
}

TEST_F(Storage, AFailedSaveIsReported) {
    ReplaceFile(folder / "blocked", "");
    Preferences preferences(folder / "blocked/preferences.json");
    preferences.SetInt("key", 1);
    EXPECT_FALSE(preferences.Save());
    EXPECT_FALSE(preferences.SaveError().empty());
}

TEST_F(Storage, TheLanguageStartsEnglishOnceAndIsThenRemembered) {
    Preferences preferences(file);
    preferences.SetInt("Zentaris.Language", 0);
    Localization::Initialize(preferences);
    EXPECT_EQ(T("Runde {}", "Round {}", 2), "Round 2");

    Localization::Choose(GameLanguage::German, preferences);
    Localization::SetCurrent(GameLanguage{7});
    EXPECT_EQ(T("ja", "yes"), "yes");
    Preferences restarted(file);
    Localization::Initialize(restarted);
    EXPECT_EQ(T("ja", "yes"), "ja");
}

TEST_F(Storage, AResourceNameCannotLeaveTheFolder) {
    ReplaceFile(folder / "outside.txt", "secret");
    ReplaceFile(folder / "resources/Data/inside.json", "{}");
    const ResourceFolder resources(folder / "resources");
    EXPECT_EQ(resources.ReadText("Data/inside"), "{}");
    EXPECT_EQ(resources.List("Data", {".json"}), std::vector<std::string>{"inside"});
    EXPECT_FALSE(resources.ReadText("../outside"));
    EXPECT_FALSE(resources.ReadText((folder / "outside").string()));
}

} // namespace
} // namespace zentara::core

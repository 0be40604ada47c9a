#include "Gallery.h"
#include "core/Files.h"
#include "game/GameParts.h"
#include "support/backend/SelfSignedCertificate.h"
#include "support/core/BlockedFolder.h"
#include "support/game/GameDriver.h"

namespace zentara::gallery {
namespace {

using support::GameDriver;

void ShowLandscapeMenu(const Camera& camera) {
    GameDriver driver({.size = camera.Size(), .language = camera.Language(), .skipUpdateCheck = false});
    camera.Shoot(driver, "checking");
    driver.Advance(3);
    camera.Shoot(driver);
    driver.ClickText("SOUND: ");
    camera.Shoot(driver, "sound");
}

void ShowUprightMenu(const Camera& camera) {
    GameDriver driver({.size = {camera.Size().width, camera.Size().width + 1}, .language = camera.Language()});
    camera.Shoot(driver);
}

void ShowPlainMenu(const Camera& camera) {
    GameDriver driver({.size = camera.Size(), .language = camera.Language(), .plainMenu = true});
    camera.Shoot(driver);
    driver.ClickText(T("ANLEITUNG", "HOW TO PLAY"));
    camera.Shoot(driver, "help");
}

void ShowUpdateNotice(const Camera& camera) {
    GameDriver driver({.size = camera.Size(),
                       .language = camera.Language(),
                       .arguments = {"--version-manifest-url", "http://127.0.0.1:1/version"}});
    driver.Transport().AnswerNext("version",
                                  {200, R"({"version":"9.1","releaseNotes":["Chapter 2 opens.","Faster duels."]})"});
    driver.Restart();
    driver.ClickText(T("UPDATE HERUNTERLADEN", "DOWNLOAD UPDATE"));
    camera.Shoot(driver);
}

/// The writer works beside the frames: a frame after it is done shows what became of the saves.
void SaveNow(GameDriver& driver) {
    driver.Advance(5.1);
    driver.Game().Parts().files.Finish();
    driver.Frame();
}

/// The sign-in refused at a server whose certificate signs itself.
void ShowRefusedCertificate(const Camera& camera, platform::PixelSize size) {
    const support::SelfSignedCertificate certificate;
    support::TestServer server({.listen = certificate.Listen()});
    GameDriver driver({.size = size, .language = camera.Language(), .server = &server});
    camera.Shoot(driver, "certificate");
}

/// Each thing that the game tells the player about itself, broken as a player's machine would break it.
void ShowNotices(const Camera& camera) {
    GameDriver driver({.size = camera.Size(), .language = camera.Language()});
    driver.GetMatch().starter.StartMatch();
    SaveNow(driver);
    const core::Path saves = driver.DataFolder() / "active-matches";
    const core::Path aside = saves.string() + ".aside";
    std::filesystem::rename(saves, aside);
    core::ReplaceFile(saves, ""); // a file where the folder should be
    SaveNow(driver);
    camera.Shoot(driver, "saving");
    std::filesystem::remove(saves);
    std::filesystem::rename(aside, saves);
    SaveNow(driver);
    camera.Shoot(driver, "saved");
    driver.Advance(ui::Notice::GoodNewsSeconds);
    camera.Shoot(driver, "saved-later"); // good news goes by itself

    driver.Transport().offline = true;
    driver.Restart();
    camera.Shoot(driver, "sign-in");
    driver.Transport().offline = false;

    // A proxy in front of the server answers in place of it: the reason is the game's own.
    driver.Transport().AnswerNext("LoadPublic", {502, "<html>Bad Gateway</html>"});
    driver.Restart();
    camera.Shoot(driver, "unavailable");

    core::ReplaceFile(driver.Server().FolderOf("Tester") / "config" / "device-id", "damaged");
    driver.Restart();
    camera.Shoot(driver, "device");

    const support::BlockedFolder config(driver.Server().FolderOf("Tester") / "config");
    driver.Restart();
    camera.Shoot(driver, "identity");
    ShowRefusedCertificate(camera, camera.Size());
}

/// The longest notices in the smallest window that the game allows: the device's, whose path is long, and saving's,
/// with the longest reason and its folder.
void ShowNoticeInTheSmallestWindow(const Camera& camera) {
    GameDriver driver({.size = {854, 480}, .language = camera.Language()});
    driver.GetMatch().starter.StartMatch();
    SaveNow(driver);
    const core::Path saves = driver.DataFolder() / "active-matches";
    const core::Path aside = saves.string() + ".aside";
    std::filesystem::rename(saves, aside);
    core::ReplaceFile(saves, "");
    SaveNow(driver);
    camera.Shoot(driver, "saving");
    std::filesystem::remove(saves);
    std::filesystem::rename(aside, saves);

    core::ReplaceFile(driver.Server().FolderOf("Tester") / "config" / "device-id", "damaged");
    driver.Restart();
    camera.Shoot(driver, "device");

    const support::BlockedFolder config(driver.Server().FolderOf("Tester") / "config");
    driver.Restart();
    camera.Shoot(driver, "identity");
    ShowRefusedCertificate(camera, {854, 480});
}

const Area Shell("shell", {{"menu", ShowLandscapeMenu},
                           {"upright", ShowUprightMenu},
                           {"plain", ShowPlainMenu},
                           {"update", ShowUpdateNotice},
                           {"notice", ShowNotices},
                           {"notice-small", ShowNoticeInTheSmallestWindow}});

} // namespace
} // namespace zentara::gallery

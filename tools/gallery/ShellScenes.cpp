#include "Gallery.h"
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

const Area Shell("shell", {{"menu", ShowLandscapeMenu},
                           {"upright", ShowUprightMenu},
                           {"plain", ShowPlainMenu},
                           {"update", ShowUpdateNotice}});

} // namespace
} // namespace zentara::gallery

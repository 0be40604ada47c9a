/*
 * Builds every part of the game in the order GameParts declares them, then connects them and
 * starts the sign-in. The helpers turn the command line, the environment and the loaded resources
 * into the option structs that services and updates take. Members whose constructors need earlier
 * ones get them directly; links that run the other way are filled in by the Wire methods, once all
 * members exist. The platform parts are passed on by reference, so the environment must outlive
 * this object.
 */
#include "game/GameParts.h"

#include "core/ResourceFolder.h"
#include "platform/Links.h"
#include "platform/Platform.h"
#include "services/CommandLine.h"

#include <cstdlib>

namespace zentara::game {

namespace {

const core::ResourceFolder& ResourcesOf(const GameEnvironment& environment) {
    return environment.platform.GetResources().Folder();
}

/// The language comes with the preferences, before anything makes a text.
core::Preferences& WithLanguage(core::Preferences& preferences) {
    // Runs while the arguments for audio are evaluated, so the language is set after preferences
    // is built and before audio and the members declared after it are constructed. Returning the
    // same reference lets it sit inside the initializer list.
    Localization::Initialize(preferences);
    return preferences;
}

services::ServicesOptions ServicesOptionsFor(const GameOptions& options, platform::Links& browser) {
    services::ServicesOptions result{
        .server = options.server,
        .device = {options.dataFolder, options.configFolder,
                   services::GetCommandLineValue(options.arguments, services::ProfileOption)},
        .openLink = [&browser](const std::string& address) { return browser.Open(address); }};
    // getenv gives null when the variable is not set, and devicePasswordPiece then keeps its
    // default.
    if (const char* piece = std::getenv("ZENTARA_DEVICE_PASSWORD_PIECE"))
        result.devicePasswordPiece = piece;
    return result;
}

services::UpdateCheckOptions UpdateOptionsFor(const GameEnvironment& environment, const GameOptions& options,
                                              const std::string& website) {
    // The website is captured by copy, so the callback does not depend on the string passed in.
    // The browser is captured by reference and must live as long as the callback.
    return {.configuration = ResourcesOf(environment).ReadText(services::ZentaraUpdateClient::ConfigResource),
            .manifestUrl = services::GetCommandLineValue(options.arguments, services::ManifestUrlOption),
            .openWebsite = [&browser = environment.platform.GetLinks(), website] { browser.Open(website); }};
}

} // namespace

// clang-format off
GameParts::GameParts(const GameEnvironment& outside, const GameOptions& options)
    : environment(outside),
      preferences(options.dataFolder / "preferences.json", &files),
      buildSettings(LoadBuildMenuSettings(ResourcesOf(outside))),
      linkAddresses(assets::LinkAddresses::Load(ResourcesOf(outside))),
      assets(outside.platform.GetResources()),
      audio(outside.platform.GetAudio(), assets.sounds, WithLanguage(preferences), outside.random),
      services(ServicesOptionsFor(options, outside.platform.GetLinks()), outside.transport, outside.scheduler,
               outside.clock, outside.random),
      updates(UpdateOptionsFor(outside, options, linkAddresses.ZentaraWebsiteUrl), outside.transport,
              outside.scheduler, outside.clock),
      input(outside.platform, outside.clock),
      gui(outside.platform, input),
      library(preferences, ResourcesOf(outside), outside.ids),
      match({stage, audio, player}, outside.clock, outside.random, outside.ids, preferences, library,
            options.dataFolder, &files),
      menu({match.state, preferences, navigation, assets.pictures, linkAddresses, outside.platform.GetLinks()},
           options.plainMenu),
      soundPopup(audio, [this] { match.state.options.SaveOptions(preferences); }),
      cast(options.dataFolder, ResourcesOf(outside), assets.pictures, &files),
      campaign(match.state, match.starter, library, cast, preferences, ResourcesOf(outside), assets),
      onlineManager({match, arena, matchSetup, assets.units.Colors(), services, navigation, outside.scheduler,
                     outside.clock, outside.random},
                    options.arguments),
      creator({navigation, confirmation, library, cast, assets, ResourcesOf(outside), outside.platform.GetClipboard(),
               outside.ids}),
      social(services, assets, navigation, outside.clock, outside.scheduler, outside.ids,
             outside.platform.GetClipboard()) {
    // clang-format on
    WireShell();
    WireBoard();
    WireArena();
    WireCampaign();
    WireOnline();
    WireCreator();
    WireSocial();
    WireRankings();
    WireLiveOperations();
    WireNotices();
    // Stays last: the startup steps are filled in by WireLiveOperations and WireNotices, so they
    // have to be in place before the startup begins.
    social.startup.InitializePlayerProfile();
}

} // namespace zentara::game

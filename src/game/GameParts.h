#pragma once

#include "arena/Arena.h"
#include "arena/ArenaScreen.h"
#include "assets/Assets.h"
#include "board/BoardHooks.h"
#include "board/BoardScreen.h"
#include "board/FactoryPopup.h"
#include "board/GateChoicePopup.h"
#include "board/MatchSetupPopup.h"
#include "board/VictoryScreen.h"
#include "campaign/Campaign.h"
#include "core/FileWriter.h"
#include "core/Preferences.h"
#include "creator/CreatorScreen.h"
#include "game/BuildMenuSettings.h"
#include "game/GameAudio.h"
#include "game/GameSetup.h"
#include "game/GameStage.h"
#include "game/HelpScreen.h"
#include "game/MainMenu.h"
#include "game/ScreenRouter.h"
#include "game/ShownScreen.h"
#include "game/SignedInPlayer.h"
#include "game/SoundPopup.h"
#include "game/UpdateNotice.h"
#include "liveops/LiveOperations.h"
#include "match/Match.h"
#include "missions/MissionLibrary.h"
#include "online/ZentaraOnlineManager.h"
#include "platform/Platform.h"
#include "rankings/RankingsPopup.h"
#include "services/Services.h"
#include "services/ZentaraUpdateClient.h"
#include "social/Social.h"
#include "ui/Gui.h"
#include "ui/Input.h"
#include "ui/Notice.h"
#include "ui/Question.h"

namespace zentara::game {

/// One of everything, in the order in which it is built. Each part is handed only what it needs, and none is handed
/// this. A part that needs a later one gets a callback or an interface, set in GameWiring.cpp.
struct GameParts {
    GameParts(const GameEnvironment& outside, const GameOptions& options);

    /// Every file the game writes while it runs goes through it; it ends last, after the last save.
    core::FileWriter files;
    GameEnvironment environment;
    core::Preferences preferences;
    BuildMenuSettings buildSettings;
    assets::LinkAddresses linkAddresses;
    assets::Assets assets;
    GameAudio audio;
    services::Services services;
    services::ZentaraUpdateClient updates;

    ui::Input input;
    ui::Gui gui;
    ui::Navigation navigation;
    ScreenRouter router{navigation};
    ShownScreen shownScreen{navigation, environment.clock};

    missions::MissionLibraryStorage library;
    GameStage stage{navigation};
    SignedInPlayer player{services.profile};
    match::Match match;

    MainMenu menu;
    HelpScreen help{navigation};
    SoundPopup soundPopup;
    ui::Question confirmation;
    UpdateNotice updateNotice{updates, navigation};
    /// What the game tells the player about itself: saving that fails, a sign-in that does not work.
    ui::Notice notice{environment.clock};

    board::BoardHooks boardHooks;
    board::BoardScreen boardScreen{match, assets, boardHooks};
    board::VictoryScreen victoryScreen{match.state, match.ending, match.starter, boardHooks};
    board::MatchSetupPopup matchSetup{match.state.options, match.starter, player};
    board::FactoryPopup factoryPopup{match.state, match.choices, assets.units};
    board::GateChoicePopup gateChoicePopup{match.state, match.choices};

    arena::Arena arena{match, navigation, environment.clock, environment.random};
    arena::ArenaScreen arenaScreen{arena, match.state, player, assets};

    campaign::Cast cast;
    campaign::Campaign campaign;

    online::ZentaraOnlineManager onlineManager;
    creator::CreatorScreen creator;
    social::Social social;
    rankings::RankingsPopup rankings{{services.ranking, services.alliances, services.profile, social.own,
                                      social.profile, assets.pictures, environment.clock}};

    liveops::LiveOperations liveOps{{navigation, services, preferences, environment.clock, environment.ids,
                                     environment.platform.GetResources().Folder(), assets.pictures,
                                     environment.platform.GetLinks(), cast, social.profile,
                                     linkAddresses.SupportMailAddress, buildSettings.HideAdminMenu}};

private:
    void WireShell();
    void WireBoard();
    void WireArena();
    void WireCampaign();
    void WireOnline();
    void WireCreator();
    void WireSocial();
    void WireRankings();
    void WireLiveOperations();
    void WireNotices();
};

} // namespace zentara::game

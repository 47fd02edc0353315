// The root component: its hooks, its frame and what it hears from the backend.

#include "game/game.h"

#include <algorithm>
#include <any>
#include <string_view>
#include <utility>

#include "clan/canvas/clan_controller.h"
#include "clan/clan_system.h"
#include "data/config.h"
#include "data/global.h"
#include "data/shop_table.h"
#include "engine/drawing/screen.h"
#include "engine/input/input.h"
#include "engine/prefab.h"
#include "engine/time.h"
#include "engine/world.h"
#include "framework/device.h"
#include "framework/l10n.h"
#include "framework/ui.h"
#include "game/buildings/building_system.h"
#include "game/email_system.h"
#include "game/game_clock.h"
#include "game/offer_grant.h"
#include "game/player.h"
#include "game/ship/ship.h"
#include "game/statistic.h"
#include "online/account_system.h"
#include "online/api.h"
#include "online/social_system.h"
#include "online/upload_queue.h"
#include "platform/backend_limits.h"
#include "platform/crash_reports.h"
#include "platform/device.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "scene/skills/go_skill_runner.h"
#include "scene/tutorial/tutorial_creater.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/vx_analytics.h"
#include "services/shop/shop_system.h"
#include "tools/debug_system.h"
#include "ui/prompts/ui_notification_center.h"
#include "ui/prompts/ui_prompt_manager.h"

namespace preferences = platform::preferences;

namespace {

/// The root's ear on the log. `LogMessageReceiver` and the crash agent leave it nothing to do.
class RootLogListener final : public engine::Component {
  static void HandleLog(platform::log::Type /*type*/, std::string_view /*text*/) {}

  platform::log::Receiver receiver_{HandleLog};
};

void LoadPlayerSettings() {
  const std::string region = preferences::GetString(Config::KEY_P_REGION);
  if (region == "GLB") Config::AppRegion = Config::Region::GLB;
  if (region == "CML") Config::AppRegion = Config::Region::CML;
  Config::ScreenAlwaysOn = preferences::GetBool(Config::KEY_P_SCREEN_ALWAYS_ON, false);
  Config::UseScientificUnits = preferences::GetBool(Config::KEY_P_SCIENTIFIC_UNITS, false);
  Config::HighQualityFrameRate = preferences::GetBool(Config::KEY_P_HIGH_QUALITY_FRAMERATE, true);
}

void OnBackKey() {
  if (Tarnwell::UI::TryCloseTopSideDialog()) return;
  if (auto* clan = ClanController::instance(); clan && clan->ClanShowing()) return clan->CloseClanCanvas();

  const auto dialog = Tarnwell::UI::ShowDialog(engine::LoadPrefab("Prefabs/Dialog/DlgExitConfirm"));
  if (!dialog) return;
  dialog->actionConfirm = [] {
    Game::SaveData();
    engine::World::RequestQuit();
  };
}

void OnServerDataVerChanged(int64_t version) {
  if (version > Game::ServerDataVer()) Game::SetServerDataVer(version);
}

void OnPlayerConnectedServer() {
  // Nothing of the signed-in player's may reach another player's game, which they are about to replace.
  if (!API::PlaysOwnGame()) {
    if (engine::World::SceneName() == "PlayScene") AccountSystem::TakeSignedInPlayersGame();
    return;
  }
  AccountSystem::LoadCurAccountDetail();
  upload_queue::Resume();
  Game::clanSys->TryLoadChatListFromServer({});

  const std::string initVersion = Game::InitAppVersion();
  if (!initVersion.empty() && platform::CompareVersions(initVersion, Tarnwell::Device::AppVersion()) <= 0) return;
  API::SyncInitAppVersion([](bool success, const std::string& version) {
    if (success) Game::SetInitAppVersion(version);
  });
}

void OnConfirmPendingPurchase(const std::any& payload) {
  const auto* item = std::any_cast<const SDShopItem*>(&payload);
  if (item && *item) GrantOffer(**item);
}

}  // namespace

namespace Orvalis {

Game& Game::Root() { return static_cast<Game&>(*instance); }

void Game::OnInit() {
  Tarnwell::Game::OnInit();
  shopSys = node().Get<ShopSystem>();
  promptManager = node().Get<UIPromptManager>();
  uiNotificationCenter = node().Get<UINotificationCenter>();
  tutCreater = node().Get<TutorialCreater>();
  clanSys->LoadLocalChatMessage();
  CreateGOSkillManager();
  node().Add<RootLogListener>();
  ListenToBackend();
  Tarnwell::L10N::Instance().ActionOnLanguageChanged.Subscribe(this, [this] { OnLanguageChanged(); });
  LoadPlayerSettings();
  ApplyDisplaySettings();
  adManager->actionVideoRequestState = [](Tarnwell::VideoStatus) {};
  adManager->actionVideoClicked = VXAnalytics::EventWatchADClicked;
}

void Game::OnBegin() {
  Tarnwell::Game::OnBegin();
  platform::crash_reports::Start(platform::settings::GetString("crashReportAppId"), false);
}

void Game::OnDestroy() { Tarnwell::L10N::Instance().ActionOnLanguageChanged.Unsubscribe(this); }

void Game::CreateGOSkillManager() { goSkillRunner = node().AddChild("GOSkillRunner").Add<GOSkillRunner>(); }

void Game::ListenToBackend() {
  ListenWhileAlive(Config::Notify_ServerDataVerChanged, &OnServerDataVerChanged);
  ListenWhileAlive(Config::Notify_ServerCopyNewer, [] {
    // A switch that meets a newer copy asks on its own whether to go on without the game. A game that is ending asks
    // at its next start.
    if (engine::World::SceneName() == "PlayScene" && !API::Switching() && !engine::World::IsQuitRequested()) {
      AccountSystem::CheckLocalDateVerAvalidity(engine::LoadPrefab("Dialogs/DlgDataVersionSelect"));
    }
  });
  ListenWhileAlive(Config::Notify_ReceiveEmail, [this](const std::string& text) { OnReceiveEmail(text); });
  ListenWhileAlive(Config::Notify_PlayerConnectedServer, &OnPlayerConnectedServer);
  ListenWhileAlive(Config::Notify_ShopConfirmPendingPurchase, &OnConfirmPendingPurchase);
  ListenWhileAlive(Config::Notify_HavePlayerAcceptInvite, [] { socialSys->SetHaveInviteFriendReward(true); });
  API::OnMessage();
  AccountSystem::FinishHeldSwitchOnceOnline();
}

void Game::OnReceiveEmail(const std::string& text) {
  const auto json = platform::json::Parse(text);
  if (!json || !json->is_object()) {
    platform::log::Warning("A mail from the server was dropped: it is not a JSON object");
    return;
  }
  Email email;
  email.loadJson(*json);
  if (_ready) {
    emailSys->AddEmail(std::move(email));
  } else {
    offlineEmails.push_back(std::move(email));
  }
}

void Game::Update() {
  if (!_ready) return;
  // A frame that stood still while the clocks ran on, as a process stopped and then continued, counts no more than
  // the longest frame; the rest is time away, as a leap of the clock is.
  if (const double still = engine::time::StoodStill(); still > 0) {
    game_clock::StoodStill(TimeSpan::FromSeconds(still));
  }
  // A leap of the clock that no return from the background has met is time away all the same, which the world is told
  // of as the device tells it of an absence: a pause, whose save is stamped where the time played ended, and a return
  // now, at which each part reckons the absence as it does then. The play scene pays for it, so it waits for that
  // scene, as after a download that replaced the game. Before the ship moves on, so that it flies the time away from
  // where it stood. A leap too short for the player to be greeted for it is no absence: it is played on, in this frame.
  double leapPlayed = 0;
  if (const TimeSpan leap = game_clock::UnmetLeaps(); leap >= TimeSpan::FromMinutes(Global::OFFLINE_MIN_TIME)) {
    if (engine::World::SceneName() == "PlayScene") {
      engine::World::Pause(true);
      engine::World::Pause(false);
    }
  } else if (leap > TimeSpan()) {
    leapPlayed = leap.TotalSeconds();
    game_clock::PlayedLeaps(leap);
  }
  upload_queue::Tick();
  // The frame's own time, which the engine's clock has counted already, comes first.
  const float d = static_cast<float>(engine::time::Delta() * debugSystem->timeMultiplier);
  ship->OnUpdate(d);
  // A leap played on is played as frames would play it, one frame's time after another: the engine's clock, which
  // times the skills, moves on by a frame, the casts and cooldowns that have ended by then end and the skills' taps
  // that fall due are made, and the ship flies that frame with what runs then. So each second pays at the rate in force
  // then, a cast that ends on the way pays up to its end, and a planet reached on the way stops the ship there.
  constexpr double kPlayedFrame = 1.0 / Config::HighFrameRate;
  for (double left = leapPlayed; left > 0; left -= kPlayedFrame) {
    const double frame = std::min(left, kPlayedFrame);
    engine::time::PlayOn(frame);
    goSkillRunner->CatchUp();
    ship->OnUpdate(static_cast<float>(frame));
  }
  autoSave.OnUpdate(static_cast<float>(engine::time::UnscaledDelta()));
  statistic->realPlayTime += d + leapPlayed;
  buildingSys->OnUpdate(static_cast<float>(d + leapPlayed));
  if (engine::input::BackPressed()) OnBackKey();
}

void Game::OnApplicationPause(bool paused) {
  if (paused) {
    SaveData();
  } else {
    game_clock::MeetLeaps();
    statistic->ReturnGameFromPause();
  }
  player->UpdateIsRightOfflineIncome();
}

void Game::OnLanguageChanged() { _curLanguageIsChinese = Tarnwell::L10N::Instance().CurLanguageIsChinese(); }

float Game::AnimatorSpeed() {
  const double speed = (statistic->maxHistoryPlanetId - Global::PRESTIGE_PLANET) / Global::ANIMATION_SPEED_FACTOR + 1;
  return static_cast<float>(std::min<double>(std::max(1.0, speed), Global::ANIMATION_SPEED_MAX));
}

void Game::ApplyDisplaySettings() {
  platform::device::KeepScreenOn(Config::ScreenAlwaysOn);
  engine::screen::SetTargetFrameRate(Config::HighQualityFrameRate ? Config::HighFrameRate : Config::LowFrameRate);
}

int64_t Game::ServerDataVer() {
  // A version that the server does not make, as older games stored from a damaged reply, names no copy that the game
  // descends from: the game is asked about whatever copy there is rather than writing over it.
  const int64_t version = preferences::GetInt64(Config::KEY_P_SERVER_DATA_VER);
  return version >= 0 && version <= platform::kLatestCopyVersion ? version : 0;
}

void Game::SetServerDataVer(int64_t version) {
  // Such a version is never taken in from the server. One that an older game kept, as a former player's, names no copy.
  if (version < 0 || version > platform::kLatestCopyVersion) {
    platform::log::Warning("A version of the copy that the server does not make was not kept: {}", version);
    version = 0;
  }
  preferences::SetInt(Config::KEY_P_SERVER_DATA_VER, version);
}

std::string Game::InitAppVersion() { return preferences::GetString(Config::KEY_P_SERVER_INIT_APP_VER); }

void Game::SetInitAppVersion(const std::string& version) {
  preferences::SetString(Config::KEY_P_SERVER_INIT_APP_VER, version);
}

bool Game::HaveAcceptPrivacy() { return preferences::GetBool(Config::KEY_P_ACCEPT_PRIVACY); }

void Game::SetHaveAcceptPrivacy(bool accepted) { preferences::SetBool(Config::KEY_P_ACCEPT_PRIVACY, accepted); }

}  // namespace Orvalis

// How the root loads, saves and resets the game, and how it ends a run.

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "clan/clan_system.h"
#include "data/config.h"
#include "data/static_tables.h"
#include "engine/world.h"
#include "framework/l10n.h"
#include "framework/ui.h"
#include "game/achievement_system.h"
#include "game/aliens/alien_market_system.h"
#include "game/aliens/alien_system.h"
#include "game/buildings/building_system.h"
#include "game/daily_reward_system.h"
#include "game/data_loader.h"
#include "game/email_system.h"
#include "game/game.h"
#include "game/game_clock.h"
#include "game/planets/planet_system.h"
#include "game/player.h"
#include "game/research/research_system.h"
#include "game/ship/offline_income.h"
#include "game/ship/ship.h"
#include "game/skills/skill_system.h"
#include "game/statistic.h"
#include "game/task_system.h"
#include "game/unfinished_business.h"
#include "online/account_system.h"
#include "online/api.h"
#include "online/push_notification_system.h"
#include "online/upload_queue.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/preferences.h"
#include "scene/play/play_scene.h"
#include "scene/skills/go_skill_runner.h"
#include "services/ads/ad_manager.h"
#include "services/operate_log/operate_log_manager.h"
#include "services/shop/shop_system.h"

namespace preferences = platform::preferences;

namespace {

struct Section {
  const char* key;
  IJsonPersistable& owner;
};

/// In the order in which they are written and read.
std::vector<Section> Sections() {
  return {
      {Config::KEY_D_STATISTIC, *Game::statistic},
      {Config::KEY_D_SHIP, *Game::ship},
      {Config::KEY_D_SKILL_SYS, *Game::skillSys},
      {Config::KEY_D_ALIEN_SYS, *Game::alienSys},
      {Config::KEY_D_ALIEN_MARKET_SYS, *Game::alienMarketSys},
      {Config::KEY_D_PLAYER, *Game::player},
      {Config::KEY_D_SKILL_RUNNER, *Game::goSkillRunner},
      {Config::KEY_D_PLANET_SYS, *Game::planetSys},
      {Config::KEY_D_RESEARCH_SYS, *Game::researchSys},
      {Config::KEY_D_BUILDING_SYS, *Game::buildingSys},
      {Config::KEY_D_ACHIEVEMENT_SYS, *Game::achievementSys},
      {Config::KEY_D_DAILYREWARD_SYS, *Game::dailyRewardSys},
      {Config::KEY_D_TASK_SYS, *Game::taskSys},
      {Config::KEY_D_EMAIL_SYS, *Game::emailSys},
      {Config::KEY_D_CLAN_SYS, *Game::clanSys},
      {Config::KEY_D_PUSH_SYS, *Game::pushSys},
  };
}

/// The game stored under `key`: an empty object when there is none, and nothing when it cannot be read.
std::optional<Json> ReadStoredGame(std::string_view key) {
  auto document = platform::json::Parse(preferences::GetString(key, "{}"));
  if (document && !document->is_object()) document.reset();
  return document;
}

/// Puts the text out of the next save's way, and keeps the blank game from passing for the backend's copy.
void SetUnreadableGameAside() {
  const preferences::Transaction transaction;
  preferences::SetString(Game::KeyUnreadableGameData, preferences::GetString(Game::KeyGameData));
  API::DisownServerCopy();
  platform::log::Error("The saved game cannot be read, so a new one starts. Its text is kept in the preference {}",
                       Game::KeyUnreadableGameData);
}

const char* CannotSaveText(preferences::Failure failure) {
  switch (failure) {
    case preferences::Failure::DiskFull:
      return "TEXT_CANNOT_SAVE_DISK_FULL";
    case preferences::Failure::NotWritable:
      return "TEXT_CANNOT_SAVE_NOT_WRITABLE";
    case preferences::Failure::Other:
      break;
  }
  return "TEXT_CANNOT_SAVE_WRITE_ERROR";
}

/// The last good save stays on the disk, but the player would lose all that came after it without knowing.
void TellCannotSave(preferences::Failure failure, double delay = 0) {
  // A save can come while a scene is being replaced, which is no moment to open a dialog.
  Game::Root().Invoke(delay, [failure] {
    if (!Tarnwell::UI::DefaultCanvas()) return TellCannotSave(failure, 1);
    Tarnwell::UI::ShowAlert(Tarnwell::L10N::T(CannotSaveText(failure)));
  });
}

}  // namespace

void AutoSave::OnUpdate(float dt) {
  deltaTime += dt;
  if (deltaTime < periodic) return;
  deltaTime = 0;
  Game::SaveData();
}

void DataLoader::LoadDataOfPlayer(const std::string& playerName,
                                  const std::function<void(const Json& json)>& callback) {
  callback(ReadStoredGame(playerName).value_or(Json::object()));
}

namespace Orvalis {

void Game::LoadStaticData() {
  StaticTables::LoadCatalogue(StaticTables::SourceFor(platform::DataFolder()));
  goSkillRunner->OnStaticDataLoaded();
  ship->OnStaticDataLoaded();
  skillSys->OnStaticDataLoaded();
  achievementSys->OnStaticDataLoaded();
  buildingSys->OnStaticDataLoaded();
  researchSys->OnStaticDataLoaded();
  taskSys->OnStaticDataLoaded();
  shopSys->OnStaticDataLoaded();
}

void Game::LoadSavedGame() {
  if (std::exchange(Root()._resetBeforeLoad, false)) Root().ResetData();
  const auto document = ReadStoredGame(KeyGameData);
  if (!document) SetUnreadableGameAside();
  Root().loadJson(document.value_or(Json::object()));
  owed_rewards::PayLeftOvers();
  // The boot signs in first, when there is no local name yet to settle with the server.
  AccountSystem::TrySendLocalName();
}

void Game::loadJson(const Json& json) {
  // First, since every section dates its records on the clock that this sets.
  constexpr int64_t kUnstamped = std::numeric_limits<int64_t>::min();
  const Json& player = platform::json::Member(json, Config::KEY_D_PLAYER);
  const int64_t savedAt = platform::json::GetInt64(player, "dateLastSave", kUnstamped);
  if (savedAt != kUnstamped) game_clock::LoadedSaveOf(DateTime::FromBinary(savedAt));
  for (const auto& [key, owner] : Sections()) owner.loadJson(platform::json::Member(json, key));
  SetupRelationship();
}

Json Game::dumpJson() {
  Json document = Json::object();
  // A growing object copies all that it holds.
  const auto sections = Sections();
  document.get_ref<Json::object_t&>().reserve(sections.size());
  for (const auto& [key, owner] : sections) document[key] = owner.dumpJson();
  return document;
}

void Game::SetupRelationship() {
  pushSys->SetupRelationship();
  alienSys->SetupRelationship();
  alienMarketSys->SetupRelationship();
  ship->SetupRelationship();
  buildingSys->SetupRelationship();
  researchSys->SetupRelationship();
  statistic->SetupRelationship();
  dailyRewardSys->SetupRelationship();
  skillSys->SetupRelationship();
  // Last, because a restored cast takes its length and strength from the bonuses entered above.
  goSkillRunner->SetupRelationship();

  offlineIncome->CalcIncome();
  // The skills and the absence are reckoned from the dates on the clock as it is now, so a leap before is met.
  game_clock::MeetLeaps();
  AccountSystem::TryUploadDataFirstTime();
  _ready = true;
  // Writes that a past run left waiting go on.
  upload_queue::Resume();
  for (Email& email : std::exchange(offlineEmails, {})) emailSys->AddEmail(std::move(email));
  adManager->CanLoadVideo = true;
}

void Game::SaveData() {
  if (!instance || !Root().IsReady()) return;
  const std::string text = platform::json::Print(Root().dumpJson());
  // The next start would read no longer text, and start a new game: the save before stays, with the mail that it
  // holds unacknowledged, and the player is told, as when the disk refuses a save.
  if (text.size() > platform::json::kMaxTextSize) {
    platform::log::Error("The game is not saved: its text of {} characters is longer than a saved game can be read",
                         text.size());
    return TellCannotSave(preferences::Failure::Other);
  }

  {
    const preferences::Transaction transaction;
    preferences::SetString(KeyGameData, text);
    if (!player->Name().empty()) preferences::SetString(Player::KeyPlayerName, player->Name());
    clanSys->SaveChatMessage();
    API::AcknowledgeSavedMail();
  }
  if (const auto failure = preferences::TakeNewFailure()) TellCannotSave(*failure);
}

void Game::ResetData() {
  statistic->ResetData();
  ship->ResetData();
  skillSys->ResetData();
  alienSys->ResetData();
  alienMarketSys->ResetData();
  player->ResetData();
  goSkillRunner->ResetData();
  planetSys->ResetData();
  researchSys->ResetData();
  buildingSys->ResetData();
  achievementSys->ResetData();
  dailyRewardSys->ResetData();
  taskSys->ResetData();
  emailSys->ResetData();
  clanSys->ResetData();
  pushSys->ResetData();
  offlineIncome->ResetData();
  pending_return::Forget();
}

void Game::ClearDataAndRestart() {
  Tarnwell::UI::ShowIndicator();
  API::RemovePushRegister([](bool /*success*/) {
    preferences::DeleteAll();
    API::ResetData();
    // The boot starts as the first time: consent first, and only then signing in, uploads, analytics and ads. Until it
    // has loaded the new game, nothing moves and nothing is saved. Resetting waits for that load, since it asks the
    // backend for the clan's chat, which would sign a new player in.
    Game& root = Root();
    root._ready = false;
    root._resetBeforeLoad = true;
    adManager->CanLoadVideo = false;
    engine::World::LoadScene("LoadingScene");
  });
}

void Game::ReturnEarth(double human) {
  OperateLogManager::Instance().LogReturnEarth();
  OperateLogManager::Instance().LogModifier(JSONForModifier());

  // The reward depends on where the ship stands, so the statistics come before it.
  statistic->ReturnEarth(human);
  ship->ReturnEarth();
  goSkillRunner->ReturnEarth();
  researchSys->ReturnEarth();
  buildingSys->ReturnEarth();
  player->ReturnEarth();
  offlineIncome->ReturnEarth();
  clanSys->ReturnEarth();
  Root().SetupRelationship();

  AccountSystem::UploadAllData();
  PlayScene::IsReturnEarth = true;
  engine::World::LoadScene("PlayScene");
}

Json Game::JSONForModifier() {
  return {
      {"ship", ship->JSONForShipModifier()},
      {"engine", ship->JSONForEnginesModifier()},
      {"building", buildingSys->JSONForBuildingsModifier()},
      {"reasearch", researchSys->JSONForResearchesModifier()},
      {"prestige_multiplier", platform::NumberText(statistic->MultiplierReturnEarth())},
      {"clan_multiplier", platform::NumberText(clanSys->Multiplier())},
  };
}

}  // namespace Orvalis

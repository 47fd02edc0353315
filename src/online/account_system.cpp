#include "online/account_system.h"

#include <utility>

#include "data/config.h"
#include "engine/world.h"
#include "framework/l10n.h"
#include "framework/ui.h"
#include "game/achievement_system.h"
#include "game/aliens/alien_system.h"
#include "game/buildings/building_system.h"
#include "game/daily_reward_system.h"
#include "game/email_system.h"
#include "game/game.h"
#include "game/planets/planet_system.h"
#include "game/player.h"
#include "game/research/research_system.h"
#include "game/ship/ad_boost_controller.h"
#include "game/ship/ship.h"
#include "game/skills/skill_system.h"
#include "game/statistic.h"
#include "game/task_system.h"
#include "online/busy_request.h"
#include "online/dlg_data_version_select.h"
#include "online/social_system.h"
#include "platform/json.h"
#include "platform/log.h"

using Tarnwell::L10N;
using Tarnwell::UI;

namespace {

void Alert(const char* textKey) { UI::ShowAlert(L10N::T(textKey)); }

bool ConnectedOrAlert() {
  if (!API::Connected()) Alert(Config::ErrorInfo_NoNetwork);
  return API::Connected();
}

auto FinishBind(const char* failureKey, API::Done done) {
  return BusyUntil([failureKey, done = std::move(done)](bool success, const auto&... /*error*/) {
    Alert(success ? "TEXT_BIND_SUCCESS" : failureKey);
    if (success) AccountSystem::UploadAllData();
    if (done) done(success);
  });
}

void TakeNameAndFlagFromServer() {
  Game::player->SetNationalFlag(API::NationalFlag());
  Game::player->SetName(API::UserDisplayName());
}

void SettleNameAndFlag() {
  const Player& player = *Game::player;
  const bool serverHasName = !API::UserDisplayName().empty();
  const bool serverHasFlag = !API::NationalFlag().empty();
  if ((!serverHasName && !player.Name().empty()) || (!serverHasFlag && !player.NationalFlag().empty())) {
    API::ChangeDisplayName(player.NationalFlag(), player.Name(), {});
  } else if (serverHasName || serverHasFlag) {
    TakeNameAndFlagFromServer();
  }
}

void FetchWeeklyScore() {
  constexpr int kEntries = 5;
  API::GetLeaderboard(Leaderboard::THIS_WEEK, kEntries, [](bool success, const Json& /*entries*/, const Json& own) {
    if (success) Game::statistic->SetPrestigeHuman(platform::json::GetDouble(own, "score"));
  });
}

/// `formerPlayer` is the one whose game this was; empty when that is not known.
void ReplaceGame(Json document, const std::string& formerPlayer) {
  if (formerPlayer.empty() || formerPlayer != API::UserId()) {
    // Another player's game takes none of this one's mail, but keeps what the sign-in has brought for its own player.
    std::erase_if(Game::emailSys->emails, [](const auto& email) { return !API::IsMailOfSignedInPlayer(email->id); });
    API::ForgetOtherPlayersUnsavedMail();
  }
  // The server keeps no mailbox, so unread mail would be lost.
  document[Config::KEY_D_EMAIL_SYS] = Game::emailSys->dumpJson();
  if (auto* adBoost = AdBoostController::instance()) adBoost->ResetAdBoost();
  Game::Root().ResetData();
  Game::Root().loadJson(document);
  Game::SaveData();
  engine::World::LoadScene("ReloadingScene");
}

void DownloadAndReplaceGame(const std::string& formerPlayer) {
  if (!API::UserDisplayName().empty()) TakeNameAndFlagFromServer();
  API::DownloadPrivateData(BusyUntil([formerPlayer](bool success, const Json& document) {
    if (success) return ReplaceGame(document, formerPlayer);
    platform::log::Info("{}", L10N::T(Config::ErrorInfo_NoNetwork));
    Alert(Config::ErrorInfo_NoNetwork);
  }));
}

/// Leaves the present player, and gives the callback for the sign-in as the next one.
API::Done BeginLogin(const char* failureKey) {
  Game::SaveData();  // Acknowledges the present player's mail while that can still be done.
  API::RemovePushRegister({});
  return BusyUntil([failureKey, formerPlayer = API::UserId()](bool success) {
    if (!success) return Alert(failureKey);
    DownloadAndReplaceGame(formerPlayer);
  });
}

}  // namespace

void AccountSystem::BindAccount(const std::string& userName, const std::string& password, API::Done done) {
  if (!ConnectedOrAlert()) return;
  API::BindAccount(userName, password, FinishBind("TEXT_ACCOUNT_ALREADY_EXISTS", std::move(done)));
}

void AccountSystem::LoginAccount(const std::string& userName, const std::string& password) {
  if (!ConnectedOrAlert()) return;
  API::AuthorizePlayer(userName, password, BeginLogin("TEXT_LOGIN_FAILED"));
}

void AccountSystem::BindFacebook(const std::string& accessToken, API::Done done) {
  API::FacebookAuthentication(accessToken, false, FinishBind("TEXT_SIGNUP_FAILED_FACEBOOK", std::move(done)));
}

void AccountSystem::LoginWithFacebook(const std::string& accessToken) {
  API::FacebookAuthentication(accessToken, true, BeginLogin("TEXT_LOGIN_FAILED_FACEBOOK"));
}

void AccountSystem::LoadCurAccountDetail() {
  API::GetAccountDetail([](bool success, bool tester, bool haveInviteFriendReward) {
    if (success) {
      SettleNameAndFlag();
      FetchWeeklyScore();
    }
    Game::player->isTester = success && tester;
    if (haveInviteFriendReward) Game::socialSys->SetHaveInviteFriendReward(true);
  });
}

void AccountSystem::TrySendLocalName() {
  const Player& player = *Game::player;
  if (API::UserId().empty() || !API::UserDisplayName().empty() || player.Name().empty()) return;
  API::ChangeDisplayName(player.NationalFlag(), player.Name(), {});
}

void AccountSystem::OnGSAvailabelChanged(bool available) {
  platform::log::Info("------------- OnGSAvailable:{}", available);
  if (available) LoadCurAccountDetail();
}

void AccountSystem::UploadAllData(API::IfServerIsNewer ifNewer) {
  const Json sections = Json::array({
      Game::statistic->JObjOfSync(),
      Game::ship->JObjOfSync(),
      Game::skillSys->JObjOfSync(),
      Game::alienSys->JObjOfSync(),
      Game::player->JObjOfSync(),
      Game::planetSys->JObjOfSync(),
      Game::researchSys->JObjOfSync(),
      Game::buildingSys->JObjOfSync(),
      Game::achievementSys->JObjOfSync(),
      Game::dailyRewardSys->JObjOfSync(),
      Game::taskSys->JObjOfSync(),
  });
  API::UploadPrivateDataV2({{"value", sections}}, {}, ifNewer);
}

void AccountSystem::TryUploadDataFirstTime() {
  if (API::Connected() && API::ServerDataVer() == 0) UploadAllData();
}

void AccountSystem::DownloadDataAndReload() { DownloadAndReplaceGame(API::UserId()); }

bool AccountSystem::CheckLocalDateVerAvalidity(const engine::Prefab& prefabDialog) {
  if (Game::ServerDataVer() >= API::ServerDataVer()) return true;
  const auto dialog = UI::ShowDialog<DlgDataVersionSelect>(prefabDialog);
  dialog->OnActionUseLocal = [] { UploadAllData(API::IfServerIsNewer::Replace); };
  dialog->OnActionUseServer = DownloadDataAndReload;
  return false;
}

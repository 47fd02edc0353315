#include "online/dlg_data_version_select.h"

#include <string>

#include "data/config.h"
#include "engine/drawing/text.h"
#include "framework/l10n.h"
#include "framework/util.h"
#include "game/game.h"
#include "game/player.h"
#include "game/statistic.h"
#include "online/api.h"
#include "platform/json.h"
#include "platform/number_text.h"
#include "platform/preferences.h"
#include "services/analytics/vx_analytics.h"

namespace {

std::string DateLine(DateTime utc) {
  return Tarnwell::L10N::T("SYNC_DATA_VER_DATE") + ": " + utc.ToLocalTime().ToString();
}

/// When the game on the device was last saved there: the stamp of the stored game. The game's own stamp, which each
/// reckoning of time away moves on, stands in only until its first save.
DateTime SavedOnTheDevice() {
  const Json stored =
      platform::json::Parse(platform::preferences::GetString(Game::KeyGameData, "{}")).value_or(Json::object());
  const Json& player = platform::json::Member(stored, Config::KEY_D_PLAYER);
  return DateTime::FromBinary(platform::json::GetInt64(player, "dateLastSave", Game::player->dateLastSave));
}

}  // namespace

DlgDataVersionSelect::DlgDataVersionSelect() {
  touchOutsideClose = false;
  canUseBackClose = false;
}

CopySummary CopySummary::OfSession() {
  return {.version = API::ServerDataVer(), .hc = API::ServerCurHC(), .maxPlanetId = API::ServerMaxPlanetId()};
}

void DlgDataVersionSelect::OnBegin() {
  Dialog::OnBegin();
  ShowFigures();
  VXAnalytics::ProgressionSyncDataFromGS(GAProgressionStatus::Start);
}

void DlgDataVersionSelect::ShowFigures() {
  const auto serverHC = platform::ParseDouble(copy_.hc);
  txtServerHC->SetText(serverHC ? Util::FormatMoney(*serverHC) : copy_.hc);
  txtServerMaxPlanetId->SetText(copy_.maxPlanetId);
  // A copy whose version the server did not tell, as one that it makes, has no date to show.
  txtServerDataVer->SetText(copy_.version > 0 ? DateLine(Util::DateTimeByTimestamp(copy_.version))
                                              : Tarnwell::L10N::T("SYNC_DATA_VER_DATE") + ": --");

  txtLocalHC->SetText(Util::FormatMoney(Game::player->HC()));
  txtLocalMaxPlanetId->SetText(platform::NumberText(Game::statistic->maxHistoryPlanetId));
  if (!savedOnDevice_) savedOnDevice_ = SavedOnTheDevice();
  txtLocalDataVer->SetText(DateLine(*savedOnDevice_));
}

void DlgDataVersionSelect::ShowCopy(const CopySummary& copy) {
  copy_ = copy;
  if (txtUnreachable) txtUnreachable->node().SetActive(false);
  if (txtServerHC) ShowFigures();
}

void DlgDataVersionSelect::ShowUnreachable() {
  if (txtUnreachable) txtUnreachable->node().SetActive(true);
}

void DlgDataVersionSelect::OnBtnUseLocal() {
  VXAnalytics::ProgressionSyncDataFromGS(GAProgressionStatus::Fail);
  if (OnActionUseLocal) OnActionUseLocal();
  Close();
}

void DlgDataVersionSelect::OnBtnUseServer() {
  VXAnalytics::ProgressionSyncDataFromGS(GAProgressionStatus::Complete);
  if (OnActionUseServer) OnActionUseServer();
}

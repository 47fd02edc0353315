#include "online/dlg_data_version_select.h"

#include <string>

#include "engine/drawing/text.h"
#include "framework/l10n.h"
#include "framework/util.h"
#include "game/game.h"
#include "game/player.h"
#include "game/statistic.h"
#include "online/api.h"
#include "platform/clock.h"
#include "platform/number_text.h"
#include "services/analytics/vx_analytics.h"

namespace {

std::string DateLine(DateTime utc) {
  return Tarnwell::L10N::T("SYNC_DATA_VER_DATE") + ": " + utc.ToLocalTime().ToString();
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
  txtServerDataVer->SetText(DateLine(Util::DateTimeByTimestamp(copy_.version)));

  txtLocalHC->SetText(Util::FormatMoney(Game::player->HC()));
  txtLocalMaxPlanetId->SetText(platform::NumberText(Game::statistic->maxHistoryPlanetId));
  txtLocalDataVer->SetText(DateLine(platform::clock::UtcNow()));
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

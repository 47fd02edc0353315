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

void DlgDataVersionSelect::OnBegin() {
  Dialog::OnBegin();
  const auto serverHC = platform::ParseDouble(API::ServerCurHC());
  txtServerHC->SetText(serverHC ? Util::FormatMoney(*serverHC) : API::ServerCurHC());
  txtServerMaxPlanetId->SetText(API::ServerMaxPlanetId());
  txtServerDataVer->SetText(DateLine(Util::DateTimeByTimestamp(API::ServerDataVer())));

  txtLocalHC->SetText(Util::FormatMoney(Game::player->HC()));
  txtLocalMaxPlanetId->SetText(platform::NumberText(Game::statistic->maxHistoryPlanetId));
  txtLocalDataVer->SetText(DateLine(platform::clock::UtcNow()));
  VXAnalytics::ProgressionSyncDataFromGS(GAProgressionStatus::Start);
}

void DlgDataVersionSelect::OnBtnUseLocal() { Choose(GAProgressionStatus::Fail, OnActionUseLocal); }
void DlgDataVersionSelect::OnBtnUseServer() { Choose(GAProgressionStatus::Complete, OnActionUseServer); }

void DlgDataVersionSelect::Choose(GAProgressionStatus outcome, const std::function<void()>& action) {
  VXAnalytics::ProgressionSyncDataFromGS(outcome);
  if (action) action();
  Close();
}

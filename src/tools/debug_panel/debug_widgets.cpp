#include "tools/debug_panel/debug_widgets.h"

#include <algorithm>

#include "clan/clan_system.h"
#include "engine/drawing/text.h"
#include "engine/sound/audio_source.h"
#include "engine/time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/toggle.h"
#include "engine/world.h"
#include "framework/audio_manager.h"
#include "framework/ui.h"
#include "framework/util.h"
#include "game/game.h"
#include "game/player.h"
#include "game/ship/ship.h"
#include "game/statistic.h"
#include "platform/clock.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/preferences.h"
#include "services/offers/pack_controllers.h"
#include "services/operate_log/operate_log_manager.h"
#include "tools/debug_system.h"
#include "ui/return_earth/return_dialogs.h"

namespace preferences = platform::preferences;
using platform::Format;

namespace {

void TimeThousandRounds(const std::function<void(int round)>& work) {
  const int64_t start = platform::clock::UtcNow().ToUnixMilliseconds();
  for (int round = 1; round <= 1000; ++round) work(round);
  const int64_t end = platform::clock::UtcNow().ToUnixMilliseconds();
  platform::log::Info("------------  s:{}  e:{}  {}", start, end, end - start);
}

int Rate(double frames, double seconds) { return seconds > 0 ? platform::ToInt(frames / seconds) : 0; }

void MakeTenfold(Currency type) { Game::player->AddCurrency(type, 9 * Game::player->Balance(type), LogSource::DEBUG); }

void LeaveATenth(Currency type) {
  Game::player->Cost(type, 0.9 * Game::player->Balance(type), LogSource::DEBUG);
  if (Game::player->Balance(type) < 1) Game::player->AddCurrency(type, 1, LogSource::DEBUG);
}

void LogSwitch(std::string_view name, bool on) {
  platform::log::Info(">>> Debug {}: <color=#00FF00FF>{}</color>", name, on ? "True" : "False");
}

}  // namespace

void DebugPanel::Update() {
  namespace time = engine::time;
  textFPS->SetText(Format("FPS:{0}-{1}", Rate(time::FrameCount(), time::Now()), Rate(1, time::Delta())));
}

void DebugPanel::OnBtnStatistic() { Tarnwell::UI::ShowDialog(prefabStatistic); }

void DebugPanel::OnBtnReturnEarth() {
  DlgReturnEarth::parameter =
      DlgReturnEarth::Parameter{Game::ship->AmountOfPrestigeHuman(), Game::ship->MultiplierPrestige()};
  Tarnwell::UI::ShowDialog(prefabReturnEarth);
}

void DebugPanel::OnBtnResetBeginnerPack() {
  BeginnerPackController* pack = BeginnerPackController::instance();
  if (!pack) return;
  pack->SetHaveStartShowPack(false);
  pack->SetHaveBoughtPack(false);
}

void DebugPanel::OnBtnOnlyDump() {
  TimeThousandRounds([](int) {
    Game::Root().dumpJson();
    Game::clanSys->dumpChatMsgJSON();
  });
}

void DebugPanel::OnBtnDumpSet() {
  TimeThousandRounds([](int) { Game::SaveData(); });
}

void DebugPanel::OnBtnOnlySet() {
  Game::SaveData();
  TimeThousandRounds([](int round) { preferences::SetString("test", std::to_string(round)); });
}

void DebugPanel::OnBtnShareDemoScene() { engine::World::LoadScene("ShareDemoScene"); }

void DebugCurrency::Update() {
  textCurSC->SetText(Util::FormatMoney(Game::player->SC()));
  textCurHC->SetText(Util::FormatMoney(Game::player->HC()));
  textConsumeHC->SetText(Util::FormatMoney(Game::statistic->consumeHC));
}

void DebugCurrency::OnBtnAddSC() { MakeTenfold(Currency::SC); }
void DebugCurrency::OnBtnAddHC() { MakeTenfold(Currency::HC); }
void DebugCurrency::OnBtnSubSC() { LeaveATenth(Currency::SC); }
void DebugCurrency::OnBtnSubHC() { LeaveATenth(Currency::HC); }

void DebugTimeScale::Update() {
  textRealTime->SetText(Util::FormatTime(Game::statistic->realPlayTime));
  textCurScale->SetText(Format("{0:F1}", Game::debugSystem->timeMultiplier));
}

void DebugTimeScale::OnBtnAddTimeScale() { Game::debugSystem->timeMultiplier *= 2; }

void DebugTimeScale::OnBtnSubTimeScale() {
  float& multiplier = Game::debugSystem->timeMultiplier;
  multiplier = std::max(1.0f, multiplier / 2);
}

void DebugRegion::OnStart() {
  RefreshButtons();
  btnGLB->onClick.Add(*this, [this] { Choose(Config::Region::GLB); });
  btnCML->onClick.Add(*this, [this] { Choose(Config::Region::CML); });
}

void DebugRegion::Choose(Config::Region region) {
  Config::AppRegion = region;
  RefreshButtons();
  preferences::SetString(Config::KEY_P_REGION, region == Config::Region::CML ? "CML" : "GLB");
}

void DebugRegion::RefreshButtons() {
  btnGLB->SetInteractable(Config::AppRegion != Config::Region::GLB);
  btnCML->SetInteractable(Config::AppRegion != Config::Region::CML);
}

void DebugPlanet::OnStart() {
  toggle->SetIsOn(PassExploreAni);
  std::vector<std::string> ids;
  for (const SDTarget* target : Game::targetDataManager.objects) ids.push_back(std::to_string(target->id));
  dropdown->SetOptions(std::move(ids));
}

void DebugPlanet::OnEventToggleChanged() {
  PassExploreAni = toggle->IsOn();
  LogSwitch("Pass Explore Ani", PassExploreAni);
}

void DebugPlanet::OnEventButtonClicked() {
  const std::optional<int> id = platform::ParseInt(dropdown->ChosenText());
  if (!id) return;
  platform::log::Info(">>> Debug Go Planet {}", *id);
  Game::ship->DebugGoPlanet(*id);
}

void DebugAlien::OnStart() { toggle->SetIsOn(ShowAllAliens); }

void DebugAlien::OnEventToggleChanged() {
  ShowAllAliens = toggle->IsOn();
  LogSwitch("Show All Aliens", ShowAllAliens);
}

void DebugPlayerData::OnBtnSave() { Game::SaveData(); }
void DebugPlayerData::OnBtnClear() { Game::Root().ClearDataAndRestart(); }

void DebugPlayerData::OnBtnChangePlayer() {
  Game::SaveData();
  engine::World::LoadScene("SwitchPlayerScene");
}

void DebugOperateLog::OnBtnUpload() { OperateLogManager::Instance().UploadLog(*this); }
void DebugOperateLog::OnBtnClear() { OperateLogManager::Instance().ClearLocalJSon(); }

void DebugBGMusic::Step(int by) {
  if (BGMusics.empty()) return;
  const int count = static_cast<int>(BGMusics.size());
  _index = (_index + by + count) % count;
  Game::audioManager->StopMusic();
  Game::audioManager->musicSource->clip = BGMusics[_index];
  Game::audioManager->PlayMusic();
  ShowPlaying();
}

void DebugBGMusic::ShowPlaying() {
  textCurPlay->SetText("Playing：" + Game::audioManager->musicSource->clip.File().stem().string());
}

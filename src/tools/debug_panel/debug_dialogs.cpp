#include "tools/debug_panel/debug_dialogs.h"

#include "clan/clan_system.h"
#include "engine/drawing/text.h"
#include "engine/routine.h"
#include "engine/world.h"
#include "game/buildings/building_system.h"
#include "game/game.h"
#include "game/research/research_system.h"
#include "game/ship/ship.h"
#include "game/statistic.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "services/ads/ad_manager.h"
#include "tools/csv_downloader.h"

using platform::Format;

namespace {

std::string Entry(std::string_view label, const Tarnwell::Modifiable<double>& value) {
  return Format(">{0}:\n{1}\n", label, value.ToString());
}

std::string ShipDump(const Ship& ship) {
  return Format(
      ">>>>> ShipModifier: \n>Human:\n {0}\n>SC:\n {1}\n>Skill:\n {2}\n>OfflineSpeed:\n {3}\n>OfflineSC:\n {4}",
      ship.modifyHumanMultiplier.ToString(), ship.modifySCMultiplier.ToString(), ship.modifySkillMultiplier.ToString(),
      ship.modifyOfflineSpeed.ToString(), ship.modifyOfflineSCRate.ToString());
}

}  // namespace

void DebugModifier::OnBegin() {
  Dialog::OnBegin();
  OnBtnShipAndEngine();
}

void DebugModifier::OnBtnShipAndEngine() {
  std::string dump = ShipDump(*Game::ship) + "\n\n\n>>>>> EnginesModifier:\n";
  for (const auto& item : Game::ship->engines) {
    dump += Format(">>>Engine{0}\n", item->id()) + Entry("Alien", item->modifyAlien) +
            Entry("Boost", item->modifyBoost) + Entry("Research", item->modifyResearch) +
            Entry("Skill", item->modifySkillBoost) + Entry("Cost", item->modifyCost);
  }
  Show(dump);
}

void DebugModifier::OnBtnBuilding() {
  std::string dump = ">>>>> BuildingModifier:\n";
  for (const auto& item : Game::buildingSys->buildings) {
    dump += Format(">>>Building{0}\n", item->id()) + Entry("Alien", item->modifyAlien) +
            Entry("Research", item->modifyResearch) + Entry("Skill", item->modifySkillBoost) +
            Entry("Cost", item->modifyCost);
  }
  Show(dump);
}

void DebugModifier::OnBtnResearch() {
  std::string dump = ">>>>>ResearchModifier:\n";
  for (const auto& item : Game::researchSys->researches) {
    dump += Format(">>>Research{0}\n", item->id()) + Entry("Cost", item->modifyCost);
  }
  Show(dump);
}

void DebugModifier::Show(const std::string& dump) {
  text->SetText(Format(">>>Prestige:{0}\n>>>Clan:{1}\n\n{2}", Game::statistic->MultiplierReturnEarth(),
                       Game::clanSys->Multiplier(), dump));
}

void DebugUpdateCSV::OnBegin() {
  Dialog::OnBegin();
  textProgress->SetText("--/--");
  StartRoutine(DownloadShortly());
}

engine::Routine DebugUpdateCSV::DownloadShortly() {
  co_await engine::Seconds(1);
  downloader->actionDownloadProgress = [self = engine::Ref<DebugUpdateCSV>(this)](int count) {
    if (self) self->OnProgress(count);
  };
  downloader->downLoadAll();
}

void DebugUpdateCSV::OnProgress(int count) {
  const int total = static_cast<int>(downloader->files.size());
  platform::log::Info(">>> count:{}  fileCount:{}", count, total);
  if (count != total) {
    textProgress->SetText(Format("Downloading csv {0}/{1}", count, total));
    return;
  }

  downloader->actionDownloadProgress = nullptr;
  const int failed = downloader->Failures();
  textProgress->SetText(failed == 0 ? "更新CSV成功，请重新启动游戏。"
                                    : Format("{0} of {1} tables failed to download.", failed, total));
}

void DlgDebug::OnBtnDebugShipScene() { engine::World::LoadScene("TestShipScene"); }
void DlgDebug::OnBtnDebugPlanetScene() { engine::World::LoadScene("TestPlanets"); }
void DlgDebug::OnBtnShowInterstitialAD() { Game::adManager->ShowInterstitial(); }

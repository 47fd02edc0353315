/*
 * Draws one engine in two places: as a row in the upgrade list and, after a tap on the info
 * button, as a dialog with its milestones. Both get a shared engine through BindData, which draws
 * at once, and ShowEngine fills the labels they have in common. The row redraws on notifications
 * while it is shown, the dialog when it is bound and when the language changes. Of the dialog's
 * two milestone sections, one follows this engine's level and the other the lowest engine level on
 * the ship.
 */
#include "ui/upgrades/engine_cell.h"

#include <algorithm>
#include <utility>

#include "data/travel_tables.h"
#include "engine/animator.h"
#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "framework/l10n.h"
#include "framework/ui.h"
#include "framework/util.h"
#include "game/aliens/alien_system.h"
#include "game/game.h"
#include "game/research/research_system.h"
#include "game/ship/ship.h"
#include "platform/number_text.h"

using platform::Format;
using Tarnwell::L10N;

namespace {

constexpr int kFirstEngineId = 1;
constexpr const char* kAllMilestonesReached = "TEXT_ENGINE_HAVE_GET_ALL_BOOST";

/// The part that the row and the detail dialog have in common.
template <class View>
void ShowEngine(View& view, const MDEngine& shown) {
  view.imgIcon->sprite = engine::Sprite::Load(Format("engines/engine_{0:00}", shown.id()));
  view.textName->SetText(shown.Name());
  view.textSpeed->SetText("+" + Util::FormatSpeed(shown.Speed()));
  // The speed is passed as a distance, the one covered in a single unit of time, so the money for
  // it is the income per that unit.
  view.textSC->SetText("+" + Util::FormatMoneySpeed(Game::ship->CalcMoneyByDistance(shown.Speed())));
}

/// Some milestones give all engines together nothing. Those name the next one that does.
std::string AllBoostAwardText(const SDEngineBoost& next) {
  // The search starts at `next` itself, so a milestone that pays ends it at once. If `next` is at
  // level 25 with a factor of 1 and the following one at level 50 has a factor of 2, the text
  // names 2 and 50.
  const SDEngineBoost* paying = &next;
  while (paying && paying->allBoost <= 1) paying = Game::engineBoostDataManger.NextBoostByLevel(paying->level);
  // Null means that no later milestone pays either, and then the text falls back to the factor of
  // `next`.
  if (!paying || paying == &next) return Format(L10N::T("TEXT_ENGINE_BOOST_ALL_REWARD"), next.allBoost);
  return Format(L10N::T("TEXT_ENGINE_BOOST_ALL_LATER"), paying->allBoost, paying->level);
}

}  // namespace

void UIEngineBoost::PlayAniBoost(double boost) {
  textBoost->SetText("x" + Util::FormatAmount(boost));
  animator()->Restart(kBoostState);
}

void UIEngineCell::OnInit() {
  // The listeners are tied to the row being shown. What a hidden row misses is made up for by the
  // redraw in UpgradeCell::OnEnable.
  ListenWhileShown(AlienSystem::Notify_FindNewAlien, [this] { OnNotifyEngineModifyChanged(); });
  ListenWhileShown(MDResearch::Notify_ResearchUpgrade, [this] { OnNotifyEngineModifyChanged(); });
  ListenWhileShown(MDEngine::Notify_EngineUpgradeBoost, [this](const std::any& obj) { OnNotifyEngineGetBoost(obj); });
}

void UIEngineCell::BindData(std::shared_ptr<MDEngine> shown) {
  mdEngine = std::move(shown);
  RefreshUI();
}

Upgradable* UIEngineCell::Item() const { return mdEngine.get(); }

void UIEngineCell::ShowItem() {
  ShowEngine(*this, *mdEngine);
  imgBoostProgress->fillAmount = mdEngine->CurBoostProgress();
}

bool UIEngineCell::IsLessonItem() const { return mdEngine->id() == kFirstEngineId; }

void UIEngineCell::OnBtnInfo() { Tarnwell::UI::ShowDialog<UIEngineInfo>(prefabEngineInfo)->BindData(mdEngine); }

void UIEngineCell::OnNotifyEngineGetBoost(const std::any& obj) {
  const auto* boost = std::any_cast<MDEngine::Boost>(&obj);
  // The pointer form of any_cast gives null for a payload of another type instead of throwing.
  if (!boost) return;
  // The engine that reached the milestone shows its own factor, even if the milestone also boosts
  // all engines. The other rows react only to a boost for all, and they redraw because their own
  // button did not cause the change.
  if (boost->EngineID() == mdEngine->id()) {
    engineBoost->PlayAniBoost(boost->CurEngineBoost());
  } else if (boost->HaveAllBoost()) {
    engineBoost->PlayAniBoost(boost->AllBoost());
    RefreshUI();
  }
}

void UIEngineInfo::OnInit() {
  Dialog::OnInit();
  L10N::Instance().ActionOnLanguageChanged.Subscribe(this, [this] { UpdateUI(); });
}

// The subscribed lambda holds `this`, so the subscription must not outlive the dialog.
void UIEngineInfo::OnDestroy() { L10N::Instance().ActionOnLanguageChanged.Unsubscribe(this); }

void UIEngineInfo::BindData(std::shared_ptr<MDEngine> shown) {
  _engine = std::move(shown);
  UpdateUI();
}

void UIEngineInfo::UpdateUI() {
  // The subscription starts in OnInit, so a language change can arrive before BindData has set an
  // engine.
  if (!_engine) return;
  ShowEngine(*this, *_engine);
  textTitleName->SetText(_engine->Name());
  textDesc->SetText(_engine->Name());
  textStory->SetText(L10N::T(Format("ENGINE_DESC_{0}", _engine->id())));
  textLevel->SetText(UpgradeCell::LevelText(_engine->level));
  ShowSingleBoost();
  ShowAllBoost();
}

void UIEngineInfo::ShowSingleBoost() {
  imgSingleBoostProgress->fillAmount = _engine->CurBoostProgress();
  const SDEngineBoost* next = _engine->nextBoost;
  if (!next) {
    textNextBoostLevel->SetText(L10N::T("TEXT_LEVEL_ABBREVIATION") + " --");
    textSingleBoostDesc->SetText(L10N::T(kAllMilestonesReached));
    textSingleBoostAward->SetText(L10N::T(kAllMilestonesReached));
    return;
  }
  textNextBoostLevel->SetText(UpgradeCell::LevelText(next->level));
  textSingleBoostDesc->SetText(Format(L10N::T("TEXT_ENGINE_BOOST_SINGLE"), next->level));
  textSingleBoostAward->SetText(Format(L10N::T("TEXT_ENGINE_BOOST_SINGLE_REWARD"), next->BoostByID(_engine->id())));
}

void UIEngineInfo::ShowAllBoost() {
  const auto& engines = Game::ship->engines;
  // The slowest engine sets the common milestone, so raising any other engine can move the count
  // but not the milestone.
  const SDEngineBoost* next = Game::engineBoostDataManger.NextBoostByLevel(Game::ship->CurMinEngineLevel());
  // With no milestone left every engine counts, which fills the bar. For levels 30, 12 and 8 and a
  // milestone at 10, two of three engines are there: the label reads 2/3 and the bar is about 0.67
  // full.
  const auto there =
      std::ranges::count_if(engines, [next](const auto& each) { return !next || each->level >= next->level; });
  imgAllBoostProgress->fillAmount = static_cast<float>(there) / static_cast<float>(engines.size());
  textProgress->SetText(Format("{0}/{1}", there, engines.size()));

  const std::string done = L10N::T(kAllMilestonesReached);
  textAllBoostDesc->SetText(next ? Format(L10N::T("TEXT_ENGINE_BOOST_ALL"), next->level) : done);
  textAllBoostAward->SetText(next ? AllBoostAwardText(*next) : done);
}

/*
 * Fills the shop tab and handles buying from its cells. A skill cell polls its skill several times
 * a second, because cooldown and duration change without a notification here, and spends Gems
 * before starting the skill. An item cell refreshes on notifications instead and passes the
 * purchase to the shop system or, for the power-up pack, to that pack's own dialog.
 */
#include "ui/shop/ui_shop_list.h"

#include <algorithm>

#include "data/config.h"
#include "data/shop_table.h"
#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "engine/time.h"
#include "engine/widgets/button.h"
#include "framework/l10n.h"
#include "framework/util.h"
#include "game/game.h"
#include "game/offer_grant.h"
#include "game/player.h"
#include "game/ship/voyage.h"
#include "scene/skills/go_skill_runner.h"
#include "services/offers/pack_controllers.h"
#include "services/shop/shop_system.h"
#include "ui/common/sprite_helper.h"
#include "ui/currency/currency_display.h"
#include "ui/shop/dlg_not_enough_dm.h"

using Tarnwell::L10N;

void UIShopList::InitList() {
  AddAdBoostCell();
  std::vector<GOSkill*> skills = Game::goSkillRunner->GetSkillsByGroup(SkillGroup::StoreList);
  // Skills of equal cost keep the order in which the runner returned them.
  std::ranges::stable_sort(skills, {}, &GOSkill::Cost);
  for (GOSkill* skill : skills) prefabSkillCell.Instantiate<UIShopSkillCell>(*transContent).BindData(*skill);
  AddGetMoreHCCell();
}

void UIShopSkillCell::BindData(GOSkill& skill) {
  goSkill = skill;
  imgIcon->sprite = SpriteHelper::SpriteForShopSkill(skill.sdSkill->image);
  RefreshUI();
}

void UIShopSkillCell::Update() {
  timeSinceLastCalled += static_cast<float>(engine::time::Delta());
  // Frame times add up until they exceed the delay: at 60 frames a second that takes 12 or 13
  // frames. The excess is dropped, so the interval is approximate.
  if (timeSinceLastCalled <= delay) return;
  timeSinceLastCalled = 0;
  RefreshUI();
}

void UIShopSkillCell::RefreshUI() {
  // OnEnable may refresh the cell before BindData has given it a skill.
  if (!goSkill) return;
  const bool ready = goSkill->state == GOSkill::State::Ready;
  textName->SetText(goSkill->Name());
  textDesc->SetText(goSkill->Desc());
  goCost->SetActive(ready);
  textCD->node().SetActive(!ready);
  btnBuy->SetInteractable(ready && goSkill->Cost() > 0);
  if (ready) {
    textCost->SetText(Util::FormatMoney(goSkill->Cost()));
  } else {
    // A skill that is neither ready nor cooling is taken to be running, and shows its remaining
    // duration.
    const bool cooling = goSkill->state == GOSkill::State::Cooling;
    textCD->SetText(Util::FormatTime(cooling ? goSkill->RemaindCD() : goSkill->RemaindDuration()));
  }
}

void UIShopSkillCell::OnBtnBuy() {
  // The button may be a fifth of a second behind the skill.
  const double cost = goSkill->Cost();
  // A cost of zero or less means that the skill cannot be bought, not that it is free.
  if (goSkill->state != GOSkill::State::Ready || cost <= 0) return;
  const bool movesTheShip = goSkill->sdSkill->key.find("TIMESHIFT") != std::string::npos;
  // Stops before payment, so no Gems are spent on such a skill while the ship is not flying.
  if (movesTheShip && !voyage::IsFlying()) return;

  // Payment decides: if it fails, the skill does not begin and the player is told about the
  // missing Gems.
  if (!Game::player->Cost(Currency::HC, cost, LogSource::SKL, goSkill->mdSkill->id())) {
    return DlgNotEnoughDM::ShowForPrice(cost, prefabDlgNotEnoughDM);
  }
  goSkill->BeginSkill();
  RefreshUI();
}

void UIShopItemCell::OnInit() {
  L10N::Instance().ActionOnLanguageChanged.Subscribe(this, [this] { RefreshUI(); });
  ListenWhileShown(Config::Notify_ShopOnInitialized, [this] { RefreshUI(); });
  ListenWhileShown(Notify_BuyPowerupPackSuccess, [this] { RefreshUI(); });
}

// The language subscription is made once in OnInit and lasts while the cell is hidden, so it must
// be removed here.
void UIShopItemCell::OnDestroy() { L10N::Instance().ActionOnLanguageChanged.Unsubscribe(this); }

void UIShopItemCell::BindData(const SDShopItem* item) {
  shopItem = item;
  RefreshUI();
}

bool UIShopItemCell::IsPowerupPack() const { return shopItem->type == SDShopItem::ItemType::PowerupPack; }

void UIShopItemCell::RefreshUI() {
  if (!shopItem) return;
  // The purchase notification also leads here, which removes a visible cell as soon as the pack is
  // owned.
  if (IsPowerupPack() && OwnsPowerupPack()) return DestroyGameObject();
  imgIcon->sprite = SpriteHelper::ShopIAPSpriteBySDShopItem(shopItem);
  textName->SetText(shopItem->Name());
  textDesc->SetText(shopItem->Desc());
  textCost->SetText(shopItem->DisplayPrice());
}

void UIShopItemCell::OnBtnBuy() {
  if (!shopItem) return;
  if (IsPowerupPack()) return engine::Ref(PowerupPackController::instance())->ShowDlgPowerupPack();
  Game::shopSys->TakeOffer(*shopItem, *this, {.sendsProgression = false}, [this] {
    CurrencyDisplay::ShowFlyingCurrency(Currency::HC, shopItem->count, node().WorldPosition());
  });
}

void UIShopOfferwallCell::OnEventOfferwallAvailabledChanged(bool available) { btnOpen->SetInteractable(available); }

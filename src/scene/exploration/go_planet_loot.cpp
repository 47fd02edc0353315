/*
 * Holds the finds of one exploration in a static list and shows them on a row of reusable cards.
 * SetAllLootData fills the list, AniDisplayAllLoot binds it to the cards, and each card adds to a
 * shared count when its turning clip ends. That count is cleared only by SetAllLootData, which
 * therefore has to run before each new deal.
 */
#include "scene/exploration/go_planet_loot.h"

#include <string>
#include <utility>

#include "data/progression_tables.h"
#include "engine/animator.h"
#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "framework/util.h"
#include "game/game.h"
#include "platform/number_text.h"
#include "ui/common/sprite_helper.h"

namespace {

constexpr int kNoAlien = -1;

}  // namespace

void GOLootInfo::BindLootData(const LootData& data) {
  inPlay_ = true;
  const SDAlien* alien = data.type == LootType::Alien ? Game::alienDataManager.GetObjectByID(data.paraId) : nullptr;
  goAlienInfo->SetActive(alien != nullptr);
  ShowStars(alien ? alien->star : 0);
  if (alien) {
    imgIcon->sprite = SpriteHelper::AlienSpriteBySDAlien(alien);
    textAlienCount->SetText(platform::Format("+{0}", data.count));
    // Cards are reused, so an amount from an earlier deal has to be cleared.
    textCurrencyCount->SetText("");
  } else {
    imgIcon->sprite = data.type == LootType::SC ? sprSC : sprHC;
    textCurrencyCount->SetText("+" + Util::FormatMoney(data.count));
  }
}

void GOLootInfo::AniShowLoot() {
  // The order matters: a card out of play must not be marked as shown, or it would stay face down
  // in the next deal.
  if (inPlay_ && !std::exchange(_haveShow, true)) animator()->Play("ShowInfo");
}

void GOLootInfo::ResetState() {
  inPlay_ = false;
  if (std::exchange(_haveShow, false)) animator()->Play("Normal");
}

void GOLootInfo::OnAnimationEventShownInfoFinish() { ++GOPlanetLoot::HaveShowInfoCount; }

void GOPlanetLoot::SetAllLootData(double sc, double hc, const std::vector<const SDAlien*>& aliens) {
  HaveShowInfoCount = 0;
  AllLootDatas.clear();
  if (sc > 0) AllLootDatas.emplace_back(LootType::SC, sc, kNoAlien);
  if (hc > 0) AllLootDatas.emplace_back(LootType::HC, hc, kNoAlien);
  for (const SDAlien* alien : aliens) AllLootDatas.emplace_back(LootType::Alien, 1, alien->id);
}

void GOPlanetLoot::AniDisplayAllLoot() {
  while (AllLootDatas.size() > lootInfos.size()) AllLootDatas.pop_back();
  for (int i = 0; i < LootCount(); ++i) lootInfos[i]->BindLootData(AllLootDatas[i]);
  _showIndex = 0;
  animator()->Play("Loot" + std::to_string(LootCount()));
}

bool GOPlanetLoot::ShowNextLoot() {
  while (_showIndex < LootCount()) {
    GOLootInfo& card = *lootInfos.at(_showIndex++);
    // The player may have turned this card by clicking it. Skipping it makes one touch still
    // reveal something.
    if (card.HaveShow()) continue;
    card.AniShowLoot();
    return true;
  }
  return false;
}

void GOPlanetLoot::ResetLootState() {
  for (const auto& card : lootInfos) card->ResetState();
  animator()->Play("None");
}

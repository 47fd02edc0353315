/*
 * Refreshes the readout at three paces: distance and speed on each Update, the badge once `delay`
 * has passed, and the VIP mark every five seconds. A purchase of the VIP pack refreshes the mark
 * at once.
 */
#include "ui/hud/hud.h"

#include "data/config.h"
#include "data/shop_table.h"
#include "engine/drawing/text.h"
#include "engine/time.h"
#include "framework/util.h"
#include "game/game.h"
#include "game/player.h"
#include "game/ship/ship.h"
#include "ui/prompts/ui_prompt_manager.h"
#include "ui/shop/shop_video_cells.h"

namespace {

constexpr double kVIPCheckSeconds = 5;

}  // namespace

void HUD::OnCreate() {
  ListenWhileShown(Config::Notify_ShopBuyItemSuccess, [this](const std::any& obj) { OnNotifyShopBuyItemSuccess(obj); });
}

void HUD::OnStart() {
  InvokeRepeating(0, kVIPCheckSeconds, [this] { RefreshVIPStatus(); });
}

void HUD::Update() {
  textDistance->SetText(Util::FormatDistance(Game::ship->distance));
  textSpeed->SetText(Util::FormatSpeed(Game::ship->CurrentSpeed()));

  timeSinceLastCalled += static_cast<float>(engine::time::Delta());
  if (timeSinceLastCalled <= delay) return;
  timeSinceLastCalled = 0;
  RefreshVIPBadge();
}

void HUD::RefreshVIPStatus() { goVIP->SetActive(Game::player->IsVIP()); }

void HUD::RefreshVIPBadge() {
  // The badge needs both VIP status and a video cell that is not in IsCDing.
  Game::promptManager->SetPrompt(*goVIP, Game::player->IsVIP() && !UIShopVideoCell::IsCDing());
}

void HUD::OnNotifyShopBuyItemSuccess(const std::any& obj) {
  // The pointer form of any_cast gives null for another type instead of throwing, so both the cast
  // and the pointer it finds are checked below.
  const auto* item = std::any_cast<const SDShopItem*>(&obj);
  const SDShopItem* vipPack = Game::shopDataManager.VIPPack();
  if (item && *item && vipPack && (*item)->id == vipPack->id) RefreshVIPStatus();
}

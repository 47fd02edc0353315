/*
 * Runs the overlay screens and passes their one answer to the callback given to Show. Accept,
 * Close and OnDestroy all go through Answer, where the first one wins.
 */
#include "ui/device/device_screens.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/shop_table.h"
#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "engine/time.h"
#include "engine/world.h"
#include "framework/ui.h"
#include "platform/number_text.h"
#include "ui/common/sprite_helper.h"

DeviceScreen& DeviceScreen::Show(const engine::Prefab& prefab, Callback done) {
  DeviceScreen& screen = *Tarnwell::UI::ShowDialog<DeviceScreen>(prefab, &engine::World::SceneRoot());
  screen.done_ = std::move(done);
  return screen;
}

void DeviceScreen::Close() {
  Answer(false);
  Dialog::Close();
}

void DeviceScreen::Accept() {
  // Must come before Close, which would otherwise answer no.
  Answer(true);
  Close();
}

void DeviceScreen::Answer(bool accepted) {
  // Empties `done_` before the call, so a callback that closes the screen cannot be called twice.
  if (done_) std::exchange(done_, {})(accepted);
}

void AdOverlay::Update() {
  if (IsClosing()) return;
  elapsed_ += engine::time::UnscaledDelta();
  // Rounds up: 4.2 seconds left reads 5, and the text does not fall below 1.
  textCountdown->SetText(platform::NumberText(std::max(1.0, std::ceil(kSeconds - elapsed_))));
  imgProgress->fillAmount = static_cast<float>(std::max(0.0, 1 - elapsed_ / kSeconds));
  if (elapsed_ >= kSeconds) Accept();
}

void StoreSheet::BindData(const SDShopItem& item) {
  imgIcon->sprite = SpriteHelper::ShopIAPSpriteBySDShopItem(&item);
  textName->SetText(item.Name());
  textPrice->SetText(item.DisplayPrice());
}

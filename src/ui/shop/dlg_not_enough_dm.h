#pragma once

#include "engine/prefab.h"
#include "framework/dialog.h"

class SDShopItem;

namespace engine {
class Image;
}

/// Offers a pack of Gems to a player who is short of them.
class DlgNotEnoughDM final : public Tarnwell::Dialog {
 public:
  /// Opens the dialog with the smallest pack that makes up what the player lacks of `price` Gems. An empty `prefab`
  /// stands for "Dialogs/DlgNotEnoughDM".
  static void ShowForPrice(double price, const engine::Prefab& prefab = {}, engine::Node* parent = nullptr);

  /// With no item the dialog shows and sells nothing.
  void BindData(const SDShopItem* item);
  void OnBtnBuy();

  const SDShopItem* shopItem = nullptr;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Text> textDesc;
  engine::Ref<engine::Text> textPrice;
};

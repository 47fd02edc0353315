#pragma once

#include "engine/prefab.h"
#include "framework/dialog.h"

class SDShopItem;

namespace engine {
class Image;
}

/// A pack of Gems in the shop dialog.
class DlgShopCell final : public Tarnwell::SceneBehaviour {
 public:
  void BindData(const SDShopItem* item);
  void OnBtnBuy();

  void OnEnable() override { RefreshUI(); }

  const SDShopItem* shopItem = nullptr;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> textHCAmount;
  engine::Ref<engine::Text> textDesc;
  engine::Ref<engine::Text> textCost;

 protected:
  void OnInit() override;

 private:
  void RefreshUI();
};

/// One of the three special packs in the shop dialog: on sale, bought or expired. It stays blank without an item.
class DlgShopPackCell final : public Tarnwell::SceneBehaviour {
 public:
  void BindData(const SDShopItem* item);
  /// Opens the pack's dialog while it is on sale.
  void OnBtnClick();

  void OnEnable() override { RefreshUI(); }

  const SDShopItem* shopItem = nullptr;
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Text> textDesc;
  engine::Ref<engine::Text> textCost;
  /// Its parent is the row that is shown while the time runs.
  engine::Ref<engine::Text> textDuration;
  engine::Ref<engine::Node> panelPrice;
  engine::Ref<engine::Node> panelHaveBought;
  engine::Ref<engine::Node> panelExpired;
  engine::Prefab prefabDlg;

 protected:
  void OnInit() override;

 private:
  void RefreshUI();
  void RefreshBeginnerPack();
  void ShowPanel(const engine::Ref<engine::Node>& shown);

  engine::Task nextTick_;
};

/// Everything that the store sells.
class DlgShop final : public Tarnwell::Dialog {
 public:
  engine::Prefab prefabCell;
  engine::Ref<engine::Node> transPack;
  engine::Ref<engine::Node> transNormalHC;
  engine::Ref<DlgShopPackCell> cellBeginnerPack;
  engine::Ref<DlgShopPackCell> cellPowerUpPack;
  engine::Ref<DlgShopPackCell> cellVIPPack;

 protected:
  void OnBegin() override;
};

#pragma once

#include "engine/prefab.h"
#include "framework/dialog.h"
#include "platform/date_time.h"

class LootManager;
class SDAlien;
class SDAlienMarket;
class UIAlienCell;

namespace engine {
class Image;
}

/// One alien on offer. The market's own buttons buy it.
class UIAlienMarketSingleCell final : public Tarnwell::SceneBehaviour {
 public:
  /// With no alien, the offer is hidden.
  void BindData(const SDAlien* offered);

  const SDAlien* alien = nullptr;
  engine::Ref<UIAlienCell> alienCell;
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Text> textPrice;
};

/// A pack of random aliens.
class UIAlienMarketCell final : public Tarnwell::SceneBehaviour {
 public:
  void BindAlienMarket(const SDAlienMarket* row);
  /// For a cell that sells its pack by itself. A player who is short of Gems gets a tip.
  void OnBtnBuy();

  const SDAlienMarket* alienMarket = nullptr;
  engine::Ref<LootManager> lootManager;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> textAmount;
  engine::Ref<engine::Text> textCost;
};

/// Sells three chosen aliens and a random pack for Gems, and counts down to the next offers.
class DlgAlienMarket final : public Tarnwell::Dialog {
 public:
  /// `index` is 0, 1 or 2.
  void OnBtnBuy(int index);
  void OnBtnBuyRandom();
  void Update() override;

  engine::Ref<LootManager> lootManager;
  engine::Ref<UIAlienMarketSingleCell> singleCell1;
  engine::Ref<UIAlienMarketSingleCell> singleCell2;
  engine::Ref<UIAlienMarketSingleCell> singleCell3;
  engine::Ref<UIAlienMarketCell> packCell;
  engine::Ref<engine::Text> textPrice1;
  engine::Ref<engine::Text> textPrice2;
  engine::Ref<engine::Text> textPrice3;
  engine::Ref<engine::Text> textPriceRandom;
  engine::Ref<engine::Text> textDuration;
  engine::Prefab prefabDlgNotEnoughDM;

 protected:
  void OnInit() override;
  void OnBegin() override;

 private:
  struct Offer {
    UIAlienMarketSingleCell& cell;
    engine::Text& price;
    const SDAlienMarket* row;
    const SDAlien* alien;
  };

  Offer OfferAt(int index) const;
  void ShowOffer(int index);
  /// Charges the row's price, unless loot is still being shown. A player who is short is offered Gems.
  bool Charge(const SDAlienMarket& row, int sourceId);

  const SDAlienMarket* _alienMarket1 = nullptr;
  const SDAlienMarket* _alienMarket2 = nullptr;
  const SDAlienMarket* _alienMarket3 = nullptr;
  const SDAlienMarket* _alienMarketRandom = nullptr;
  /// Local time.
  DateTime _dateAutoRefresh;
};

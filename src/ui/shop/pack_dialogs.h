#pragma once

#include <functional>

#include "engine/prefab.h"
#include "framework/dialog.h"
#include "game/offer_grant.h"
#include "services/analytics/ga_progression_status.h"

class OfferWindow;
class SDShopItem;

namespace engine {
class Image;
}

/// The base of the dialogs that present a pack. It tells analytics that the player could buy, and whether they tried.
class PackDialog : public Tarnwell::Dialog {
 public:
  void Close() override;

  /// Null when the table has no such pack, and then nothing can be bought.
  const SDShopItem* shopItem = nullptr;

 protected:
  using Progression = void (*)(GAProgressionStatus);

  explicit PackDialog(Progression couldBuy) : couldBuy_(couldBuy) {}

  void OnBegin() override;
  /// For a pack that can be had once: counts the press, and buys the pack or, when it is `owned`, closes.
  void BuyOnce(bool owned, std::function<void()> onGranted);

 private:
  Progression couldBuy_;
  bool _haveCompleteLog = false;
};

/// The base of the two packs that hold Gems and count down.
class TimedPackDialog : public PackDialog {
 public:
  engine::Ref<engine::Text> textHCAmount;
  engine::Ref<engine::Text> textPrice;
  /// Its parent is shown while the time runs.
  engine::Ref<engine::Text> textLeftTime;

 protected:
  using PackDialog::PackDialog;

  /// Fills in the amount and the price, and calls `UpdateLeftTime` now and every second.
  void Present(double gems);
  virtual void UpdateLeftTime() = 0;
  void ShowLeftTime(const OfferWindow& offer);
  void ShowGemsArriving();

 private:
  double gems_ = 0;
};

/// Gems and a rare alien. It closes when its time is up.
class DlgBeginnerPack final : public TimedPackDialog {
 public:
  DlgBeginnerPack();
  void OnBtnBuy();

  engine::Ref<engine::Image> imgAlien;
  /// The template may show the alien's name and effects in up to two places each.
  engine::Ref<engine::Text> textAlienName0;
  engine::Ref<engine::Text> textAlienName1;
  engine::Ref<engine::Text> textAlienDesc0;
  engine::Ref<engine::Text> textAlienDesc1;

 protected:
  void OnBegin() override;
  void UpdateLeftTime() override;

 private:
  void ShowAlien();
};

/// Gems and the Gold Finger skill.
class DlgPowerupPack final : public TimedPackDialog {
 public:
  static constexpr const char* Notify_BuyPowerupPackSuccess = ::Notify_BuyPowerupPackSuccess;

  DlgPowerupPack();
  void OnBtnBuy();

  engine::Prefab prefabSuccessTips;

 protected:
  void OnBegin() override;
  void UpdateLeftTime() override;
};

/// Sells the VIP status.
class DlgVIPPack final : public PackDialog {
 public:
  DlgVIPPack();
  void OnBtnBuy();
  void OnBtnPrivacy();

  engine::Ref<engine::Text> textPrice;
  engine::Ref<engine::Text> textDeclare;

 protected:
  void OnBegin() override;
};

/// Lists what a VIP gets.
class DlgVIPInfo final : public PackDialog {
 public:
  DlgVIPInfo();

 protected:
  void OnBegin() override;
};

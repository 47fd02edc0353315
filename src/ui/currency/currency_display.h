#pragma once

#include "data/currency.h"
#include "engine/prefab.h"
#include "framework/behaviour.h"

class TextFlyingCurrency;
class UIHC;

/// Answers a reward on screen: coins fly to the balance that they feed, and for Gems a counter slides in and counts
/// them. It never changes a balance. In a scene that has none, its static functions do nothing.
class CurrencyDisplay final : public Tarnwell::SceneSingleton<CurrencyDisplay> {
 public:
  /// Call it after crediting `totalAmount`. `spawnPosition` is in design pixels, and (0, 0) stands for the display's
  /// own position. At most `maxNum` coins fly, at `speed` pixels a second or, when that is not above 0, each at its own
  /// pace. Coins, unlike Gems, fly only while the ship does.
  static void ShowFlyingCurrency(Currency currency, double totalAmount, engine::Vec2 spawnPosition, int maxNum = 20,
                                 float speed = -1);

  /// For Gems, asks for the counter: for `duration` seconds or, when that is not above 0, until `Hide`.
  static void Show(Currency currency, float duration);
  /// Withdraws one request for the counter, or all of them.
  static void Hide(bool forceHide);

  void IncrementCounter();
  void DecrementCounter();

  /// Where coins land.
  static inline engine::Vec2 HCTargetPos{0, 0};
  static inline engine::Vec2 SCTargetPos{0, 0};

  engine::Ref<engine::Node> transSC;
  engine::Ref<engine::Node> transHC;
  engine::Prefab prefabFlyingHC;
  engine::Prefab prefabFlyingSC;
  engine::Ref<UIHC> uiHC;
  engine::Ref<TextFlyingCurrency> textHC;

 protected:
  void OnBegin() override { LocateTargets(); }

 private:
  void LocateTargets();
  void LaunchCoins(Currency currency, double totalAmount, engine::Vec2 from, int maxNum, float speed);

  /// How many requests want the counter shown.
  int counter = 0;
};

#pragma once

#include "data/currency.h"
#include "framework/behaviour.h"

namespace engine {
class Text;
}

/// Keeps the label on its node at the player's balance.
class TextCurrency final : public Tarnwell::SceneBehaviour {
 public:
  void Update() override;

  Currency currency = Currency::SC;

 protected:
  void OnBegin() override;

 private:
  engine::Ref<engine::Text> text;
};

/// Makes the label on its node count up as coins of its currency land.
class TextFlyingCurrency final : public Tarnwell::SceneBehaviour {
 public:
  void SetTotalAmount(double amount);
  void UpdateText();

  void OnEnable() override;
  void OnDisable() override;

  Currency currency = Currency::HC;

 protected:
  void OnInit() override;

 private:
  void OnCoinLanded(Currency landed, double amount);

  engine::Ref<engine::Text> text;
  double _totalAmount = 0;
};

/// The states of the sliding Gem counter, and of its animator.
enum class AniUIHC { MoveIn, MoveOut, In, Out };

/// The Gem counter that slides in while Gems arrive.
class UIHC final : public Tarnwell::SceneBehaviour {
 public:
  /// Does nothing when the counter is already there, or on its way.
  void PlayAni(AniUIHC ani);

  /// The events at the end of the two slides.
  void OnAniEventIn() { _aniSate = AniUIHC::In; }
  void OnAniEventOut() { _aniSate = AniUIHC::Out; }

  engine::Ref<engine::Text> textHC;

 protected:
  void OnBegin() override;

 private:
  AniUIHC _aniSate = AniUIHC::Out;
};

#pragma once

#include "data/currency.h"
#include "engine/event.h"
#include "framework/behaviour.h"

/// One coin on its way to a balance. It destroys itself on arrival.
class FlyingCurrency final : public engine::Component {
 public:
  /// Raised by every coin that arrives, with what it carries.
  static inline engine::Event<Currency, double> ActionFlyingComplete;

  /// Starts the flight from where the coin is. With a negative `duration` it picks one of its own.
  void Init(Currency kind, double carried, engine::Vec2 targetPos, float duration);

  Currency currency = Currency::SC;
  double amount = 0;
  engine::Vec2 destination{0, 0};
  engine::Vec2 start{0, 0};
};

/// Works out where a floating label ends up. Moving it there is left to its template.
class AutoFlyLabel final : public Tarnwell::SceneBehaviour {
 public:
  engine::Vec2 offset{0, 0.5f};
  float duration = 1;
  engine::Vec2 destination{0, 0};

 protected:
  void OnBegin() override { destination = node().WorldPosition() + offset; }
};

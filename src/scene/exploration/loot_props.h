#pragma once

#include <algorithm>

#include "engine/animator.h"
#include "engine/drawing/text.h"
#include "framework/small_components.h"
#include "framework/util.h"

/// A stack of cards whose animator draws the next one in its state "NewCard".
class GOCardLooter final : public Tarnwell::SceneBehaviour {
 public:
  void AnimationNextCard() { animator()->Play("NewCard"); }
};

/// Shows a rolling number as an amount, never above its end. It does not move the number on.
class RollingText final : public Tarnwell::NumberRolling {
 public:
  void Update() override { _text->SetText(Util::FormatAmount(std::min(_currentNumber, endNumber))); }
};

/*
 * Turns a tap on the control into an onClick event.
 */
#pragma once

#include "engine/input/control.h"

namespace engine {

class Button final : public Control {
 public:
  Event<> onClick;

 private:
  void OnTap(Vec2) override { onClick(); }
};

}  // namespace engine

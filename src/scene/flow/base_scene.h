#pragma once

#include "framework/behaviour.h"

/// The root of every scene but the boot's. Opened without the root object, it goes back to the boot.
class BaseScene : public Tarnwell::Scene {
 protected:
  void OnInit() override;
};

#pragma once

#include "engine/component.h"

namespace Duneshire::Guild {
class UIChatController;
}  // namespace Duneshire::Guild

/// Tries the chat view without a clan: each button adds a bubble of one kind.
class TestScript final : public engine::Component {
 public:
  void OnOtherMessage();
  void OnMyMessage();
  void OnGroupMessage();

  engine::Ref<Duneshire::Guild::UIChatController> Controller;
};

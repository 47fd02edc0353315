#pragma once

#include <string_view>

#include "engine/prefab.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// One toast.
class UINotification final : public engine::Component {
 public:
  void InitWithText(std::string_view iText, float iDestroyTime);
  void SetText(std::string_view iText);
  void DestroySoon() { node().Destroy(); }

  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> text;
};

/// Shows short toasts in the scene's container, the newest first. It sits on the root object, as
/// `Game::uiNotificationCenter`.
class UINotificationCenter final : public engine::Component {
 public:
  /// The tag of the node that receives the toasts.
  static constexpr const char* TAG_CONTENT = "UINotificationContent";

  /// In a scene without a container it only logs a warning.
  void ShowNotification(std::string_view iMessage, float iDestroyTime);

  engine::Prefab prefabNotification;

 private:
  engine::Ref<engine::Node> goContent;
};

#pragma once

#include <filesystem>

#include "engine/component.h"
#include "engine/drawing/sprite.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

/// A developer's scene that opens the share board with the chosen ingredients.
class ShareDemoScene final : public engine::Component {
 public:
  void OnCreate() override;
  void OnBtnShare();

  engine::Ref<engine::Button> btnShare;
  engine::Ref<engine::Toggle> tglText, tglLink, tglPicture, tglSubject;
  engine::Sprite shareImage;

 private:
  std::filesystem::path imgPath;
};

#pragma once

#include <string>
#include <utility>

#include "engine/component.h"
#include "engine/drawing/sprite.h"
#include "engine/ref.h"
#include "framework/behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Tarnwell {

/// Keeps the label on its node showing the text of `key` in the current language.
class L10NText final : public SceneBehaviour {
 public:
  explicit L10NText(std::string textKey = {}) : key(std::move(textKey)) {}

  /// Shows the new key's text at once.
  void SetKey(std::string textKey);
  void OnLanguageChanged();

  void OnEnable() override;
  void OnDisable() override;

  std::string key;
  engine::Ref<engine::Text> targetText;
};

}  // namespace Tarnwell

/// Keeps the image on its node showing the picture that suits the current language.
class ImageL10N final : public engine::Component {
 public:
  void ChangeSprByLan();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::Image> image;
  engine::Sprite sprEn;
  engine::Sprite sprZh;
  engine::Sprite sprJa;
};

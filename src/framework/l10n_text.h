#pragma once

#include <string>

#include "engine/drawing/sprite.h"
#include "framework/behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Tarnwell {

/// Shows the text of a key in the label on its node, in whatever language is current.
class L10NText final : public SceneBehaviour {
 public:
  void SetKey(std::string newKey);
  void OnLanguageChanged();

  void OnEnable() override;
  void OnDisable() override;

  std::string key;
  engine::Ref<engine::Text> targetText;

 protected:
  void OnInit() override;
};

}  // namespace Tarnwell

/// Shows one of three pictures in the image on its node, by the current language.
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

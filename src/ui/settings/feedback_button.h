#pragma once

#include <string>

#include "framework/behaviour.h"

namespace engine {
class Button;
}

/// Makes the button on its node start a mail to support, with the player's and the device's details filled in.
class FeedbackButton final : public Tarnwell::SceneBehaviour {
 public:
  void OnBtnClick();

  std::string FormatBody =
      "%0d%0a%0d%0a%0d%0a%0d%0a%0d%0a%0d%0a---------------------------%0d%0aPlayerId:{0}%0d%0aVersion:{1}({2})%0d%0a"
      "Language:{3}%0d%0aDevideModel:{4}";

 protected:
  void OnBegin() override;

 private:
  engine::Ref<engine::Button> _button;
};

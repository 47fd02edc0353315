#pragma once

#include <string>

#include "framework/behaviour.h"
#include "services/feedback/support_mail.h"

namespace engine {
class Button;
}

/// Makes the button on its node start a mail to support, with the player's and the device's details filled in.
class FeedbackButton final : public Tarnwell::SceneBehaviour {
 public:
  void OnBtnClick();

  std::string FormatBody = support_mail::kDetailsPattern;

 protected:
  void OnBegin() override;

 private:
  engine::Ref<engine::Button> _button;
};

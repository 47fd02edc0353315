/*
 * Ties the button, which must sit on the same node, to a support mail with the game's title as its
 * subject.
 */
#include "ui/settings/feedback_button.h"

#include "engine/widgets/button.h"
#include "platform/settings.h"

void FeedbackButton::OnBegin() {
  _button = node().Get<engine::Button>();
  _button->onClick.Add(*this, [this] { OnBtnClick(); });
}

void FeedbackButton::OnBtnClick() {
  support_mail::Open(platform::settings::GetString("gameTitle"), support_mail::Body(FormatBody));
}

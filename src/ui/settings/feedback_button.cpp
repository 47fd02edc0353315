#include "ui/settings/feedback_button.h"

#include "data/global.h"
#include "engine/widgets/button.h"
#include "framework/device.h"
#include "framework/l10n.h"
#include "online/api.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/settings.h"
#include "platform/text.h"

using platform::PercentEncode;

void FeedbackButton::OnBegin() {
  _button = node().Get<engine::Button>();
  _button->onClick.Add(*this, [this] { OnBtnClick(); });
}

void FeedbackButton::OnBtnClick() {
  const std::string body = platform::Format(
      FormatBody, PercentEncode(API::UserId()), PercentEncode(Tarnwell::Device::AppVersion()), Global::DATA_VERSION,
      PercentEncode(Tarnwell::L10N::Instance().CurISOCode()), PercentEncode(Tarnwell::Device::Model()));
  const std::string link = fmt::format("mailto:{}?subject={}&body={}", platform::settings::GetString("supportMail"),
                                       PercentEncode(platform::settings::GetString("gameTitle")), body);
  platform::log::Info("{}", link);
  platform::device::OpenLink(link);
}

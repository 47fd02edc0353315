/*
 * Posts the feedback form's texts together with the app's and device's ids, behind a busy
 * indicator, and shows the player a tip with the outcome.
 */
#include "services/feedback/feedback.h"

#include "engine/widgets/input_field.h"
#include "framework/device.h"
#include "framework/http_client.h"
#include "framework/ui.h"
#include "platform/settings.h"

namespace Tarnwell {
namespace {

namespace settings = platform::settings;

constexpr float kTimeout = 60;

}  // namespace

void FeedbackDialog::OnButtonConfirm() {
  // Empty content is not posted, but the contact field may be empty.
  if (fbContent->Value().empty()) return;

  indicator_ = UI::ShowIndicator();
  const HTTPClient::Parameters form = {{"content", fbContent->Value()},
                                       {"contact", contactInfo->Value()},
                                       {"bundleID", Device::BundleID()},
                                       {"idfa", settings::GetString("feedbackIdfa")}};
  const auto onAnswer = [this](const HTTPClient::Response* response) {
    CloseIndicator();
    // A null response counts as a failure, as does one that is not `Ok`.
    const bool sent = response && response->Ok();
    UI::ShowTips(sent ? "感谢您的反馈" : "网络错误，请稍后再试");
    if (sent) Close();
  };
  HTTPClient(*this, settings::GetUrl("feedbackHost")).POST("feedback", form, onAnswer, kTimeout);
}

// Runs on the answer and also from `OnDestroy`, so a dialog destroyed while waiting does not leave
// its indicator behind.
void FeedbackDialog::CloseIndicator() {
  if (indicator_) indicator_->Close();
}

void FeedbackManager::showFeedbackDialog() { UI::ShowDialog(prefabDialog); }

}  // namespace Tarnwell

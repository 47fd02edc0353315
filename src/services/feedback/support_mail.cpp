/*
 * Builds a "mailto:" link and hands it to `UI::OpenLink`.
 */
#include "services/feedback/support_mail.h"

#include "data/global.h"
#include "framework/device.h"
#include "framework/l10n.h"
#include "framework/ui.h"
#include "online/api.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/settings.h"
#include "platform/text.h"

using platform::PercentEncode;

// The order of the arguments must match the pattern's {0} to {4}. The data version goes in without
// encoding.
std::string support_mail::Body(std::string_view pattern) {
  return platform::Format(pattern, PercentEncode(API::UserId()), PercentEncode(Tarnwell::Device::AppVersion()),
                          Global::DATA_VERSION, PercentEncode(Tarnwell::L10N::Instance().CurISOCode()),
                          PercentEncode(Tarnwell::Device::Model()));
}

// Encoding the body here again would spoil it, turning its "%0d" into "%250d".
void support_mail::Open(std::string_view subject, std::string_view body) {
  const std::string link = fmt::format("mailto:{}?subject={}&body={}", platform::settings::GetString("supportMail"),
                                       PercentEncode(subject), body);
  platform::log::Info("{}", link);
  Tarnwell::UI::OpenLink(link);
}

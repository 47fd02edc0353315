#include "online/busy_request.h"

#include "data/config.h"
#include "framework/l10n.h"

void AlertError(const std::string& errorKey, engine::Node* parent) {
  Tarnwell::UI::ShowAlert(Tarnwell::L10N::T(errorKey.empty() ? Config::ErrorInfo_NoNetwork : errorKey), parent);
}
